// frmAboutGraphics: the About window. A tab-shaped picture with the program's title, version and
// credits, two link labels (the maker's web page and an e-mail link) and OK. Loaded afresh for
// each opening: centred over the main window and playing the start sound each time. OK closes it,
// and so do Enter (which presses OK) and Escape.
#pragma once

#include <QDialog>
#include <cstdint>

class Button;
class QLabel;

// The two link targets, set at build time.
inline constexpr const char* kWebAddress = TONVALE_WEB_ADDRESS;
inline constexpr const char* kMailAddress = TONVALE_MAIL_ADDRESS;

class frmAboutGraphics : public QDialog {
  Q_OBJECT

 public:
  explicit frmAboutGraphics(QWidget* owner);

  Button* btnOk = nullptr;
  QLabel* lblWebSite = nullptr;
  QLabel* lblEmail = nullptr;
  bool blnDragging = false;
  int16_t intDragX = 0;
  int16_t intDragY = 0;

  void btnOk_Click();
  void lblWebSite_Click();
  void lblEmail_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Enter presses OK, as Escape closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap background_;
};
