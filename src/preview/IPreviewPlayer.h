// The preview player window (frmPreviewMelodyAMovie) as the preview command drives it, and the
// numbered command that reaches it.
#pragma once

#include <cstdint>

class IPreviewPlayer {
 public:
  virtual ~IPreviewPlayer() = default;
  virtual void LoadMelody() = 0;
  virtual void UnloadMelody() = 0;
  virtual void PlayMelody() = 0;
  virtual void StopMelody() = 0;
};

// Bound at start-up. While it is not bound, PreviewMelodyCommand does nothing.
extern IPreviewPlayer* gfrmPreviewMelodyAMovie;

// The numbers of PreviewMelodyCommand.
inline constexpr int32_t kPreviewLoadMelody = 0;
inline constexpr int32_t kPreviewUnloadMelody = 1;
inline constexpr int32_t kPreviewPlayMelody = 2;
inline constexpr int32_t kPreviewStopMelody = 3;

// Runs the player operation of the number; any other number does nothing.
void PreviewMelodyCommand(int32_t lngCommand);
