// The program's message boxes as the core units reach them: an icon, a title, a text and one OK
// button (or OK and one offered action). The program shows them with QMessageBox, tonvale-cli
// writes them to standard error.
#pragma once

#include <string>

enum class MessageIcon { Error, Information, Exclamation };

class IMessageBox {
 public:
  virtual ~IMessageBox() = default;
  virtual void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) = 0;
  // A box that offers one action besides closing it ("Try Again"); true when the user chose
  // the action. Where nobody can answer, the box is shown and the action is not taken.
  virtual bool Offer(MessageIcon icon, const std::string& strTitle, const std::string& strText,
                     const std::string& strAction) {
    (void)strAction;
    Show(icon, strTitle, strText);
    return false;
  }
};

// Bound at start-up; while none is bound, ShowMessage writes to standard error.
extern IMessageBox* gMessageBox;

void ShowMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText);
// The box of IMessageBox::Offer; without a bound box it is written out and false is returned.
bool OfferMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText,
                  const std::string& strAction);
