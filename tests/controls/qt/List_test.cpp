/*
 * Tests of the scrolling list widget, which shows six rows at a time with up and down arrow
 * buttons, takes keys through a focus box and renames the selected item in an edit box. The
 * fixture sizes the list, gives both arrows their pictures and replaces the global message box
 * with one that records what it would show. It also spies on Click, DblClick and EditComplete.
 * Helpers fill the list with "item N" entries, read back the six row texts and find the
 * highlighted row. Tests drive the list by mouse, keys, wheel and drag-and-drop, then check the
 * selected index, top item, rows shown, highlight, arrow state and signal counts.
 */
#include "controls/qt/List.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include "controls/qt/Button.h"
#include "shared/MessageBox.h"

namespace {

QPixmap Solid(QColor color) {
  QPixmap picture(33, 33);
  picture.fill(color);
  return picture;
}

// Records each Show call in order instead of showing a box, so a test can check the icon, title
// and text the list asked for.
struct RecordingMessageBox : IMessageBox {
  void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) override {
    shown.push_back({icon, strTitle, strText});
  }
  struct Box {
    MessageIcon icon;
    std::string title;
    std::string text;
  };
  std::vector<Box> shown;
};

struct ListFixture : ::testing::Test {
  ListFixture() {
    list.resize(319, 114);
    list.SetMaskColor(QColor(0, 0, 255));
    list.SetPictureUpArrowUp(Solid(Qt::white));
    list.SetPictureUpArrowDown(Solid(Qt::gray));
    list.SetPictureUpArrowDisabled(Solid(Qt::darkGray));
    list.SetPictureDownArrowUp(Solid(Qt::white));
    list.SetPictureDownArrowDown(Solid(Qt::gray));
    list.SetPictureDownArrowDisabled(Solid(Qt::darkGray));
    list.SetItemsLeft(190);
    list.SetItemsTop(145);
    list.SetItemsWidth(4075);
    list.show();
    // The list's messages go to the recording box; the destructor sets gMessageBox back to null so
    // no pointer outlives this fixture's member.
    gMessageBox = &messages;
  }
  ~ListFixture() override { gMessageBox = nullptr; }

  // Appends n items numbered from 0 on every call, so a second Fill repeats names: Fill(6) then
  // Fill(1) gives seven items, the last named "item 0" again. PositionToListTop then brings the
  // view back to the first item.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list.AddItem(QStringLiteral("item %1").arg(i));
    list.PositionToListTop();
  }
  // Always reads all six rows; rows past the last item read as empty strings.
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < 6; ++i) rows << list.ListItem(i)->text();
    return rows;
  }
  static QStringList Items(int first, int last) {
    QStringList items;
    for (int i = first; i <= last; ++i) items << QStringLiteral("item %1").arg(i);
    return items;
  }
  void PressRow(int i, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(list.ListItem(i), b, Qt::NoModifier, QPoint(5, 5));
  }
  void ClickRow(int i, Qt::MouseButton b = Qt::LeftButton) {
    PressRow(i, b);
    QTest::mouseRelease(list.ListItem(i), b, Qt::NoModifier, QPoint(5, 5));
  }
  // Returns -1 when no visible row is highlighted, either because nothing is selected or because
  // the selected item is scrolled out of the rows.
  int HighlightedRow() const {
    for (int i = 0; i < 6; ++i)
      if (list.IsRowHighlighted(i)) return i;
    return -1;
  }
  // Keys are sent to the focus box, which is where the list takes its keyboard input.
  void Key(Qt::Key key) { QTest::keyClick(list.FocusBox(), key); }

  List list;
  RecordingMessageBox messages;
  // Declared after list, so list exists when the spies connect to it.
  QSignalSpy click{&list, &List::Click};
  QSignalSpy dblClick{&list, &List::DblClick};
  QSignalSpy editComplete{&list, &List::EditComplete};
};

