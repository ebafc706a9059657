// Test doubles for the main window and the message boxes as the command layer reaches them:
// they record every call, with the time it came, and bind themselves while they live.
#pragma once

#include <QElapsedTimer>
#include <string>
#include <vector>

#include "shared/Interface_Forms.h"
#include "shared/MessageBox.h"

struct RecordedCall {
  std::string name;
  qint64 atMs;
};

class RecordingMainWindow : public IMainWindow {
 public:
  RecordingMainWindow() {
    clock.start();
    previous_ = gfrmMain;
    gfrmMain = this;
  }
  ~RecordingMainWindow() override { gfrmMain = previous_; }
  RecordingMainWindow(const RecordingMainWindow&) = delete;
  RecordingMainWindow& operator=(const RecordingMainWindow&) = delete;

  void IntrfcMelodyPreviewFinished() override { Record("finished"); }
  void IntrfcPreviewOpeningComplete() override { Record("opened"); }
  void IntrfcMelodyGenerationError() override { Record("generation error"); }
  void IntrfcShowMelodyError() override { Record("show error"); }
  void IntrfcHideMelodyError() override { Record("hide error"); }
  void IntrfcPronounceKeysSeqFinished() override { Record("keys finished"); }
  void IntrfcNewKeyPronounced(bool& blnInitialize) override {
    Record(blnInitialize ? "new key true" : "new key false");
  }
  void SetMelodyErrorsCaption(const std::string&) override {}
  void IntrfcNoSoundOutput() override { Record("no sound output"); }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls) n += call.name == name;
    return n;
  }

  std::vector<RecordedCall> calls;
  QElapsedTimer clock;

 private:
  void Record(const std::string& name) { calls.push_back({name, clock.elapsed()}); }
  IMainWindow* previous_ = nullptr;
};

class RecordingMessageBox : public IMessageBox {
 public:
  RecordingMessageBox() {
    previous_ = gMessageBox;
    gMessageBox = this;
  }
  ~RecordingMessageBox() override { gMessageBox = previous_; }
  RecordingMessageBox(const RecordingMessageBox&) = delete;
  RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

  struct Shown {
    MessageIcon icon;
    std::string title;
    std::string text;
  };
  void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) override {
    shown.push_back({icon, strTitle, strText});
  }
  std::vector<Shown> shown;

 private:
  IMessageBox* previous_ = nullptr;
};
