// The hidden window that plays the melody preview. The main window drives it by numbered
// commands (PreviewMelodyCommand) and hears back through the command layer's notifications.
#pragma once

#include <QWidget>
#include <cstdint>

#include "preview/IPreviewPlayer.h"
#include "shared/Interface_Forms.h"

class AMovie;

class frmPreviewMelodyAMovie : public QWidget, public IPreviewPlayer {
  Q_OBJECT

 public:
  explicit frmPreviewMelodyAMovie(QWidget* parent = nullptr);

  // Opens melody.wav; the open handling below runs before this returns.
  void LoadMelody() override;
  // Closes the device so that melody.wav can be rebuilt.
  void UnloadMelody() override;
  void PlayMelody() override;
  // Stops and rewinds.
  void StopMelody() override;

  AMovie* AM = nullptr;

 private:
  void AM_OpenComplete();
  void AM_StateChange(int32_t NewState);
};