TEST_F(ListFixture, TheArrowsLookDisabledWhileThereIsNothingToScroll) {
  // At start-up (pictures given after the list is made, as the skin does), after pictures given
  // again, and with no more items than rows, neither arrow responds, and both look disabled.
  const auto expectBothDisabled = [this] {
    for (Button* arrow : {list.UpArrow(), list.DownArrow()}) {
      EXPECT_FALSE(arrow->Enabled());
      EXPECT_EQ(arrow->ShownPicture(), Button::Shown::Disabled);
    }
  };
  expectBothDisabled();
  list.SetPictureUpArrowUp(Solid(Qt::white));
  list.SetPictureDownArrowUp(Solid(Qt::white));
  expectBothDisabled();
  // Three and six items both fit in six rows, so neither arrow may enable. Clear comes first
  // because Fill only appends.
  for (int n : {3, 6}) {
    SCOPED_TRACE(n);
    list.Clear();
    Fill(n);
    expectBothDisabled();
  }
  Fill(1);  // seven items: the list scrolls down
  EXPECT_TRUE(list.DownArrow()->Enabled());
  EXPECT_EQ(list.DownArrow()->ShownPicture(), Button::Shown::Up);
  // The up arrow stays disabled because the view is still at the first item.
  EXPECT_EQ(list.UpArrow()->ShownPicture(), Button::Shown::Disabled);
}

TEST_F(ListFixture, ListIndexSelectsShowsAndClicks) {
  Fill(4);
  // With four items, selecting item 2 highlights row 2 and raises one Click; nothing needs
  // scrolling, so both arrows stay disabled.
  list.SetListIndex(2);
  EXPECT_EQ(HighlightedRow(), 2);
  EXPECT_EQ(click.count(), 1);
  EXPECT_FALSE(list.UpArrow()->Enabled());
  EXPECT_FALSE(list.DownArrow()->Enabled());
  EXPECT_EQ(list.Text(), "item 2");

  list.Clear();
  Fill(10);
  click.clear();
  // With ten items, selecting item 8 scrolls so it sits on the last row: top item 3, rows 3 to 8,
  // highlight on row 5. Both arrows enable because the top item 3 lies between 0 and the highest
  // top item, 10 - 6 = 4.
  list.SetListIndex(8);
  EXPECT_EQ(Rows(), Items(3, 8));
  EXPECT_EQ(HighlightedRow(), 5);
  EXPECT_EQ(click.count(), 1);
  EXPECT_TRUE(list.UpArrow()->Enabled());
  EXPECT_TRUE(list.DownArrow()->Enabled());

  // Index -1 clears the selection, highlight and text but leaves the view where it was and raises
  // no Click.
  list.SetListIndex(-1);
  EXPECT_EQ(HighlightedRow(), -1);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(Rows(), Items(3, 8));
  EXPECT_EQ(click.count(), 1);
}

