// The start-up window: a circle of 250 pixels with the program's picture, centred on the screen,
// shown while the main window and the hidden windows are loaded, and unloaded by the main window
// one second after its first activation.
#pragma once

#include <QPixmap>
#include <QWidget>

class InstanceLink;
class QLineEdit;

class frmSplashScreenGraphics : public QWidget {
  Q_OBJECT

 public:
  explicit frmSplashScreenGraphics(QWidget* parent = nullptr);

  // When another copy of the program runs, hands it the command-line text and returns true:
  // this copy ends without showing anything. Otherwise returns false and this copy serves the
  // link from now on. Asked before the splash is built, so that a second start does no more
  // than it must (no window, no style, no fonts).
  static bool ProcessPrevInstance(InstanceLink& link, const QString& strCommandLine);

  // Cuts the window to its circle.
  void SetWindowRegion();

  // Shows the splash at once, painted, before the windows load.
  void ShowNow();

  // Holds the command-line text of this, the first, copy.
  QLineEdit* txtOpen;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};
