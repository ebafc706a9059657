/*
 * Tests the Qt editor helpers from notation/qt/EditorServices.h. GetEditorBackColor is checked
 * against the application palette's Highlight colour. The scroll helpers are checked on a
 * QPlainTextEdit whose size, font and wrapping give a known number of visual lines.
 * VisualLineCount and FirstVisibleLine count wrapped lines. GetTextScrollState takes the number of
 * lines the view shows and reports whether the view is at the top and the bottom.
 */
#include "notation/qt/EditorServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

TEST(EditorBackColor, NavyOnlyWhenTheHighlightIsBlack) {
  // The palette is application-wide, so it is saved here and restored at the end to keep later
  // tests unaffected.
  const QPalette saved = QApplication::palette();
  QPalette palette = saved;
  palette.setColor(QPalette::Highlight, Qt::black);
  QApplication::setPalette(palette);
  EXPECT_EQ(GetEditorBackColor(), QColor(0, 0, 128));
  // Navy itself and the near-black (1, 0, 0) still give black, so only an exact black Highlight
  // selects navy.
  for (QColor highlight : {QColor(48, 140, 198), QColor(0, 0, 128), QColor(1, 0, 0)}) {
    palette.setColor(QPalette::Highlight, highlight);
    QApplication::setPalette(palette);
    EXPECT_EQ(GetEditorBackColor(), QColor(0, 0, 0));
  }
  QApplication::setPalette(saved);
}

// An editor five lines high holding seven lines, the last of which wraps into two.
struct EditorFixture : ::testing::Test {
  EditorFixture() {
    // A fixed pixel font, no frame and no scroll bar make the line height, and so the visible line
    // count, predictable.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    editor.setFont(font);
    editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor.setFrameStyle(QFrame::NoFrame);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int line = QFontMetrics(font).lineSpacing();
    // The height fits five lines plus the document margin above and below. At width 234 the last
    // line wraps once, giving eight visual lines.
    editor.resize(234, 5 * line + 2 * static_cast<int>(editor.document()->documentMargin()));
    editor.setPlainText(
        QStringLiteral("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n"
                       "8c1 8d1 8e1 8f1 8g1 8a1 8b1 8c2 8d2 8e2 8f2 8g2"));
    editor.show();
  }
  QPlainTextEdit editor;
};

TEST_F(EditorFixture, ScrollsLineByLineAndReportsTopAndBottom) {
  EXPECT_EQ(VisualLineCount(&editor), 8);
  // The 5 passed in is the number of lines the view shows, and it matches the fixture's height.
  TextScrollState state = GetTextScrollState(&editor, 5);
  EXPECT_TRUE(state.blnAtTop);
  EXPECT_FALSE(state.blnAtBottom);

  ScrollTextLine(&editor, 1);
  EXPECT_EQ(FirstVisibleLine(&editor), 1);
  state = GetTextScrollState(&editor, 5);
  EXPECT_FALSE(state.blnAtTop);
  EXPECT_FALSE(state.blnAtBottom);

  ScrollTextLine(&editor, 1);
  ScrollTextLine(&editor, 1);
  EXPECT_EQ(FirstVisibleLine(&editor), 3);
  EXPECT_TRUE(GetTextScrollState(&editor, 5).blnAtBottom);

  ScrollTextLine(&editor, 2);  // not a direction
  // With the view at the bottom, -1 does not move it either.
  ScrollTextLine(&editor, -1);
  EXPECT_EQ(FirstVisibleLine(&editor), 3);
  ScrollTextLine(&editor, 0);
  // 0 scrolls up by one line, the opposite of 1.
  EXPECT_EQ(FirstVisibleLine(&editor), 2);
}

TEST(EditorScrollState, ShortTextIsAtTopAndBottom) {
  QPlainTextEdit editor;
  // The editor is never shown, yet a single line still counts as both at the top and at the
  // bottom.
  editor.resize(234, 91);
  editor.setPlainText(QStringLiteral("4c1"));
  const TextScrollState state = GetTextScrollState(&editor, 5);
  EXPECT_TRUE(state.blnAtTop);
  EXPECT_TRUE(state.blnAtBottom);
}

}  // namespace
