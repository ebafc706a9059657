// The program's message boxes as the core units reach them: an icon, a title, a text and one OK
// button. The program shows them with QMessageBox, tonvale-cli writes them to standard error.
#pragma once

#include <string>

enum class MessageIcon { Error, Information, Exclamation };

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) = 0;
};

// Bound at start-up; while none is bound, ShowMessage writes to standard error.
extern IMessageBox* gMessageBox;

void ShowMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText);
