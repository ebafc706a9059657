/*
 * Adapts a QPlainTextEdit to the core's text-box calls: text passes as Latin-1, and selection
 * positions are clamped to the document.
 */
#include "notation/qt/PlainTextBox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

namespace {

int ClampPosition(const QPlainTextEdit* edit, long position) {
  // characterCount includes the closing paragraph separator, so "AB" gives 3 and positions run
  // 0..2; a negative position becomes 0.
  const long last = static_cast<long>(edit->document()->characterCount()) - 1;
  return static_cast<int>(std::clamp(position, 0L, std::max(0L, last)));
}

}  // namespace

std::string PlainTextBox::GetText() const {
  return edit_->toPlainText().toLatin1().toStdString();
}

void PlainTextBox::SetText(const std::string& strText) {
  edit_->setPlainText(QString::fromLatin1(strText.data(), static_cast<qsizetype>(strText.size())));
}

void PlainTextBox::SetSelStart(long lngStart) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(ClampPosition(edit_, lngStart));
  edit_->setTextCursor(cursor);
}

void PlainTextBox::SetSelLength(long lngLength) {
  QTextCursor cursor = edit_->textCursor();
  // The length runs from the current selection's start, whichever end the anchor was at.
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(ClampPosition(edit_, start + lngLength), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

void PlainTextBox::SetFocus() {
  edit_->setFocus();
}