TEST_F(ListFixture, MouseSelectionAndIgnoredClicks) {
  Fill(3);
  ClickRow(1, Qt::RightButton);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(click.count(), 0);
  // With three items, row 4 is empty, so clicking it selects nothing and raises no Click.
  ClickRow(4);  // empty row
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(click.count(), 0);
  ClickRow(1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(click.count(), 1);
  // A double-click: the press and release of the first click, then the double-click event and
  // the second release.
  ClickRow(2);
  QTest::mouseDClick(list.ListItem(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Two Clicks in total, one for row 1 and one for row 2, plus one DblClick: the double-click
  // event itself adds no Click.
  EXPECT_EQ(click.count(), 2);
  EXPECT_EQ(dblClick.count(), 1);
  EXPECT_EQ(list.ListIndex(), 2);
}

TEST_F(ListFixture, HoldingTheDownArrowAccelerates) {
  Fill(20);
  ASSERT_TRUE(list.DownArrow()->Enabled());
  const QPoint centre(16, 16);
  // The press scrolls one item at once and starts the repeat timer at 100 ms.
  QTest::mousePress(list.DownArrow(), Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(list.TopItem(), 1);  // one item at once
  EXPECT_TRUE(list.ScrollTimer()->isActive());
  EXPECT_EQ(list.ScrollTimer()->interval(), 100);
  std::vector<int> intervals;
  for (int tick = 0; tick < 60; ++tick) {
    intervals.push_back(list.ScrollTimer()->interval());
    // Emitting timeout directly runs each tick without waiting for the timer.
    QMetaObject::invokeMethod(list.ScrollTimer(), "timeout");
  }
  EXPECT_EQ(intervals[0], 100);
  EXPECT_EQ(intervals[1], 98);
  EXPECT_EQ(intervals[2], 96);
  // The interval drops by 2 per tick and stops at 2: 100 - 2 x 49 = 2, and tick 59 is still 2.
  EXPECT_EQ(intervals[49], 2);
  EXPECT_EQ(intervals[59], 2);
  // Scrolling stops at top item 14, showing the last six of 20 items, however many ticks remain.
  EXPECT_EQ(list.TopItem(), 14);
  EXPECT_EQ(Rows(), Items(14, 19));
  // Release stops the timer, resets the interval to 100 for the next hold, and leaves only the up
  // arrow enabled because the view is at the bottom.
  QTest::mouseRelease(list.DownArrow(), Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_FALSE(list.ScrollTimer()->isActive());
  EXPECT_EQ(list.ScrollTimer()->interval(), 100);
  EXPECT_FALSE(list.DownArrow()->Enabled());
  EXPECT_TRUE(list.UpArrow()->Enabled());
}

TEST_F(ListFixture, EditCommitsRefusesEmptyAndSwallowsTheClick) {
  Fill(3);
  list.SetListIndex(1);
  list.EditItem();
  ASSERT_FALSE(list.EditBox()->isHidden());
  // Editing starts with the current name fully selected, so typing replaces it.
  EXPECT_EQ(list.EditBox()->selectedText(), "item 1");
  list.EditBox()->clear();
  // An empty name is refused: one message with this title and text, the box stays open and no
  // EditComplete is raised.
  QTest::keyClick(list.EditBox(), Qt::Key_Return);
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].title, "Melody Name");
  EXPECT_EQ(messages.shown[0].text, "You must type a name for the melody.");
  EXPECT_FALSE(list.EditBox()->isHidden());
  EXPECT_EQ(editComplete.count(), 0);

  QTest::keyClicks(list.EditBox(), "Waltz");
  click.clear();
  // A click on another row while editing commits the name typed so far to the item being edited.
  // The click is swallowed: no Click and no change of selection, so Text is the new name of item
  // 1.
  ClickRow(0);
  EXPECT_TRUE(list.EditBox()->isHidden());
  EXPECT_EQ(editComplete.count(), 1);
  EXPECT_EQ(click.count(), 0);
  EXPECT_EQ(list.GetList(1), "Waltz");
  EXPECT_EQ(list.Text(), "Waltz");
  // The next click selects as usual.
  ClickRow(0);
  EXPECT_EQ(click.count(), 1);
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(ListFixture, AddAndRemove) {
  Fill(6);
  // A seventh item scrolls the view down one so the new item shows on the bottom row: rows 1 to 6.
  list.AddItem("item 6");
  EXPECT_EQ(Rows(), Items(1, 6));
  list.Clear();
  Fill(1);
  list.SetListIndex(0);
  // Removing the only item, while it is selected, leaves six empty rows and both arrows disabled.
  list.RemoveItem(0);
  EXPECT_EQ(Rows(), QStringList(6, QString()));
  EXPECT_FALSE(list.UpArrow()->Enabled());
  EXPECT_FALSE(list.DownArrow()->Enabled());
}

// Items added in one block leave the list as adding each in turn does: the same rows, view,
// selection, highlight and arrows, from an empty list and from one with a selection in or out of
// the rows the view jumps to.
TEST(ListBlockAdd, EndsAsAddingEachItemInTurn) {
  struct Start {
    const char* name;
    int items;
    int selected;  // -1: none
  };
  const Start starts[] = {
      {"empty", 0, -1},
      {"three, none selected", 3, -1},
      {"three, second selected", 3, 1},
      {"ten, first selected", 10, 0},
      {"ten, last selected", 10, 9},
  };
  // Five starts times four block sizes make twenty cases, each with two fresh lists built the same
  // way; the block of 30 makes every start longer than the six rows.
  for (const Start& start : starts) {
    for (const int added : {1, 2, 4, 30}) {
      SCOPED_TRACE(std::string(start.name) + ", adding " + std::to_string(added));
      List oneByOne;
      List inABlock;
      QStringList more;
      for (int i = 0; i < added; ++i) more << QStringLiteral("new %1").arg(i);
      // These lists get no arrow pictures and no fixture, so the comparison relies only on their
      // own defaults.
      for (List* list : {&oneByOne, &inABlock}) {
        list->resize(319, 114);
        for (int i = 0; i < start.items; ++i) list->AddItem(QStringLiteral("item %1").arg(i));
        list->PositionToListTop();
        if (start.selected >= 0) list->SetListIndex(start.selected);
      }
      for (const QString& item : more) oneByOne.AddItem(item);
      inABlock.AddItems(more);

      EXPECT_EQ(inABlock.ListCount(), oneByOne.ListCount());
      EXPECT_EQ(inABlock.TopItem(), oneByOne.TopItem());
      EXPECT_EQ(inABlock.SelectedRow(), oneByOne.SelectedRow());
      EXPECT_EQ(inABlock.ListIndex(), oneByOne.ListIndex());
      EXPECT_EQ(inABlock.Text(), oneByOne.Text());
      for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(inABlock.ListItem(row)->text(), oneByOne.ListItem(row)->text()) << row;
        EXPECT_EQ(inABlock.IsRowHighlighted(row), oneByOne.IsRowHighlighted(row)) << row;
      }
      EXPECT_EQ(inABlock.UpArrow()->Enabled(), oneByOne.UpArrow()->Enabled());
      EXPECT_EQ(inABlock.DownArrow()->Enabled(), oneByOne.DownArrow()->Enabled());
    }
  }
}

TEST_F(ListFixture, TypingRaisesKeyPressAndEmptiesFocusBox) {
  QSignalSpy keyPress(&list, &List::KeyPress);
  // Typing one character raises KeyPress with its character code, and the focus box is emptied so
  // its text never builds up.
  QTest::keyClicks(list.FocusBox(), "a");
  ASSERT_EQ(keyPress.count(), 1);
  EXPECT_EQ(keyPress.at(0).at(0).value<short>(), 'a');
  EXPECT_TRUE(list.FocusBox()->text().isEmpty());
}

TEST_F(ListFixture, DroppedFilesOnlyFromFileLists) {
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/a.mcf"), QUrl::fromLocalFile("/tmp/b.txt")});
  // Only a URL list counts as dropped files, returned as local paths in order; plain text that
  // looks like a path gives an empty list.
  EXPECT_EQ(List::DroppedFiles(&files), QStringList({"/tmp/a.mcf", "/tmp/b.txt"}));
  QMimeData text;
  text.setText("/tmp/a.mcf");
  EXPECT_TRUE(List::DroppedFiles(&text).isEmpty());
}

TEST_F(ListFixture, SelectionFollowsItsItemWhileScrolledOutOfView) {
  Fill(10);
  list.SetListIndex(8);  // rows show items 3 to 8, item 8 on row 5
  const QPoint centre(16, 16);
  // One up-arrow click moves the top from 3 to 2, so item 8 falls below the rows: nothing is
  // highlighted, but the selection stays on item 8.
  QTest::mouseClick(list.UpArrow(), Qt::LeftButton, Qt::NoModifier, centre);
  EXPECT_EQ(Rows(), Items(2, 7));
  EXPECT_EQ(HighlightedRow(), -1);
  EXPECT_EQ(list.ListIndex(), 8);

  click.clear();
  // Down moves the selection to item 9 and scrolls it onto the last row: top item 4, highlight on
  // row 5, one Click.
  Key(Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 9);
  EXPECT_EQ(Rows(), Items(4, 9));
  EXPECT_EQ(HighlightedRow(), 5);
  EXPECT_EQ(click.count(), 1);
}

TEST_F(ListFixture, UpKeyOnItemScrolledBelowSelectsTheItemBefore) {
  Fill(10);
  list.SetListIndex(8);
  QTest::mouseClick(list.UpArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  // Up from item 8 while it is below the rows selects item 7, which is already on row 5 of rows 2
  // to 7, so the view stays.
  Key(Qt::Key_Up);
  EXPECT_EQ(list.ListIndex(), 7);
  EXPECT_EQ(Rows(), Items(2, 7));
  EXPECT_EQ(HighlightedRow(), 5);
}

TEST_F(ListFixture, KeysMoveAndScrollTheSelection) {
  Fill(8);
  Key(Qt::Key_Up);  // nothing selected: nothing happens
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(click.count(), 0);
  // Six further downs reach item 6 and scroll to top item 1, so item 6 sits on row 5.
  Key(Qt::Key_Down);  // nothing selected: the first item
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(HighlightedRow(), 0);
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 6);
  EXPECT_EQ(Rows(), Items(1, 6));
  EXPECT_EQ(HighlightedRow(), 5);
  EXPECT_TRUE(list.UpArrow()->Enabled());
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);  // at the last item: stays
  EXPECT_EQ(list.ListIndex(), 7);
  EXPECT_EQ(Rows(), Items(2, 7));
  EXPECT_FALSE(list.DownArrow()->Enabled());
  // Eight Clicks: one for the first down from no selection, six for the next moves and one for the
  // move to item 7. The down at the last item raises none.
  EXPECT_EQ(click.count(), 8);
  // Seven ups climb back to item 0 and scroll the view to the top.
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Up);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(Rows(), Items(0, 5));
  EXPECT_EQ(HighlightedRow(), 0);
  EXPECT_FALSE(list.UpArrow()->Enabled());
}

TEST_F(ListFixture, RemoveSelectsANeighbour) {
  Fill(3);
  list.SetListIndex(1);
  click.clear();
  // Removing selected item 1 of three selects its successor, now at index 1, and raises one Click.
  list.RemoveItem(1);  // the same row now shows the next item
  EXPECT_EQ(Rows(), QStringList({"item 0", "item 2", "", "", "", ""}));
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "item 2");
  EXPECT_EQ(click.count(), 1);
  // Removing the last remaining item at the selected index moves the selection to the item above,
  // row 0.
  list.RemoveItem(1);  // the last one: the row above
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(HighlightedRow(), 0);
  EXPECT_EQ(click.count(), 2);

  list.Clear();
  Fill(8);
  list.SetListIndex(7);  // rows show 2 to 7
  // With eight items and item 7 selected, the view starts at 2. Removing item 7 leaves seven
  // items, so the top becomes 1: rows 1 to 6 with item 6 on row 5.
  list.RemoveItem(7);    // the view moves up: the same row shows the item before
  EXPECT_EQ(Rows(), Items(1, 6));
  EXPECT_EQ(list.ListIndex(), 6);
  EXPECT_EQ(HighlightedRow(), 5);
}

