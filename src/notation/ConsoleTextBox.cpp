#include "notation/ConsoleTextBox.h"

void ConsoleTextBox::SetText(const std::string& strText) {
  // Like an edit control: a new text puts the caret at the start with nothing selected.
  lngSelStart_ = 0;
  lngSelLength_ = 0;
  if (strText == strText_) return;
  strText_ = strText;
  ++intChangeCount_;
}

void ConsoleTextBox::SetSelStart(long lngStart) {
  // Setting the start collapses the selection, as in an edit control.
  lngSelStart_ = lngStart;
  lngSelLength_ = 0;
}
