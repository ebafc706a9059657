// main() of every Qt test program: one QApplication for all tests, offscreen unless the
// environment chooses a platform (end-to-end tests start the real program on a private display),
// on the sound server the environment names.
// With --child=<name> it runs the second half of a two-process test instead (ChildProcess.h).
//
// A modal window that no test answers fails the running test and is closed, so that the run
// goes on instead of waiting for a click that never comes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "controls/qt/Accessibility.h"
#include "support/ChildProcess.h"

namespace {

// Tests that answer a modal window do so within a few hundred milliseconds.
constexpr int kUnansweredMs = 2000;
constexpr int kWatchMs = 100;

void WatchModalWindows() {
  static QPointer<QWidget> seen;
  static QElapsedTimer shownFor;
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen) {
      seen = modal;
      shownFor.start();
      return;
    }
    if (modal == nullptr || shownFor.elapsed() < kUnansweredMs) return;
    ADD_FAILURE() << "a modal window that no test answered: " << modal->metaObject()->className()
                  << " \"" << modal->windowTitle().toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
    seen = nullptr;
  });
  timer->start(kWatchMs);
}

}  // namespace

int main(int argc, char** argv) {
  // The recording tests registered a second time for PipeWire point every PulseAudio client (Qt,
  // parec, pactl and the programs they start) at PipeWire's PulseAudio server; without one they
  // skip, as they do without the private PulseAudio daemon.
  if (qEnvironmentVariable("TONVALE_SOUND_SERVER") == "pipewire") {
    if (qEnvironmentVariableIsSet("TONVALE_PIPEWIRE_SERVER")) {
      qputenv("PULSE_SERVER", qgetenv("TONVALE_PIPEWIRE_SERVER"));
    } else {
      qunsetenv("TONVALE_TEST_PULSE");
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program does at its start: how screen readers see the skinned controls.
  InstallControlAccessibility();
  const int child = RunChildProcess(argc, argv);
  if (child >= 0) return child;
  testing::InitGoogleTest(&argc, argv);
  WatchModalWindows();
  const int result = RUN_ALL_TESTS();
  // The results are written: leave without tearing down the sound server's client libraries,
  // whose teardown at exit now and then trips an assertion of their own after every test passed.
  std::fflush(nullptr);
  std::_Exit(result);
}
