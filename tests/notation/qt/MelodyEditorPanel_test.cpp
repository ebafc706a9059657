// The main window at start-up, the melody editor, the panel modes and the Buttons Pad.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>

#include "collections/qt/CommonDialog.h"
#include "controls/qt/Twips.h"
#include "notation/ShowMelodyError.h"
#include "support/MainWindowFixture.h"
#include "support/RecordingPanelHost.h"

namespace {

// True only when the button is both held down and locked, which is how the button of the active
// mode is left; a button that is down but unlocked fails.
bool DownAndLocked(const Button* button) {
  return button->ButtonDown() && button->Locked();
}
// The reverse state: released and unlocked. A button that is up but still locked fails both this
// check and DownAndLocked.
bool UpAndUnlocked(const Button* button) {
  return !button->ButtonDown() && !button->Locked();
}

// Moves the caret to position; with selectTo at zero or above the anchor stays at position and the
// cursor extends to selectTo, so (0, 3) on "4c1" selects all three characters. textCursor()
// returns a copy, so the moved cursor takes effect only through setTextCursor.
void PutCaret(QPlainTextEdit* edit, int position, int selectTo = -1) {
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(position);
  if (selectTo >= 0) cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}

// On the loaded main window (support/MainWindowFixture.h).
class MelodyEditorPanelTest : public MainWindowTest {};

}  // namespace

// Checks the window as Load leaves it, before any input: an empty editable melody, the Melody
// Preview and Buttons Pad modes shown, and every control that needs a melody switched off.
TEST_F(MelodyEditorPanelTest, StartsEmptyInMelodyPreviewAndButtonsPadModes) {
  EXPECT_EQ(Melody(), "");
  // The melody text is drawn in pure green on the editor's background.
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_FALSE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnMelodyPreview")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnKeyPresses")));
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnButtonsPad")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnCollection")));
  EXPECT_TRUE(Find<QFrame>("fraMelodyPreview")->isVisible());
  EXPECT_TRUE(Find<QFrame>("fraButtonsPad")->isVisible());
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isVisible());
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "100");
  EXPECT_EQ(Find<QLabel>("lblSpeed")->text(), "Normal");
  EXPECT_FALSE(Find<Button>("btnPreview")->Enabled());
  EXPECT_FALSE(Find<Button>("btnReadKeyPresses")->Enabled());
  // With no melody the tempo and speed steppers stay locked; the first typed character unlocks
  // them, as the next test shows.
  for (Button* b : {Find<Button>("btnTempoUp"), Find<Button>("btnTempoDown"),
                    Find<Button>("btnSpeedUp"), Find<Button>("btnSpeedDown")}) {
    EXPECT_TRUE(b->Locked()) << b->objectName().toStdString();
  }
  EXPECT_FALSE(Find<Button>("btnMelodyScrollUp")->Enabled());
  EXPECT_FALSE(Find<Button>("btnMelodyScrollDown")->Enabled());
  EXPECT_FALSE(Collection()->ItemChanged());
  // -1 means no collection row is loaded.
  EXPECT_EQ(Collection()->LoadedItem(), -1);
  EXPECT_EQ(HelpLine(), "");
  // The reader was told the third speed, and the dialogs start in the melodies folder.
  EXPECT_EQ(reader.calls, std::vector<std::string>{"speed 2"});
  EXPECT_EQ(Find<CommonDialog>("dlgCommonDialog")->InitDir.toStdString(), gstrMelodiesFolder);
  // The window is 500 x 400 pixels, named for the task bar.
  EXPECT_EQ(window->size(), QSize(500, 400));
  EXPECT_EQ(window->windowTitle(), "Tonvale");
}

