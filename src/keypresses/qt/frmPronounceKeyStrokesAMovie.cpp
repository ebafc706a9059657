#include "keypresses/qt/frmPronounceKeyStrokesAMovie.h"

#include <QTimer>
#include <filesystem>
#include <system_error>

#include "keypresses/KeyStrokeSteps.h"
#include "keypresses/Prepare_Keys_Seq.h"
#include "keypresses/ReadingSpeed.h"
#include "preview/WaveFile.h"
#include "preview/qt/AMovie.h"
#include "shared/DataPaths.h"
#include "shared/User_Messages.h"

frmPronounceKeyStrokesAMovie::frmPronounceKeyStrokesAMovie(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmPronounceKeyStrokesAMovie");
  setWindowTitle("Pronounce Key Strokes");
  AM = new AMovie(this);
  AM->setObjectName("AM");
  Timer = new QTimer(this);
  Timer->setObjectName("Timer");
  // The pause after a clip is what the user paces the key presses by; keep it exact.
  Timer->setTimerType(Qt::PreciseTimer);
  Timer->setInterval(1);
  connect(Timer, &QTimer::timeout, this, &frmPronounceKeyStrokesAMovie::Timer_Timer);
  connect(AM, &AMovie::OpenComplete, this, &frmPronounceKeyStrokesAMovie::AM_OpenComplete);
  connect(AM, &AMovie::StateChange, this,
          [this](int32_t /*OldState*/, int32_t NewState) { AM_StateChange(NewState); });
}

void frmPronounceKeyStrokesAMovie::PlayPronouncing(int16_t KeyStrokeBegin) {
  intCurrentKeyNo = KeyStrokeBegin;
  blnReadingHalted = false;
  Timer_Timer();
}

void frmPronounceKeyStrokesAMovie::ResumePronouncing() {
  blnReadingHalted = false;
  Timer->start();
}

void frmPronounceKeyStrokesAMovie::PasuePronouncing() {
  Timer->stop();
  blnReadingHalted = true;
}

void frmPronounceKeyStrokesAMovie::StopPronouncing() {
  Timer->stop();
  intCurrentKeyNo = 0;
  blnReadingHalted = true;
}

void frmPronounceKeyStrokesAMovie::PronouncingSpeed(int16_t Speed) {
  Timer->setInterval(PronouncingInterval(Speed));
}

bool frmPronounceKeyStrokesAMovie::PronounceKeyStroke(const std::string& KeyStroke) {
  const std::string path = KeyClipPath(gstrKeysFolder, KeyStroke);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    MsgFileNotFound(path);
    return false;
  }
  // A clip the device cannot open would never report its end, and the reading would wait on
  // that key for ever; a FIFO in its place would stop the program.
  if (!ReadWaveFile(path).ok) {
    MsgFileUnplayable(path);
    return false;
  }
  AM->SetFileName(path);
  return true;
}

void frmPronounceKeyStrokesAMovie::Timer_Timer() {
  Timer->stop();
  const KeyStrokeStep step = NextKeyStroke(gstrKeysSeq, intCurrentKeyNo);
  intCurrentKeyNo = step.intCurrentKeyNo;
  if (step.blnFinish) {
    // The finish clip plays out on its own; a missing one has been reported and changes nothing.
    PronounceKeyStroke(step.strClip);
    FinishReading();
    return;
  }
  bool blnInitialize = false;
  NotifyNewKeyPronounced(blnInitialize);
  if (PronounceKeyStroke(step.strClip)) return;
  MsgReadingInterrupted();
  FinishReading();
}

void frmPronounceKeyStrokesAMovie::FinishReading() {
  intCurrentKeyNo = 0;
  blnReadingHalted = true;
  NotifyPronounceKeysSeqFinished();
}

void frmPronounceKeyStrokesAMovie::AM_OpenComplete() {
  AM->Run();
}

void frmPronounceKeyStrokesAMovie::AM_StateChange(int32_t NewState) {
  if (NewState == 0 && !blnReadingHalted) {
    Timer->start();
  } else {
    Timer->stop();
  }
}
