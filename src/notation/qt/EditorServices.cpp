/*
 * Implements the editor services with Qt. The back colour comes from the application palette.
 * Scrolling triggers the vertical scroll bar's single steps. The scroll state compares the scroll
 * bar's value, taken as the first visible line, with a count of wrapped screen lines.
 */
#include "notation/qt/EditorServices.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

QColor GetEditorBackColor() {
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  if (highlight.rgb() == QColor(Qt::black).rgb()) return QColor(0, 0, 128);
  return QColor(0, 0, 0);
}

void ScrollTextLine(QPlainTextEdit* textBox, int32_t direction) {
  if (direction != 0 && direction != 1) return;
  textBox->verticalScrollBar()->triggerAction(
      direction == 1 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
}

int VisualLineCount(const QPlainTextEdit* textBox) {
  const QTextDocument* document = textBox->document();
  int count = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // Asking for the block's rectangle makes the layout wrap it.
    document->documentLayout()->blockBoundingRect(block);
    // A block whose layout reports no lines still counts as one screen line.
    count += std::max(1, block.layout()->lineCount());
  }
  return count;
}

int FirstVisibleLine(const QPlainTextEdit* textBox) {
  return textBox->verticalScrollBar()->value();
}

TextScrollState GetTextScrollState(const QPlainTextEdit* textBox, int16_t intLinesThatFit) {
  const auto first = static_cast<int16_t>(FirstVisibleLine(textBox));
  const auto count = static_cast<int16_t>(VisualLineCount(textBox));
  // Example: with 12 lines and 5 that fit, a first line of 7 is at bottom (7 >= 12 - 5), and only
  // a first line of 0 is at top.
  return {first == 0, first >= count - intLinesThatFit};
}