TEST_F(ListFixture, RemoveOfASelectionScrolledOutOfViewSelectsItsSuccessor) {
  Fill(10);
  list.SetListIndex(0);
  for (int i = 0; i < 4; ++i)
    QTest::mouseClick(list.DownArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  // Four down-arrow clicks move the view to top item 4 while item 0 stays selected above it.
  ASSERT_EQ(list.TopItem(), 4);
  ASSERT_EQ(HighlightedRow(), -1);
  click.clear();
  // The successor, "item 1", takes index 0; the view comes back to the top so it shows on row 0,
  // and one Click is raised.
  list.RemoveItem(0);
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(list.Text(), "item 1");
  EXPECT_EQ(HighlightedRow(), 0);
  EXPECT_EQ(Rows(), Items(1, 6));
  EXPECT_EQ(click.count(), 1);
}

TEST_F(ListFixture, UpKeyWhileEditingCommitsWithoutMoving) {
  Fill(8);
  list.SetListIndex(0);
  // Two down-arrow clicks set the top item to 2, so item 2 sits on row 0 of the view.
  for (int i = 0; i < 2; ++i)
    QTest::mouseClick(list.DownArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  list.SetListIndex(2);  // row 0 of the view
  list.EditItem();
  QTest::keyClicks(list.EditBox(), "Polka");
  click.clear();
  // Up in the edit box commits "Polka" to item 2 without moving to item 1 and without a Click.
  QTest::keyClick(list.EditBox(), Qt::Key_Up);
  EXPECT_TRUE(list.EditBox()->isHidden());
  EXPECT_EQ(editComplete.count(), 1);
  EXPECT_EQ(list.GetList(2), "Polka");
  EXPECT_EQ(list.GetList(1), "item 1");
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(click.count(), 0);
}

TEST_F(ListFixture, EditOfAnItemOutOfViewBringsItOntoTheRows) {
  Fill(10);
  list.SetListIndex(9);
  // Four up-arrow clicks scroll from top item 4 to top item 0, leaving selected item 9 below the
  // rows.
  for (int i = 0; i < 4; ++i)
    QTest::mouseClick(list.UpArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
  // Editing brings item 9 back onto the last row, rows 4 to 9, and lays the edit box exactly over
  // row 5.
  list.EditItem();
  EXPECT_EQ(Rows(), Items(4, 9));
  EXPECT_EQ(list.EditBox()->geometry(), list.ListItem(5)->geometry());
  EXPECT_EQ(list.EditBox()->text(), "item 9");
  // Return with the name unchanged still counts as a commit and raises EditComplete.
  QTest::keyClick(list.EditBox(), Qt::Key_Return);
  EXPECT_EQ(editComplete.count(), 1);
  EXPECT_EQ(list.Text(), "item 9");
}

// A name wider than its row ends with "…" within the row, never cut through a letter; the
// whole name stays the item, shows as the tooltip and is what an edit starts from.
TEST_F(ListFixture, ALongNameEndsWithAnEllipsisAndStaysWholeInTheStore) {
  // Forty-eight W characters, which the test expects not to fit in a row.
  const QString longName = QString(48, QLatin1Char('W'));
  list.AddItem("Short");
  list.AddItem(longName);
  const QLabel* row = list.ListItem(1);
  const QString shown = row->text();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  // With the ellipsis removed, the shown text must be a prefix of the full name, and the whole
  // shown text must fit the row's width.
  EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
  EXPECT_LE(row->fontMetrics().horizontalAdvance(shown), row->width());
  EXPECT_EQ(row->toolTip(), longName);
  EXPECT_EQ(list.ListItem(0)->text(), "Short");
  // A name that fits shows as it is and gets no tooltip.
  EXPECT_TRUE(list.ListItem(0)->toolTip().isEmpty());

  list.SetListIndex(1);
  EXPECT_EQ(list.Text(), longName);
  list.EditItem();
  EXPECT_EQ(list.EditBox()->text(), longName);
  QTest::keyClick(list.EditBox(), Qt::Key_End);
  // End then Backspace removes one character from the full name, not from the shortened text
  // shown.
  QTest::keyClick(list.EditBox(), Qt::Key_Backspace);
  QTest::keyClick(list.EditBox(), Qt::Key_Return);
  EXPECT_EQ(list.Text(), longName.chopped(1));
  // The shorter name still does not fit, so the row still ends with an ellipsis.
  EXPECT_TRUE(row->text().endsWith(QChar(0x2026)));

  list.RemoveItem(1);
  EXPECT_TRUE(list.ListItem(1)->text().isEmpty());
  EXPECT_TRUE(list.ListItem(1)->toolTip().isEmpty()) << "an empty row names nothing";
}

TEST_F(ListFixture, EnterAndMovesReachTheHost) {
  Fill(2);
  QSignalSpy keyPress(&list, &List::KeyPress);
  QSignalSpy move(&list, &List::MouseMove);
  // Return in the focus box reaches the host as KeyPress with code 13.
  QTest::keyClick(list.FocusBox(), Qt::Key_Return);
  ASSERT_EQ(keyPress.count(), 1);
  EXPECT_EQ(keyPress.at(0).at(0).value<short>(), 13);
  QTest::mouseMove(list.ListItem(1), QPoint(7, 3));
  // Moves over a row and over a disabled arrow both raise MouseMove; the first move's third
  // argument is 7, the x of the point inside the row.
  QTest::mouseMove(list.UpArrow(), QPoint(10, 10));  // a disabled arrow still reports moves
  ASSERT_EQ(move.count(), 2);
  EXPECT_FLOAT_EQ(move.at(0).at(2).value<float>(), 7.0F);
}

TEST_F(ListFixture, DropsReachTheHostOnlyWithManualDropMode) {
  struct Drop {
    QStringList files;
    short button;
  };
  std::vector<Drop> dropped;
  QObject::connect(&list, &List::OLEDragDrop,
                   [&dropped](const QMimeData* Data, int, short Button, short, float, float) {
                     dropped.push_back({List::DroppedFiles(Data), Button});
                   });
  // A drag enters, then drops, as the platform delivers them.
  const auto dragAndDrop = [this](QMimeData* data) {
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &drop);
  };
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/songs.mcf")});
  // With the default drop mode the host receives no drop.
  dragAndDrop(&files);
  EXPECT_TRUE(dropped.empty());

  // Drop mode 1 makes the list accept drops and pass each one to the host through OLEDragDrop.
  list.SetOLEDropMode(1);
  EXPECT_TRUE(list.acceptDrops());
  dragAndDrop(&files);
  ASSERT_EQ(dropped.size(), 1U);
  EXPECT_EQ(dropped[0].files, QStringList({"/tmp/songs.mcf"}));
  // The button argument is expected to be 1 for a drop made with the left button.
  EXPECT_EQ(dropped[0].button, 1);

  // Dropped text reaches the host too; it holds no file list.
  QMimeData text;
  text.setText("/tmp/songs.mcf");
  dragAndDrop(&text);
  ASSERT_EQ(dropped.size(), 2U);
  EXPECT_TRUE(dropped[1].files.isEmpty());

  // The list takes a copy: a file manager offering a move never loses its file to the list, and
  // a drop that can only move is refused.
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                        Qt::NoModifier);
  enter.setDropAction(Qt::MoveAction);
  QCoreApplication::sendEvent(&list, &enter);
  QDropEvent moveOrCopy(QPointF(20, 20), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                        Qt::NoModifier);
  moveOrCopy.setDropAction(Qt::MoveAction);
  QCoreApplication::sendEvent(&list, &moveOrCopy);
  // A drop offering move or copy, with move proposed, must end as a copy and reach the host,
  // bringing the count to three.
  EXPECT_EQ(moveOrCopy.dropAction(), Qt::CopyAction);
  EXPECT_EQ(dropped.size(), 3U);
  QDropEvent moveOnly(QPointF(20, 20), Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&list, &moveOnly);
  // A drop that can only move is refused and never reaches the host.
  EXPECT_FALSE(moveOnly.isAccepted());
  EXPECT_EQ(dropped.size(), 3U);
}

TEST_F(ListFixture, PageKeysHomeAndEndSelectAndBringIntoView) {
  // 20 items. -1 stands for nothing selected; the rows shown are those from the top item on.
  const struct {
    int selected;
    Qt::Key key;
    int expected;
    int top;
    int row;
  } cases[] = {
      {-1, Qt::Key_PageDown, 5, 0, 5},   {-1, Qt::Key_PageUp, 0, 0, 0},
      {-1, Qt::Key_Home, 0, 0, 0},       {-1, Qt::Key_End, 19, 14, 5},
      {10, Qt::Key_PageDown, 16, 11, 5}, {10, Qt::Key_PageUp, 4, 4, 0},
      {17, Qt::Key_PageDown, 19, 14, 5}, {2, Qt::Key_PageUp, 0, 0, 0},
      {10, Qt::Key_Home, 0, 0, 0},       {10, Qt::Key_End, 19, 14, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << " key " << c.key);
    list.Clear();
    Fill(20);
    // Every case starts from a cleared, refilled list, so no case inherits a selection or view
    // from the one before.
    if (c.selected >= 0) list.SetListIndex(c.selected);
    click.clear();
    Key(c.key);
    EXPECT_EQ(list.ListIndex(), c.expected);
    EXPECT_EQ(list.Text(), QStringLiteral("item %1").arg(c.expected));
    EXPECT_EQ(Rows(), Items(c.top, c.top + 5));
    EXPECT_EQ(HighlightedRow(), c.row);
    EXPECT_EQ(click.count(), 1);
    // With 20 items the top item ranges from 0 to 14, so the up arrow enables only when the top is
    // above 0 and the down arrow only when it is below 14.
    EXPECT_EQ(list.UpArrow()->Enabled(), c.top > 0);
    EXPECT_EQ(list.DownArrow()->Enabled(), c.top < 14);
  }
}

TEST_F(ListFixture, PageKeysAtTheEndsAndWhileEditingSelectNothingNew) {
  Fill(20);
  list.SetListIndex(0);
  click.clear();
  Key(Qt::Key_Home);
  Key(Qt::Key_PageUp);
  // Home and PageUp at item 0, and End and PageDown at item 19, select nothing new and raise no
  // Click.
  EXPECT_EQ(click.count(), 0);
  list.SetListIndex(19);
  click.clear();
  Key(Qt::Key_End);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(click.count(), 0);
  EXPECT_EQ(list.ListIndex(), 19);

  // In the name box Home and End move the cursor; PageUp commits the name and moves nothing.
  list.EditItem();
  QTest::keyClicks(list.EditBox(), "olka");
  QTest::keyClick(list.EditBox(), Qt::Key_Home);
  // The typed "olka" replaces the selected name, Home moves the cursor to its start and "P" makes
  // it "Polka", so Home acts inside the box and does not commit.
  QTest::keyClicks(list.EditBox(), "P");
  EXPECT_FALSE(list.EditBox()->isHidden());
  QTest::keyClick(list.EditBox(), Qt::Key_PageUp);
  EXPECT_TRUE(list.EditBox()->isHidden());
  EXPECT_EQ(editComplete.count(), 1);
  EXPECT_EQ(list.GetList(19), "Polka");
  EXPECT_EQ(list.ListIndex(), 19);
  EXPECT_EQ(click.count(), 0);

  // An empty list takes the keys without a selection.
  list.Clear();
  // On an empty list every one of these keys leaves nothing selected and raises no Click.
  for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) Key(key);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(click.count(), 0);
}

