// A text box that is only a string: the text box of tonvale-cli and of the tests. It keeps the
// selection and focus it was given and counts the writes that changed its text.
#pragma once

#include <string>
#include <utility>

#include "notation/TextBox.h"

class ConsoleTextBox : public ITextBox {
 public:
  ConsoleTextBox() = default;
  explicit ConsoleTextBox(std::string strText) : strText_(std::move(strText)) {}

  std::string GetText() const override { return strText_; }
  void SetText(const std::string& strText) override;
  void SetSelStart(long lngStart) override;
  void SetSelLength(long lngLength) override { lngSelLength_ = lngLength; }
  void SetFocus() override { blnFocused_ = true; }

  const std::string& Text() const { return strText_; }
  long SelStart() const { return lngSelStart_; }
  long SelLength() const { return lngSelLength_; }
  bool HasFocus() const { return blnFocused_; }
  // Number of writes that changed the text, i.e. change notifications raised.
  int ChangeCount() const { return intChangeCount_; }

 private:
  std::string strText_;
  long lngSelStart_ = 0;
  long lngSelLength_ = 0;
  bool blnFocused_ = false;
  int intChangeCount_ = 0;
};