// Each control's place is given in twips, and TwipsRect turns the four values into the pixel
// rectangle the geometry must equal.
TEST_F(MelodyEditorPanelTest, EveryControlSitsAtItsPlace) {
  const struct {
    const char* name;
    int left, top, width, height;
  } places[] = {
      {"txtMelody", 450, 1020, 3510, 1365},        {"btnKeyPresses", 300, 2595, 1935, 705},
      {"btnMelodyPreview", 2220, 2595, 1920, 705}, {"fraMelodyPreview", 4905, 630, 2355, 2325},
      {"fraKeyPresses", 4905, 630, 2355, 2325},    {"fraButtonsPad", 195, 3255, 5880, 2145},
      {"fraCollection", 195, 3255, 5880, 2145},    {"lblInstantHelp", 315, 5520, 6825, 210},
      {"btnCloseApp", 7020, 120, 330, 330},        {"btnPreview", 390, 120, 1500, 1500},
      {"btnStopReading", 390, 135, 1500, 780},     {"lstCollection", 120, -30, 4785, 1710},
      {"btnItemDown", 4185, 1650, 780, 480},       {"btnButtonsPadButton16", 1860, 1410, 1950, 735},
  };
  for (const auto& p : places) {
    auto* control = window->findChild<QWidget*>(p.name);
    // ASSERT ends the whole test on the first missing name, so later rows are not checked against
    // a null widget.
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), TwipsRect(p.left, p.top, p.width, p.height)) << p.name;
  }
  // The error overlay lies exactly over the editor.
  EXPECT_EQ(Find<QFrame>("fraMelodyErrors")->geometry(),
            Find<QPlainTextEdit>("txtMelody")->geometry());
}

// The preview controls follow whether the editor holds any text: one typed character turns them on
// and deleting it turns them off again, and an empty melody is no longer counted as a changed
// item.
TEST_F(MelodyEditorPanelTest, TypingAndDeletingTheLastCharacterSwitchesThePreviewControls) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "8");
  EXPECT_TRUE(Find<Button>("btnPreview")->Enabled());
  EXPECT_TRUE(Find<Button>("btnReadKeyPresses")->Enabled());
  EXPECT_FALSE(Find<Button>("btnTempoUp")->Locked());
  EXPECT_FALSE(Find<Button>("btnSpeedDown")->Locked());
  EXPECT_TRUE(Collection()->ItemChanged());

  QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Backspace);
  EXPECT_EQ(Melody(), "");
  EXPECT_FALSE(Find<Button>("btnPreview")->Enabled());
  EXPECT_FALSE(Find<Button>("btnReadKeyPresses")->Enabled());
  EXPECT_TRUE(Find<Button>("btnTempoUp")->Locked());
  EXPECT_TRUE(Find<Button>("btnSpeedUp")->Locked());
  EXPECT_FALSE(Find<Button>("btnAdd")->Enabled());
  EXPECT_FALSE(Find<Button>("btnUpdate")->Enabled());
  EXPECT_FALSE(Collection()->ItemChanged());
}

// Blank text still counts as text for the preview controls, but not as a melody the collection
// could add or update, and it marks no item changed.
TEST_F(MelodyEditorPanelTest, ThreeSpacesAreBlankButNotEmpty) {
  // Add and Update are switched on first, so the test can see the three spaces switch them off.
  Find<Button>("btnAdd")->SetEnabled(true);
  Find<Button>("btnUpdate")->SetEnabled(true);
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "   ");
  EXPECT_TRUE(Find<Button>("btnPreview")->Enabled());
  EXPECT_FALSE(Find<Button>("btnTempoUp")->Locked());
  EXPECT_FALSE(Find<Button>("btnAdd")->Enabled());
  EXPECT_FALSE(Find<Button>("btnUpdate")->Enabled());
  EXPECT_FALSE(Find<Button>("btnRemove")->Enabled());  // no row is selected
  EXPECT_FALSE(Collection()->ItemChanged());
}

// Text set while a LoadingMelodyGuard is alive is the program's own and marks nothing changed; the
// guard ends with the block, so the space typed afterwards is the user's edit.
TEST_F(MelodyEditorPanelTest, AChangeWrittenByTheProgramIsNotTheUsersEdit) {
  {
    const LoadingMelodyGuard loading = Editor()->LoadingMelody();
    Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1 8d2");
  }
  EXPECT_FALSE(Collection()->ItemChanged());
  EXPECT_TRUE(Find<Button>("btnPreview")->Enabled());
  // Hiding the Generate button first lets the test see the user's edit show it again.
  Find<Button>("btnPreview")->hide();
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), " ");
  EXPECT_TRUE(Collection()->ItemChanged());
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());  // the preview must be generated again
}

