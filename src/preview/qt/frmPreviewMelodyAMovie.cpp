#include "preview/qt/frmPreviewMelodyAMovie.h"

#include <exception>

#include "preview/qt/AMovie.h"
#include "shared/Data_Paths.h"

frmPreviewMelodyAMovie::frmPreviewMelodyAMovie(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmPreviewMelodyAMovie");
  setWindowTitle("Preview Melody");
  AM = new AMovie(this);
  AM->setObjectName("AM");
  connect(AM, &AMovie::OpenComplete, this, &frmPreviewMelodyAMovie::AM_OpenComplete);
  connect(AM, &AMovie::StateChange, this, &frmPreviewMelodyAMovie::AM_StateChange);
}

void frmPreviewMelodyAMovie::LoadMelody() {
  blnPlayPending = false;
  AM->SetFileName(gstrMelodyWav);
}

void frmPreviewMelodyAMovie::UnloadMelody() {
  AM->SetFileName("");
}

void frmPreviewMelodyAMovie::PlayMelody() {
  try {
    AM->Run();
  } catch (const std::exception&) {
    blnPlayPending = true;
  }
}

void frmPreviewMelodyAMovie::StopMelody() {
  try {
    AM->StopPlayback();
  } catch (const std::exception&) {
    AM->SetFileName("");
  }
}

void frmPreviewMelodyAMovie::AM_OpenComplete() {
  try {
    if (blnPlayPending) {
      blnPlayPending = false;
      AM->Run();
    } else {
      AM->Pause();
    }
  } catch (const std::exception&) {
    NotifyMelodyGenerationError();
    return;
  }
  NotifyPreviewOpeningComplete();
}

void frmPreviewMelodyAMovie::AM_StateChange(int32_t /*OldState*/, int32_t NewState) {
  if (NewState == 0) NotifyMelodyPreviewFinished();
}