TEST_F(ListFixture, AScreenReaderHearsTheSelectedItemWhereTheKeysAre) {
  list.setAccessibleName("Melodies");
  Fill(8);
  list.SetListIndex(2);
  // The focus box's accessible name follows the selected item's text: after moves, after a rename
  // and after a removal.
  EXPECT_EQ(list.FocusBox()->accessibleName(), "item 2");
  Key(Qt::Key_Down);
  EXPECT_EQ(list.FocusBox()->accessibleName(), "item 3");
  Key(Qt::Key_End);
  EXPECT_EQ(list.FocusBox()->accessibleName(), "item 7");
  list.EditItem();
  QTest::keyClicks(list.EditBox(), "Polka");
  QTest::keyClick(list.EditBox(), Qt::Key_Return);
  EXPECT_EQ(list.FocusBox()->accessibleName(), "Polka");
  list.SetListIndex(-1);
  // With no selection, the focus box takes the list's own accessible name.
  EXPECT_EQ(list.FocusBox()->accessibleName(), "Melodies");
  list.SetListIndex(7);
  list.RemoveItem(7);  // the item before takes the selection
  EXPECT_EQ(list.FocusBox()->accessibleName(), "item 6");
}

TEST_F(ListFixture, TheWheelScrollsTheViewAsTheArrowsDo) {
  // Saved so the application-wide setting can be restored; the test uses only non-fatal EXPECT
  // checks, so the restore at the end always runs.
  const int lines = QApplication::wheelScrollLines();
  QApplication::setWheelScrollLines(3);
  // Turned over the first row (a row passes the platform's wheel on to the list).
  const auto turn = [this](int angle) {
    const QPointF at = list.ListItem(0)->geometry().center();
    QWheelEvent wheel(at, list.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the list at the centre of row 0, as if the wheel were turned over the
    // first row.
    QCoreApplication::sendEvent(&list, &wheel);
  };
  Fill(20);
  list.SetListIndex(2);
  click.clear();
  // At 3 lines per notch, -120 scrolls three items: the top goes from 0 to 3.
  turn(-120);  // one notch towards the user: three items down
  EXPECT_EQ(Rows(), Items(3, 8));
  EXPECT_EQ(HighlightedRow(), -1);  // the selected item lies above the rows
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_TRUE(list.UpArrow()->Enabled());
  // Six more notches would reach top 21 but stop at 14, the last top item for 20 items.
  for (int i = 0; i < 6; ++i) turn(-120);  // stops at the last six items
  EXPECT_EQ(Rows(), Items(14, 19));
  EXPECT_FALSE(list.DownArrow()->Enabled());
  turn(20);  // a touchpad's small steps add up: 20 x 3 is half an item
  EXPECT_EQ(Rows(), Items(14, 19));
  turn(20);
  // Two steps of 20 make a sixth of a notch, 40 / 120 x 3 = 1 item: the top goes from 14 to 13.
  EXPECT_EQ(Rows(), Items(13, 18));
  EXPECT_TRUE(list.DownArrow()->Enabled());
  // Six notches up would go below 0 and stop at the top; item 2 is back on row 2, and no wheel
  // turn raised a Click.
  for (int i = 0; i < 6; ++i) turn(120);
  EXPECT_EQ(Rows(), Items(0, 5));
  EXPECT_EQ(HighlightedRow(), 2);  // back on its row
  EXPECT_FALSE(list.UpArrow()->Enabled());
  EXPECT_EQ(click.count(), 0);

  // While a name is typed the view stays.
  list.EditItem();
  // With the edit box open the wheel leaves the view where it is, and the box stays open.
  turn(-120);
  EXPECT_EQ(Rows(), Items(0, 5));
  EXPECT_FALSE(list.EditBox()->isHidden());
  QApplication::setWheelScrollLines(lines);
}

}  // namespace
