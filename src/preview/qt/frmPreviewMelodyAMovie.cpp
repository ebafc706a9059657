#include "preview/qt/frmPreviewMelodyAMovie.h"

#include "preview/qt/AMovie.h"
#include "shared/DataPaths.h"

frmPreviewMelodyAMovie::frmPreviewMelodyAMovie(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmPreviewMelodyAMovie");
  setWindowTitle("Preview Melody");
  AM = new AMovie(this);
  AM->setObjectName("AM");
  connect(AM, &AMovie::OpenComplete, this, &frmPreviewMelodyAMovie::AM_OpenComplete);
  connect(AM, &AMovie::StateChange, this,
          [this](int32_t /*OldState*/, int32_t NewState) { AM_StateChange(NewState); });
}

void frmPreviewMelodyAMovie::LoadMelody() {
  AM->SetFileName(gstrMelodyWav);
}

void frmPreviewMelodyAMovie::UnloadMelody() {
  AM->SetFileName("");
}

void frmPreviewMelodyAMovie::PlayMelody() {
  AM->Run();
}

void frmPreviewMelodyAMovie::StopMelody() {
  AM->StopPlayback();
}

// The fresh device waits, paused, for Play. A device that cannot pause holds no file: the preview
// could not be opened, and the main window offers Generate again.
void frmPreviewMelodyAMovie::AM_OpenComplete() {
  if (AM->Pause()) {
    NotifyPreviewOpeningComplete();
  } else {
    NotifyMelodyGenerationError();
  }
}

void frmPreviewMelodyAMovie::AM_StateChange(int32_t NewState) {
  if (NewState == 0) NotifyMelodyPreviewFinished();
}
