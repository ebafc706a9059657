// Test doubles for the main window and the message boxes as the command layer reaches them:
// they record every call, with the time it came, and bind themselves while they live (putting
// back what was bound before). Standard library only, so core tests use them too.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/Interface_Forms.h"
#include "shared/MessageBox.h"

struct RecordedCall {
  std::string name;
  int64_t atMs;
};

// Milliseconds since start(), as the recorder's clock.
class RecordingClock {
 public:
  void start() { started_ = std::chrono::steady_clock::now(); }
  int64_t elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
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
  void IntrfcShowMelodyError() override {
    Record("show error");
    shown.push_back(strCaption);
  }
  void IntrfcHideMelodyError() override { Record("hide error"); }
  void IntrfcPronounceKeysSeqFinished() override { Record("keys finished"); }
  void IntrfcNewKeyPronounced(bool& blnInitialize) override {
    Record(blnInitialize ? "new key true" : "new key false");
  }
  void SetMelodyErrorsCaption(const std::string& strText) override { strCaption = strText; }
  void SetInstantHelpCaption(const std::string& strText) override { strHelpCaption = strText; }
  void IntrfcNoSoundOutput() override { Record("no sound output"); }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls) n += call.name == name;
    return n;
  }

  std::vector<RecordedCall> calls;
  RecordingClock clock;
  std::string strCaption;          // the melody error overlay's caption
  std::vector<std::string> shown;  // captions, in the order the overlay showed them
  std::string strHelpCaption;      // the help line's caption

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
