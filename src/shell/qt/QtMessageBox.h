// The program's message boxes: a QMessageBox with the icon, title and text asked for and one OK
// button, shown modally over the active window, else over the main window when it is on screen
// (so the window manager ties the box to the program's window even when another program has the
// focus).
//
// Tests preload answers so that no box ever waits for a click: a preloaded box is not shown but
// recorded, and the record can be read back.
#pragma once

#include <string>
#include <vector>

#include "shared/MessageBox.h"

class QtMessageBox : public IMessageBox {
 public:
  struct Shown {
    MessageIcon icon;
    std::string strTitle;
    std::string strText;
  };

  void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) override;
  bool Offer(MessageIcon icon, const std::string& strTitle, const std::string& strText,
             const std::string& strAction) override;

  // The next count boxes are answered with OK at once instead of being shown.
  static void PreloadAnswers(int count);
  // The next boxes that offer an action are answered in turn: true takes the action. They are
  // recorded as the other preloaded boxes are.
  static void PreloadOfferAnswers(const std::vector<bool>& answers);
  // Every box that was answered from the preload, oldest first.
  static const std::vector<Shown>& Answered();
  // Forgets the preload and the record.
  static void Reset();

  // The text as a QMessageBox shows it: CR LF and lone CR become line breaks.
  static std::string DisplayText(const std::string& strText);
};
