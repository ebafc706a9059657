// What the Key Presses panel asks of the window it sits in: the other panels' part in entering
// the mode and while the key presses are read.
#pragma once

class IKeyPressesPanelHost {
 public:
  virtual ~IKeyPressesPanelHost() = default;
  // Entering Key Presses mode: the Melody Preview panel gives way.
  virtual void LeavePreviewMode() = 0;
  // The pad, the collection panel and the other mode buttons are locked while reading.
  virtual void LockForReading(bool blnReading) = 0;
};
