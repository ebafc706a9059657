#include "cli/ConsoleMainWindow.h"

#include <iostream>

void ConsoleMainWindow::IntrfcShowMelodyError() {
  // The overlay breaks lines at CR LF; a console breaks them at LF.
  std::string strText;
  for (size_t i = 0; i < strMelodyErrors_.size(); ++i) {
    if (strMelodyErrors_.compare(i, 2, "\r\n") == 0) {
      strText += '\n';
      ++i;
    } else {
      strText += strMelodyErrors_[i];
    }
  }
  std::cerr << strText << '\n';
}

namespace {

// Bound before main runs, so that every command reaches it.
ConsoleMainWindow gConsoleMainWindow;
[[maybe_unused]] const bool gblnBound = (gfrmMain = &gConsoleMainWindow, true);

}  // namespace
