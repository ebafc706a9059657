// A loaded main window on a fresh data folder, with recording stand-ins for the system sounds
// and the two player windows, and the message boxes preloaded so that none waits for a click.
// Tests reach the controls by their object names (Find) and the panels by theirs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections/qt/CollectionPanel.h"
#include "controls/qt/Button.h"
#include "keypresses/qt/KeyPressesPanel.h"
#include "notation/qt/MelodyEditorPanel.h"
#include "preview/ClockWaveDevice.h"
#include "preview/qt/PreviewPanel.h"
#include "shared/DataPaths.h"
#include "shared/SystemSound.h"
#include "shell/qt/ProgramBindings.h"
#include "shell/qt/QtMessageBox.h"
#include "shell/qt/frmMainGraphics.h"
#include "support/RecordingPlayers.h"

struct RecordingSounds : ISystemSoundPlayer {
  std::vector<int32_t> codes;
  void Play(int32_t lngCode) override { codes.push_back(lngCode); }
};

// The control or panel of the window with that object name; a missing one ends the test.
template <typename T>
T* FindIn(const QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) throw std::runtime_error(std::string("no control named ") + name);
  return found;
}

class MainWindowTest : public testing::Test {
 public:
  // A left-button press and release at the centre of a picture button.
  static void Click(QWidget* button, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseClick(button, which, {}, button->rect().center());
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    BuildDataPaths(folder.path().toStdString(), ProgramCopy::Working, {});
    QDir(folder.path()).mkpath("melodies");
    for (const char* name : {"melody.dat", "tones.dat", "melody.wav"}) WriteFile(name);
    QtMessageBox::Reset();
    bindings = std::make_unique<ProgramBindings>(
        ProgramBindings::Services{&messageBox, &sounds, &ClockDevices()});
    window = std::make_unique<frmMainGraphics>();
    bindings->BindWindows(window.get(), &player, &reader);
    ended = 0;
    window->EndProgram = [this] { ++ended; };
    window->Load();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  void TearDown() override {
    bindings->UnbindWindows();
    window.reset();
    bindings.reset();
    QtMessageBox::Reset();
  }

  // Silent devices paced by the clock; they live as long as the test program.
  static ClockWaveDeviceFactory& ClockDevices() {
    static ClockWaveDeviceFactory factory;
    return factory;
  }

  void WriteFile(const char* name) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
  }

  static void Press(QWidget* button, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mousePress(button, which, {}, button->rect().center());
  }
  static void Release(QWidget* button, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseRelease(button, which, {}, button->rect().center());
  }

  // A mouse move over a widget, with the given buttons held.
  static void MoveOver(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  static void MoveOver(QWidget* widget) { MoveOver(widget, widget->rect().center()); }

  // The window's control or panel of that object name; a missing one ends the test.
  template <typename T>
  T* Find(const char* name) const {
    return FindIn<T>(*window, name);
  }
  MelodyEditorPanel* Editor() const { return Find<MelodyEditorPanel>("MelodyEditorPanel"); }
  PreviewPanel* Preview() const { return Find<PreviewPanel>("PreviewPanel"); }
  KeyPressesPanel* KeyPresses() const { return Find<KeyPressesPanel>("KeyPressesPanel"); }
  CollectionPanel* Collection() const { return Find<CollectionPanel>("CollectionPanel"); }

  // Puts a melody into the editor as the program loads one, not as the user's edit.
  void ShowMelodyAsLoaded(const char* text) const {
    const LoadingMelodyGuard loading = Editor()->LoadingMelody();
    Find<QPlainTextEdit>("txtMelody")->setPlainText(QString::fromLatin1(text));
  }

  QString HelpLine() const { return Find<QLabel>("lblInstantHelp")->text(); }
  QString Melody() const { return Find<QPlainTextEdit>("txtMelody")->toPlainText(); }

  QTemporaryDir folder;
  QtMessageBox messageBox;
  RecordingSounds sounds;
  RecordingPreviewPlayer player;
  RecordingReader reader;
  std::unique_ptr<ProgramBindings> bindings;
  std::unique_ptr<frmMainGraphics> window;
  int ended = 0;
};
