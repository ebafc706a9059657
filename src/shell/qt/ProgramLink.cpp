#include "shell/qt/ProgramLink.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "shell/qt/InstanceLink.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

constexpr int kRetryMs = 200;

// While a question or a file dialog waits for the user, a collection opened underneath would
// pull the panel out from under that command: the request waits until the window is free.
void WhenNoModalWindow(QObject* context, const std::function<void()>& action) {
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kRetryMs, context,
                       [context, action] { WhenNoModalWindow(context, action); });
    return;
  }
  action();
}

}  // namespace

void ActivateMainWindow(frmMainGraphics& main, const QString& strToken) {
  if (main.isMinimized()) main.showNormal();
  // A question or file dialog waiting for the user comes to the front instead: the main window
  // raised above it would hide it and look frozen, as it takes no input until it is answered.
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = &main;
  front->raise();
  // On Wayland only the activation protocol brings a window to the front, or back from being
  // minimised, and only with a token of the desktop's: Qt's Wayland backend takes the one in
  // XDG_ACTIVATION_TOKEN for the next activation (and removes it).
  if (!strToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    qputenv("XDG_ACTIVATION_TOKEN", strToken.toUtf8());
  front->activateWindow();
}

void ConnectInstanceLink(InstanceLink& link, frmMainGraphics& main) {
  QPointer<frmMainGraphics> window(&main);
  QObject::connect(&link, &InstanceLink::ActivateRequested, &main,
                   [window](const QString& strToken) {
                     if (window) ActivateMainWindow(*window, strToken);
                   });
  QObject::connect(
      &link, &InstanceLink::Poked, &main,
      [window](const QString& strTopic, const QString& strItem, const QString& strText) {
        if (strTopic != QLatin1String("Main") || strItem != QLatin1String("txtOpen") || !window) {
          return;
        }
        WhenNoModalWindow(window, [window, strText] {
          // The item names the hidden box that takes the text.
          auto* box = window ? window->findChild<QLineEdit*>("txtOpen") : nullptr;
          if (box) box->setText(strText);
        });
      });
}
