// What the collection panel asks of the window it sits in: the modes, the questions, and the
// Melody Preview panel's tempo and playback.
#pragma once

#include <cstdint>

class ICollectionPanelHost {
 public:
  virtual ~ICollectionPanelHost() = default;
  virtual void IntrfcPreviewMode() = 0;
  virtual void IntrfcCollectionMode() = 0;
  // The discard and remove questions; true when the user answered Yes.
  virtual bool ConfirmDiscard() = 0;
  virtual bool ConfirmRemove() = 0;
  // A command of the panel ends a drag of the window that a press may have armed.
  virtual void StopDragging() = 0;
  // The tempo the Melody Preview panel shows, and showing a loaded melody's tempo there.
  virtual uint8_t ShownTempo() const = 0;
  virtual void ShowTempo(uint8_t bytTempo) = 0;
  // Stops a preview that plays.
  virtual void StopPlaying() = 0;
  // Generates the editor's melody and plays it.
  virtual void PreviewAndPlay() = 0;
};