// Seven lines with five in view leave a largest scroll value of 2 (7 - 5), so Down must stop after
// two presses.
TEST_F(MelodyEditorPanelTest, SevenLinesScrollWithTheButtons) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n4b1");
  PutCaret(Find<QPlainTextEdit>("txtMelody"), 0);
  Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->setValue(0);
  // The text and scroll bar were set directly, so both calls bring the scroll buttons up to date
  // before they are checked.
  Editor()->IntrfcScrollingMelody();
  Editor()->IntrfcScrollingButtonsStatus();
  EXPECT_FALSE(Find<Button>("btnMelodyScrollUp")->Enabled());
  ASSERT_TRUE(Find<Button>("btnMelodyScrollDown")->Enabled());

  Press(Find<Button>("btnMelodyScrollDown"));
  EXPECT_TRUE(Find<QTimer>("tmrMelodyScroll")->isActive());
  // Stopping the repeat timer at once keeps each press to a single line, so the value after each
  // release is exact.
  Find<QTimer>("tmrMelodyScroll")
      ->stop();  // one line per press here; the repeat is its own case below
  Release(Find<Button>("btnMelodyScrollDown"));
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->value(), 1);
  EXPECT_TRUE(Find<Button>("btnMelodyScrollUp")->Enabled());
  EXPECT_TRUE(Find<Button>("btnMelodyScrollDown")->Enabled());
  // Pressing a scroll button leaves the focus in the editor, so typing can go on.
  EXPECT_TRUE(Find<QPlainTextEdit>("txtMelody")->hasFocus());

  Press(Find<Button>("btnMelodyScrollDown"));
  Find<QTimer>("tmrMelodyScroll")->stop();
  Release(Find<Button>("btnMelodyScrollDown"));
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->value(),
            2);  // 7 - 5: the last line shows
  EXPECT_FALSE(Find<Button>("btnMelodyScrollDown")->Enabled());
  EXPECT_TRUE(Find<Button>("btnMelodyScrollUp")->Enabled());
}

// The wheel stops where the scroll buttons and Ctrl+End stop: the last line as the last of the
// five that fit (first visible line 2 of 7), not one line further.
TEST_F(MelodyEditorPanelTest, TheWheelStopsWithTheLastLineShown) {
  auto* text = Find<QPlainTextEdit>("txtMelody");
  text->setPlainText("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n4b1");
  PutCaret(text, 0);
  text->verticalScrollBar()->setValue(0);
  // One notch is 120 units of angle delta; a negative y turns the wheel towards the user and
  // scrolls down.
  const auto turnWheel = [text](int notches) {
    const QPoint at = text->viewport()->rect().center();
    QWheelEvent wheel(QPointF(at), QPointF(text->viewport()->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(text->viewport(), &wheel);
  };
  // Five notches down would pass the end; the view stops at 2 with the seventh line as the last
  // one shown.
  for (int i = 0; i < 5; ++i) turnWheel(-1);
  EXPECT_EQ(text->verticalScrollBar()->value(), 2);
  EXPECT_FALSE(Find<Button>("btnMelodyScrollDown")->Enabled());
  EXPECT_TRUE(Find<Button>("btnMelodyScrollUp")->Enabled());
  turnWheel(1);
  EXPECT_LT(text->verticalScrollBar()->value(), 2);
  EXPECT_TRUE(Find<Button>("btnMelodyScrollDown")->Enabled());

  // Ctrl+End ends at the same line.
  text->setFocus();
  QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(text->verticalScrollBar()->value(), 2);
}

TEST_F(MelodyEditorPanelTest, TheArrowKeysKeepTheScrollButtonsInStep) {
  Find<QPlainTextEdit>("txtMelody")->setFocus();
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n4b1");
  PutCaret(Find<QPlainTextEdit>("txtMelody"), 0);
  Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->setValue(0);
  // Six presses of Down take the caret from the first line to the seventh, which scrolls the view
  // to 2.
  for (int i = 0; i < 6; ++i) QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Down);
  // Events posted by the key presses are handled here, before the scroll buttons are read.
  QApplication::processEvents();
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->value(),
            2);  // the caret's line came into view
  EXPECT_TRUE(Find<Button>("btnMelodyScrollUp")->Enabled());
  EXPECT_FALSE(Find<Button>("btnMelodyScrollDown")->Enabled());
  for (int i = 0; i < 6; ++i) QTest::keyClick(Find<QPlainTextEdit>("txtMelody"), Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_FALSE(Find<Button>("btnMelodyScrollUp")->Enabled());
  EXPECT_TRUE(Find<Button>("btnMelodyScrollDown")->Enabled());
}

// Twelve lines with five in view allow scroll values up to 7, more than the repeat can reach in
// this wait.
TEST_F(MelodyEditorPanelTest, HoldingAScrollButtonRepeatsUntilReleased) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
  Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->setValue(0);
  Editor()->IntrfcScrollingMelody();
  Editor()->IntrfcScrollingButtonsStatus();
  Press(Find<Button>("btnMelodyScrollDown"));
  // The range 3 to 5 below leaves room for timer ticks that arrive early or late.
  QTest::qWait(350);  // three ticks of 100 ms after the first line
  Release(Find<Button>("btnMelodyScrollDown"));
  EXPECT_FALSE(Find<QTimer>("tmrMelodyScroll")->isActive());
  EXPECT_GE(Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->value(), 3);
  EXPECT_LE(Find<QPlainTextEdit>("txtMelody")->verticalScrollBar()->value(), 5);
}

