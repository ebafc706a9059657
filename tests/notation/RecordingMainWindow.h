// A main window that records the melody errors shown through the command layer.
#pragma once

#include <string>
#include <vector>

#include "shared/Interface_Forms.h"

class RecordingMainWindow : public IMainWindow {
 public:
  RecordingMainWindow() { gfrmMain = this; }
  ~RecordingMainWindow() override { gfrmMain = nullptr; }

  void IntrfcMelodyPreviewFinished() override {}
  void IntrfcPreviewOpeningComplete() override {}
  void IntrfcMelodyGenerationError() override {}
  void IntrfcShowMelodyError() override { shown.push_back(strCaption); }
  void IntrfcHideMelodyError() override {}
  void IntrfcPronounceKeysSeqFinished() override {}
  void IntrfcNewKeyPronounced(bool&) override {}
  void SetMelodyErrorsCaption(const std::string& strText) override { strCaption = strText; }
  void SetInstantHelpCaption(const std::string&) override {}

  std::string strCaption;
  std::vector<std::string> shown;  // captions, in the order the overlay showed them
};
