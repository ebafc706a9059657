// The hidden window that reads the key-press sequence aloud: one voice clip per key, each
// followed by a pause set by the reading speed, and the finish clip after the last key. The main
// window drives it by numbered commands (PronounceKeyStrokesCommand) and hears back through the
// command layer's notifications.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "keypresses/IKeyStrokeReader.h"
#include "shared/Interface_Forms.h"

class AMovie;
class QTimer;

class frmPronounceKeyStrokesAMovie : public QWidget, public IKeyStrokeReader {
  Q_OBJECT

 public:
  explicit frmPronounceKeyStrokesAMovie(QWidget* parent = nullptr);

  // Reads from the key after position KeyStrokeBegin (0: from the first key).
  void PlayPronouncing(int16_t KeyStrokeBegin) override;
  void ResumePronouncing() override;
  // Pausing and stopping let the clip that plays finish; no further clip follows.
  void PasuePronouncing() override;
  void StopPronouncing() override;
  // Speed 0 (slowest) to 4 (fastest) sets the pause after each clip.
  void PronouncingSpeed(int16_t Speed) override;

  // Plays the clip named KeyStroke from the keys folder; false (after telling the user) when
  // its file is missing or is not a wave file that can be played.
  bool PronounceKeyStroke(const std::string& KeyStroke);

  AMovie* AM = nullptr;
  QTimer* Timer = nullptr;
  int16_t intCurrentKeyNo = 0;
  bool blnReadingHalted = false;

 private:
  void Timer_Timer();
  void FinishReading();
  void AM_OpenComplete();
  void AM_StateChange(int32_t NewState);
};
