/*
 * Drives one media-command alias as a small player: SetFileName opens a file under the alias, Run
 * and Pause send commands to it, and the timer that Run starts polls the device mode until the
 * reply starts with "stopped". lngState and varOldState are updated before each StateChange is
 * raised, so a handler that reads State() already sees the new value.
 */
#include "preview/qt/AMovie.h"

#include "preview/MciCommands.h"

namespace {

constexpr int kPollIntervalMs = 100;
constexpr std::string_view kStoppedReply = "stopped";

// Each control gets its own alias, without blanks.
std::string NextAlias() {
  // Counts up from 1 across all controls, so the first alias is "1AMovie" and the second is
  // "2AMovie".
  static uint64_t lngNextId = 0;
  return std::to_string(++lngNextId) + "AMovie";
}

}  // namespace

AMovie::AMovie(QObject* parent)
    : QObject(parent), strAlias(NextAlias()), tmrTimer(new QTimer(this)) {
  setObjectName("AM");
  tmrTimer->setObjectName("tmrTimer");
  tmrTimer->setInterval(kPollIntervalMs);
  connect(tmrTimer, &QTimer::timeout, this, &AMovie::TimerTick);
}

AMovie::~AMovie() {
  MciClose(strAlias);
}

void AMovie::SetFileName(const std::string& strNewFileName) {
  strFileName = strNewFileName;
  MciClose(strAlias);
  if (strFileName.empty()) return;
  MciOpen(strFileName, strAlias);
  varOldState = 0;
  emit OpenComplete();
}

void AMovie::Run() {
  MciPlay(strAlias);
  lngState = 1;
  emit StateChange(varOldState, 1);
  tmrTimer->start();
}

bool AMovie::Pause() {
  const bool blnPaused = MciPause(strAlias);
  varOldState = lngState;
  lngState = 2;
  return blnPaused;
}

void AMovie::StopPlayback() {
  if (lngState == 0) return;
  tmrTimer->stop();
  MciStop(strAlias);
  varOldState = lngState;
  lngState = 0;
  emit StateChange(varOldState, 0);
}

void AMovie::TimerTick() {
  const std::string reply = MciStatusMode(strAlias);
  if (reply.compare(0, kStoppedReply.size(), kStoppedReply) != 0) return;
  varOldState = lngState;
  lngState = 0;
  tmrTimer->stop();
  // Rewinds after the sound plays to its end, so the next Run plays from the start.
  MciSeekToStart(strAlias);
  emit StateChange(varOldState, 0);
}
