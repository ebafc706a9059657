#include "shared/MessageBox.h"

#include <iostream>

IMessageBox* gMessageBox = nullptr;

void ShowMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText) {
  if (gMessageBox) {
    gMessageBox->Show(icon, strTitle, strText);
    return;
  }
  (void)icon;
  // Line breaks of the texts (CR, CR LF) become plain line feeds: on a terminal a lone CR would
  // make the second line overwrite the first.
  std::string text;
  for (std::size_t i = 0; i < strText.size(); ++i) {
    if (strText[i] != '\r') {
      text += strText[i];
    } else if (i + 1 >= strText.size() || strText[i + 1] != '\n') {
      text += '\n';
    }
  }
  std::cerr << strTitle << ": " << text << '\n';
}

bool OfferMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText,
                  const std::string& strAction) {
  if (gMessageBox) return gMessageBox->Offer(icon, strTitle, strText, strAction);
  ShowMessage(icon, strTitle, strText);
  return false;
}
