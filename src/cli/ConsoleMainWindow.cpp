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

void BindConsoleServices() {
  static ConsoleMainWindow console;
  gfrmMain = &console;
}
