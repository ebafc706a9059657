// What the Melody Preview panel asks of the window it sits in: the other panels' part in
// entering the mode, in a preview build and while a preview plays.
#pragma once

class IPreviewPanelHost {
 public:
  virtual ~IPreviewPanelHost() = default;
  // Entering Melody Preview mode: the melody kept while the key presses showed comes back.
  virtual void ShowSavedMelody() = 0;
  // Entering Melody Preview mode: the Key Presses mode button comes up again.
  virtual void ReleaseKeyPressesMode() = 0;
  // The tempo changed by the user: the loaded collection item differs now.
  virtual void MelodyEditedByUser() = 0;
  // The collection panel is off while a preview is built (true), and on again when the build
  // fails (false).
  virtual void PreviewBuilding(bool blnBuilding) = 0;
  // The preview's device is open: the collection panel is on again and its list takes the focus.
  virtual void PreviewOpened() = 0;
  // The pad, the editor and the Key Presses button are locked while a preview plays.
  virtual void LockForPlaying(bool blnPlaying) = 0;
};
