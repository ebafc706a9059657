// Services for the multi-line melody editor: its back colour, and line scrolling and the scroll
// state as the editor's scroll buttons need them. Lines are visual lines: a wrapped line counts
// once per screen line.
#pragma once

#include <QColor>
#include <cstdint>

class QPlainTextEdit;

// Black, or navy (0, 0, 128) when the palette's highlight colour is black, so the selection
// always shows against the editor.
QColor GetEditorBackColor();

// Direction 0 scrolls one line up, 1 one line down; any other value does nothing.
void ScrollTextLine(QPlainTextEdit* textBox, int32_t direction);

struct TextScrollState {
  bool blnAtTop = true;
  bool blnAtBottom = true;
};
// At top: the first line is the first visible one. At bottom: the first visible line is at or
// past the line count less intLinesThatFit.
TextScrollState GetTextScrollState(const QPlainTextEdit* textBox, int16_t intLinesThatFit);

// The number of visual lines of the editor's text, and the index of the first one on view.
int VisualLineCount(const QPlainTextEdit* textBox);
int FirstVisibleLine(const QPlainTextEdit* textBox);