// The overlay covers the editor, centres its message vertically to within one pixel, plays sound
// code 3 once, and hides itself after about two seconds without touching the text.
TEST_F(MelodyEditorPanelTest, TheErrorOverlayShowsForTwoSecondsWithTheExclamationSound) {
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4x1");
  ShowMelodyError("Correct The Highlighted Tone");
  EXPECT_TRUE(Find<QFrame>("fraMelodyErrors")->isVisible());
  EXPECT_EQ(Find<QFrame>("fraMelodyErrors")->geometry(),
            Find<QPlainTextEdit>("txtMelody")->geometry());
  EXPECT_EQ(Find<QLabel>("lblMelodyErrors")->text(), "Correct The Highlighted Tone");
  const int labelMiddle =
      Find<QLabel>("lblMelodyErrors")->y() + Find<QLabel>("lblMelodyErrors")->height() / 2;
  EXPECT_NEAR(labelMiddle, Find<QFrame>("fraMelodyErrors")->height() / 2, 1);
  EXPECT_EQ(sounds.codes, std::vector<int32_t>{3});
  // At 1.7 seconds the overlay must still show; the loop then polls in 50 ms steps for up to one
  // more second.
  QTest::qWait(1700);
  EXPECT_TRUE(Find<QFrame>("fraMelodyErrors")->isVisible());
  for (int i = 0; i < 20 && Find<QFrame>("fraMelodyErrors")->isVisible(); ++i) QTest::qWait(50);
  EXPECT_FALSE(Find<QFrame>("fraMelodyErrors")->isVisible());
  EXPECT_FALSE(Find<QTimer>("tmrMelodyErrors")->isActive());
  EXPECT_EQ(Melody(), "4x1");
}

// A right click on the other mode button, or any click on the button of the mode already shown,
// leaves the modes as they are; only a left click on the other button swaps the panels and the
// button states.
TEST_F(MelodyEditorPanelTest, LowerPanelModesSwitchOnlyOnALeftPressOfTheOtherButton) {
  Click(Find<Button>("btnButtonsPad"));  // the mode already shown
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnButtonsPad")));
  EXPECT_TRUE(Find<QFrame>("fraButtonsPad")->isVisible());

  Click(Find<Button>("btnCollection"), Qt::RightButton);
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnCollection")));
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isVisible());

  Click(Find<Button>("btnCollection"));
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnCollection")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnButtonsPad")));
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isVisible());
  EXPECT_FALSE(Find<QFrame>("fraButtonsPad")->isVisible());

  Click(Find<Button>("btnCollection"));  // now the active one
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isVisible());

  Click(Find<Button>("btnButtonsPad"));
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnButtonsPad")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnCollection")));
  EXPECT_TRUE(Find<QFrame>("fraButtonsPad")->isVisible());
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isVisible());
}

// Asking for the mode already shown changes nothing, and IntrfcPreviewMode in Melody Preview keeps
// the typed melody.
TEST_F(MelodyEditorPanelTest, IntrfcCollectionModeAndIntrfcPreviewModeSelectTheirModes) {
  window->IntrfcCollectionMode();
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnCollection")));
  EXPECT_TRUE(UpAndUnlocked(Find<Button>("btnButtonsPad")));
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isVisible());
  window->IntrfcCollectionMode();  // already there: nothing changes
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnCollection")));
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isVisible());

  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4c1");
  window->IntrfcPreviewMode();  // already in Melody Preview: the text stays
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_TRUE(DownAndLocked(Find<Button>("btnMelodyPreview")));
}

