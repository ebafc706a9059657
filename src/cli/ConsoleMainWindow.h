// The main window as tonvale-cli offers it to the core units: a melody error that the program
// would show over the editor is written to standard error instead, one line per line of the
// overlay. Everything else a unit may tell the main window has no meaning on a console.
// BindConsoleServices, called first thing by main, binds what the core units reach through
// globals, as ProgramBindings does for the program.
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

// The command line's composition root: gfrmMain is the console main window. The message box
// stays unbound, so that ShowMessage writes to standard error; the system sounds and the player
// windows stay unbound and silent, and no wave device is ever opened.
void BindConsoleServices();
