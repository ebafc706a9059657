// The melody editor (a QPlainTextEdit) as the core units see a text box. Characters travel as
// Latin-1, one byte per character, so that the units' offsets are the editor's positions; a
// character outside Latin-1 reads as "?".
#pragma once

#include <string>

#include "notation/TextBox.h"

class QPlainTextEdit;

class PlainTextBox : public ITextBox {
 public:
  explicit PlainTextBox(QPlainTextEdit* edit) : edit_(edit) {}

  std::string GetText() const override;
  void SetText(const std::string& strText) override;
  void SetSelStart(long lngStart) override;
  void SetSelLength(long lngLength) override;
  void SetFocus() override;

 private:
  QPlainTextEdit* edit_;
};
