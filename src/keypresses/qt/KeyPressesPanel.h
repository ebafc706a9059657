// The Key Presses panel: its mode button btnKeyPresses, and in the frame fraKeyPresses Read,
// Stop, Pause and Resume, and the reading speed with its two buttons. While it shows, the editor
// holds the melody's key presses, read-only, and the key being read is highlighted.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "keypresses/ReadingSpeed.h"

class Button;
class IKeyPressesPanelHost;
class IMelodyEditor;
class QFrame;
class QLabel;
class QWidget;

class KeyPressesPanel : public QObject {
  Q_OBJECT

 public:
  // Builds the mode button and the panel's frame on the window.
  KeyPressesPanel(QWidget* window, IMelodyEditor& editor, IKeyPressesPanelHost& host);

  // The window's load: the speed names, the start speed, told to the key-stroke reader.
  void Load();

  // Melody Preview mode returns: the melody kept meanwhile goes back into the editor.
  void ShowSavedMelody();
  // Melody Preview mode returns: the mode button comes up.
  void ReleaseModeButton();
  // The mode button is locked while a preview plays.
  void LockModeButton(bool blnLocked);
  // The editor became empty (true) or not (false): Read and the speed follow.
  void NoActiveMelody(bool blnNoActive);

  // The melody kept while the editor shows its key presses.
  const std::string& SavedMelody() const { return strSavedMelody; }

  void IntrfcNewKeyPronounced(bool& blnInitialize);
  void IntrfcPronounceKeysSeqFinished();
  void IntrfcReadingKeyPresses(bool blnReading);

 private:
  void btnKeyPresses_MouseDown();
  void btnReadKeyPresses_Click();
  void btnStopReading_Click();
  void btnPauseReading_Click();
  void btnResumeReading_Click();
  void btnSpeedUp_MouseDown();
  void btnSpeedDown_MouseDown();
  void PrepareSpeedArray();
  void ChangeReadingSpeed(int32_t uDirection);
  void ActivateKey(bool blnInitialize);
  void ClearHighlight();

  IMelodyEditor& editor_;
  IKeyPressesPanelHost& host_;
  Button* btnKeyPresses = nullptr;
  QFrame* fraKeyPresses = nullptr;
  Button* btnReadKeyPresses = nullptr;
  Button* btnStopReading = nullptr;
  Button* btnPauseReading = nullptr;
  Button* btnResumeReading = nullptr;
  Button* btnSpeedUp = nullptr;
  Button* btnSpeedDown = nullptr;
  QLabel* lblSpeed = nullptr;
  QLabel* imgSpeed = nullptr;
  QLabel* imgSpeedText = nullptr;

  SpeedArray strSpeeds{};
  uint8_t bytSpeedIndex = kStartSpeedIndex;
  std::string strSavedMelody;
  // Kept by ActivateKey between its calls: the highlighted token of the key-press sequence.
  int16_t intKeyStart = 0;
  int16_t intKeyEnd = 0;
};