TEST_F(MelodyEditorPanelTest, APadButtonTypesItsCaptionAsTheMouseGoesDown) {
  // Builds the name of the pad button with the given index, as in btnButtonsPadButton16.
  auto pad = [this](int index) {
    const std::string name = "btnButtonsPadButton" + std::to_string(index);
    return Find<Button>(name.c_str());
  };
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "8c");
  Press(pad(1));  // "2", pressed and not yet released
  EXPECT_EQ(Melody(), "8c2");
  Release(pad(1));
  Click(pad(16));  // the space bar
  EXPECT_EQ(Melody(), "8c2 ");
  Click(pad(0));
  Click(pad(4));
  // Buttons 0 and 4 add "1" and "6", so the melody ends in "16".
  EXPECT_EQ(Melody(), "8c2 16");
  EXPECT_TRUE(Find<QPlainTextEdit>("txtMelody")->hasFocus());
  EXPECT_TRUE(Collection()->ItemChanged());

  // Text set by the program replaces all the typing above.
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1");
  PutCaret(Find<QPlainTextEdit>("txtMelody"), 0, 3);
  Click(pad(13));  // "-" replaces the selection
  EXPECT_EQ(Melody(), "-");
}

// Each row resets the text to "4c1 8d2", places the caret, clicks the button and compares the
// result: button 15 is Backspace and 17 is Delete.
TEST_F(MelodyEditorPanelTest, PadBackspaceAndDeleteActAsTheKeys) {
  auto pad = [this](int index) {
    const std::string name = "btnButtonsPadButton" + std::to_string(index);
    return Find<Button>(name.c_str());
  };
  const struct {
    int caret;
    int button;
    const char* expected;
  } cases[] = {
      {0, 15, "4c1 8d2"},  // BS at the start changes nothing
      {3, 15, "4c 8d2"},   // BS deletes the character before the caret
      {3, 17, "4c18d2"},   // Del deletes the character after it
      {7, 17, "4c1 8d2"},  // Del at the end changes nothing
  };
  for (const auto& c : cases) {
    Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1 8d2");
    PutCaret(Find<QPlainTextEdit>("txtMelody"), c.caret);
    Click(pad(c.button));
    QApplication::processEvents();  // the keys are queued
    EXPECT_EQ(Melody().toStdString(), c.expected) << "caret " << c.caret << " button " << c.button;
  }
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1 8d2");
  // Characters 0 to 4 select "4c1 ", which Backspace removes at once, leaving "8d2".
  PutCaret(Find<QPlainTextEdit>("txtMelody"), 0, 4);
  Click(pad(15));
  QApplication::processEvents();
  EXPECT_EQ(Melody(), "8d2");  // a selection goes as a whole
}

// The scroll buttons used to go stale after Ctrl+End/Ctrl+Home or the reader's highlight, and
// holding Down scrolled one line past the last.
TEST_F(MelodyEditorPanelTest, TheScrollButtonsFollowTheViewWhateverMovesIt) {
  auto* text = Find<QPlainTextEdit>("txtMelody");
  Button* up = Find<Button>("btnMelodyScrollUp");
  Button* down = Find<Button>("btnMelodyScrollDown");
  // Twelve lines of "4c1" give a largest scroll value of 12 - 5 = 7.
  text->setPlainText(QStringList(12, "4c1").join('\n'));
  text->setFocus();
  QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
  EXPECT_TRUE(up->Enabled());
  EXPECT_FALSE(down->Enabled());
  QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_FALSE(up->Enabled());
  EXPECT_TRUE(down->Enabled());
  // Selects the last three characters, the final line, as the key reader's highlight does, which
  // scrolls that line into view.
  Editor()->SelectText(static_cast<int>(text->toPlainText().size()) - 3, 3);  // a key read
  EXPECT_TRUE(up->Enabled());
  EXPECT_FALSE(down->Enabled());

  text->verticalScrollBar()->setValue(0);
  EXPECT_FALSE(up->Enabled());
  Press(down);
  // 1.5 seconds holds Down long enough to reach the end; the value must then stay at 7 rather than
  // go one line further.
  QTest::qWait(1500);
  Release(down);
  EXPECT_EQ(text->verticalScrollBar()->value(), 12 - 5);  // the last five lines show
  EXPECT_TRUE(up->Enabled());
  EXPECT_FALSE(down->Enabled());
}

