// The two skinned yes/no questions: frmConfirmDiscard before unsaved changes are dropped and
// frmConfirmRemove before a melody is removed from its collection. Each is a tab-shaped window
// whose question is part of its picture; Yes or No (Enter or Escape) leaves the answer in its
// global (gblnDiscardAnswer, gblnRemoveAnswer) and hides the window. They are loaded once and stay.
//
// Tests preload the next answer; the window is then not shown and the answer is left at once.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class Button;

class ConfirmationWindow : public QDialog {
  Q_OBJECT

 public:
  Button* btnYes = nullptr;
  Button* btnNo = nullptr;
  bool blnDragging = false;
  int16_t intDragX = 0;
  int16_t intDragY = 0;

  // Centres the window over owner and shows it modally until Yes or No is clicked.
  void AskOver(QWidget* owner);

  // The next AskOver leaves this answer without showing the window.
  void SetNextAnswer(bool blnAnswer) { nextAnswer_ = blnAnswer; }
  // How many times the question has been asked (shown or answered from a preload).
  int TimesAsked() const { return timesAsked_; }

  void btnYes_Click();
  void btnNo_Click();

 protected:
  ConfirmationWindow(const char* name, int widthTwips, int yesLeftTwips, int topTwips,
                     bool& blnAnswer);
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Escape answers No and Enter answers Yes; other keys and closing the window do not answer.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Answer(bool blnAnswer);

  bool& answer_;
  QPixmap background_;
  std::optional<bool> nextAnswer_;
  int timesAsked_ = 0;
  bool blnAnswered_ = false;
};

class frmConfirmDiscard : public ConfirmationWindow {
  Q_OBJECT

 public:
  // The one window of the run, created (loaded and shaped) on first use.
  static frmConfirmDiscard& Instance();

 private:
  frmConfirmDiscard();
};

class frmConfirmRemove : public ConfirmationWindow {
  Q_OBJECT

 public:
  static frmConfirmRemove& Instance();

 private:
  frmConfirmRemove();
};

// Asks the question over the main window and returns the answer left in its global.
bool AskConfirmDiscard(QWidget* owner);
bool AskConfirmRemove(QWidget* owner);
