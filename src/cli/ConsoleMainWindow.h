// The main window as tonvale-cli offers it to the core units: a melody error that the program
// would show over the editor is written to standard error instead, one line per line of the
// overlay. Everything else a unit may tell the main window has no meaning on a console.
#pragma once

#include <string>

#include "shared/Interface_Forms.h"

class ConsoleMainWindow : public IMainWindow {
 public:
  void IntrfcMelodyPreviewFinished() override {}
  void IntrfcPreviewOpeningComplete() override {}
  void IntrfcMelodyGenerationError() override {}
  void IntrfcShowMelodyError() override;
  void IntrfcHideMelodyError() override {}
  void IntrfcPronounceKeysSeqFinished() override {}
  void IntrfcNewKeyPronounced(bool&) override {}
  void SetMelodyErrorsCaption(const std::string& strCaption) override {
    strMelodyErrors_ = strCaption;
  }
  void SetInstantHelpCaption(const std::string&) override {}

 private:
  std::string strMelodyErrors_;
};