// Clicks on a digit and on Backspace both leave a read-only editor's text as it was.
TEST_F(MelodyEditorPanelTest, ThePadTypesNothingIntoAReadOnlyEditor) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("1 2 3");
  Find<QPlainTextEdit>("txtMelody")->setReadOnly(true);
  Click(Find<Button>("btnButtonsPadButton7"));
  Click(Find<Button>("btnButtonsPadButton15"));
  QApplication::processEvents();
  EXPECT_EQ(Melody(), "1 2 3");
}

TEST_F(MelodyEditorPanelTest, ThePreviewPanelCoversTheKeyPressesPanel) {
  // The centre of the Read button, moved by the Key Presses frame's position into the coordinates
  // that childAt expects.
  const QPoint readButton =
      Find<Button>("btnReadKeyPresses")->geometry().center() + Find<QFrame>("fraKeyPresses")->pos();
  QWidget* top = window->childAt(readButton);
  ASSERT_NE(top, nullptr);
  // The topmost widget at that point must be the preview frame or one of its children, so the Read
  // button beneath it cannot take the click.
  EXPECT_TRUE(top == Find<QFrame>("fraMelodyPreview") ||
              Find<QFrame>("fraMelodyPreview")->isAncestorOf(top))
      << top->objectName().toStdString();
  Find<QFrame>("fraMelodyPreview")->hide();  // what Key Presses mode does
  EXPECT_EQ(window->childAt(readButton), Find<Button>("btnReadKeyPresses"));
}

// Runs once with a blue highlight and once with a black one; the editor, the error overlay and the
// window take navy only when the highlight is black, since black text highlighting would vanish on
// a black background.
TEST(MainWindowColours, TheEditorIsNavyWhenTheHighlightIsBlack) {
  const QPalette saved = QApplication::palette();
  for (const bool blnBlackHighlight : {false, true}) {
    QPalette palette = saved;
    palette.setColor(QPalette::Highlight,
                     blnBlackHighlight ? QColor(Qt::black) : QColor(0, 90, 200));
    QApplication::setPalette(palette);
    // A new window is built for each palette, because the colours are chosen while Load runs.
    frmMainGraphics w;
    w.Load();
    const QColor expected = blnBlackHighlight ? QColor(0, 0, 128) : QColor(Qt::black);
    EXPECT_EQ(FindIn<QPlainTextEdit>(w, "txtMelody")->palette().color(QPalette::Base), expected);
    EXPECT_EQ(FindIn<QFrame>(w, "fraMelodyErrors")->palette().color(QPalette::Window), expected);
    EXPECT_EQ(w.palette().color(QPalette::Window), expected);
  }
  // The palette is restored so later tests in the same process start with the default colours.
  QApplication::setPalette(saved);
}

// The editor panel alone on a bare widget: what a change of the melody means for the other panels
// goes only through its host interface, and only the user's changes count as edits.
TEST(MelodyEditorPanelAlone, TellsItsHostOfEveryChangeAndOnlyTheUsersAreEdits) {
  // RecordingPanelHost keeps each call the panel makes, in order, as a string in calls.
  QWidget window;
  RecordingPanelHost host;
  MelodyEditorPanel editor(&window, host);
  {
    // The clear below is the program's own change, so it is done under the guard and its calls are
    // then dropped.
    const LoadingMelodyGuard loading = editor.LoadingMelody();
    editor.TextBox().clear();  // as the window's start leaves it
  }
  host.calls.clear();
  QTest::keyClicks(&editor.TextBox(), "4");
  // One typed character makes exactly four calls, in this order; the last tells the host that a
  // melody is now present.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"melody changed", "edited by user",
                                                  "dummy melody 4", "no active melody false"}));

  host.calls.clear();
  {
    const LoadingMelodyGuard loading = editor.LoadingMelody();
    // Emptying the text under the guard still reports the change and that no melody is active, but
    // no edit by the user.
    editor.ShowText("", QColor(0, 255, 0));
  }
  EXPECT_TRUE(host.Called("melody changed"));
  EXPECT_TRUE(host.Called("no active melody true"));
  EXPECT_FALSE(host.Called("edited by user")) << "the program's own rewrite is no edit";
}
