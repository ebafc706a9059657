// What the melody editor panel tells the window it sits in when its text changes.
#pragma once

#include <string>

class IMelodyEditorHost {
 public:
  virtual ~IMelodyEditorHost() = default;
  // The text changed: the preview no longer matches it (Generate shows again).
  virtual void IntrfcMelodyChanged() = 0;
  // The user, not the program, changed the melody: the loaded collection item differs now.
  virtual void MelodyEditedByUser() = 0;
  // The text changed; a blank text disables storing it.
  virtual void IntrfcDummyMelody(const std::string& strMelody) = 0;
  // The text became empty (true) or not empty any more (false).
  virtual void IntrfcNoActiveMelody(bool blnNoActive) = 0;
};
