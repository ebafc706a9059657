// A private X server for one test. Xvfb picks a free display number itself and writes it out
// only once it accepts connections (-displayfd), so tests started together never share a display
// and a program started right after Start() never finds the server not yet listening. The server
// never resets when its last client leaves (-noreset): a program started just as the one before
// it ended would otherwise meet a server in the middle of its reset and fail to connect.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

class PrivateXServer {
 public:
  PrivateXServer() = default;
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  ~PrivateXServer() { Stop(); }

  // Starts a server with one screen of the given size and black root window; false when it did
  // not start or did not say its display within the timeout.
  bool Start(int width, int height, int timeoutMs = 20000) {
    if (!folder_.isValid()) return false;
    const QString numberFile = folder_.filePath("display");
    const QString screen = QString("%1x%2x24").arg(width).arg(height);
    server_.start(
        "sh", {"-c", "exec Xvfb -displayfd 3 -screen 0 \"$1\" -br -noreset -nolisten tcp 3>\"$2\"",
               "xvfb", screen, numberFile});
    if (!server_.waitForStarted(5000)) return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && server_.state() == QProcess::Running) {
      QFile file(numberFile);
      if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.readAll();
        // The number is complete once its line ends.
        if (text.endsWith('\n') && text.trimmed().toInt() >= 0 && !text.trimmed().isEmpty()) {
          name_ = ":" + QString::fromLatin1(text.trimmed());
          return true;
        }
      }
      QThread::msleep(20);
    }
    Stop();
    return false;
  }

  void Stop() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(3000)) server_.kill();
      server_.waitForFinished(3000);
    }
  }

  QString Name() const { return name_; }

  // The environment of this process with DISPLAY set to the private server and Qt on X11.
  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
  }

 private:
  QTemporaryDir folder_;
  QProcess server_;
  QString name_;
};
