// The Buttons Pad: 19 picture buttons in the frame fraButtonsPad, each typing its caption into
// the melody editor as the mouse button goes down; "BS" and "Del" act as the backspace and
// delete keys. While the editor is read-only (it shows the key presses, or a preview plays) the
// pad types nothing, and it looks and is reported disabled.
#pragma once

#include <QObject>
#include <array>

class Button;
class QFrame;
class QPlainTextEdit;
class QWidget;

class ButtonsPadPanel : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPadButtonCount = 19;

  // Builds the pad's frame on the window; the buttons type into the editor.
  ButtonsPadPanel(QWidget* window, QPlainTextEdit& editor);

  // Locked while a preview plays or the key presses are read.
  void SetEnabled(bool blnEnabled);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnButtonsPadButton_MouseDown(int Index);
  // The pad is on while it is not locked and the editor takes typing.
  void ShowEnabledState();

  QPlainTextEdit& txtMelody_;
  QFrame* fraButtonsPad = nullptr;
  bool blnLocked_ = false;
  // The control array btnButtonsPadButton(0..18).
  std::array<Button*, kPadButtonCount> btnButtonsPadButton{};
};
