// A text box as the core units see it. Views adapt QPlainTextEdit to it, tonvale-cli a string.
// Every write that changes the text raises the box's change notification.
#pragma once

#include <string>

class ITextBox {
 public:
  virtual ~ITextBox() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& strText) = 0;
  // Positions are 0-based character offsets into the text (characters of the UTF-8 text, not
  // bytes).
  virtual void SetSelStart(long lngStart) = 0;
  virtual void SetSelLength(long lngLength) = 0;
  virtual void SetFocus() = 0;
};
