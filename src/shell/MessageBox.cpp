/*
 * Shows a message through the bound gMessageBox. When none is bound, it writes "title: text" to
 * standard error and drops the icon.
 */
#include "shell/MessageBox.h"

#include <iostream>

IMessageBox* gMessageBox = nullptr;

void ShowMessage(MessageIcon icon, const std::string& strTitle, const std::string& strText) {
  if (gMessageBox) {
    gMessageBox->Show(icon, strTitle, strText);
    return;
  }
  (void)icon;
  std::cerr << strTitle << ": " << strText << '\n';
}
