// The main window at start-up, the melody editor, the panel modes and the Buttons Pad.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include "MainWindowFixture.h"
#include "collections/qt/CommonDialog.h"
#include "controls/qt/Twips.h"
#include "notation/ShowMelodyError.h"

namespace {

// The state the tests expect of the button for the mode on show: pressed and locked, so a further
// click on it leaves it down.
bool DownAndLocked(const Button* button) {
  return button->ButtonDown() && button->Locked();
}
// The state of the button for a mode that is not on show: released and free to be clicked.
bool UpAndUnlocked(const Button* button) {
  return !button->ButtonDown() && !button->Locked();
}

// Moves the caret to position, or, when selectTo is zero or more, selects from position to
// selectTo; the default of -1 leaves no selection. textCursor returns a copy, so the changed
// cursor has to be set back for the edit to use it.
void PutCaret(QPlainTextEdit* edit, int position, int selectTo = -1) {
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(position);
  if (selectTo >= 0) cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}

}  // namespace

// Checks the fixture window before any input: empty green text, each panel's default mode pressed,
// the tempo and speed labels at their first values, and the controls that need a melody disabled
// or locked.
TEST_F(MainWindowTest, StartsEmptyInMelodyPreviewAndButtonsPadModes) {
  frmMainGraphics& w = *window;
  EXPECT_EQ(Melody(), "");
  EXPECT_EQ(w.txtMelody->palette().color(QPalette::Text), QColor(0, 255, 0));
  EXPECT_FALSE(w.txtMelody->isReadOnly());
  EXPECT_TRUE(DownAndLocked(w.btnMelodyPreview));
  EXPECT_TRUE(UpAndUnlocked(w.btnKeyPresses));
  EXPECT_TRUE(DownAndLocked(w.btnButtonsPad));
  EXPECT_TRUE(UpAndUnlocked(w.btnCollection));
  EXPECT_TRUE(w.fraMelodyPreview->isVisible());
  EXPECT_TRUE(w.fraButtonsPad->isVisible());
  EXPECT_FALSE(w.fraCollection->isVisible());
  EXPECT_EQ(w.lblTempo->text(), "100");
  EXPECT_EQ(w.lblSpeed->text(), "Normal");
  EXPECT_FALSE(w.btnPreview->Enabled());
  EXPECT_FALSE(w.btnReadKeyPresses->Enabled());
  // The four step buttons stay locked while the melody is empty; the object name in the message
  // tells which one failed.
  for (Button* b : {w.btnTempoUp, w.btnTempoDown, w.btnSpeedUp, w.btnSpeedDown}) {
    EXPECT_TRUE(b->Locked()) << b->objectName().toStdString();
  }
  EXPECT_FALSE(w.btnMelodyScrollUp->Enabled());
  EXPECT_FALSE(w.btnMelodyScrollDown->Enabled());
  EXPECT_FALSE(w.blnItemChanged);
  EXPECT_EQ(w.intLoadedItem, -1);
  EXPECT_EQ(HelpLine(), "");
  // The reader was told the third speed, and the dialogs start in the melodies folder.
  EXPECT_EQ(reader.calls, std::vector<std::string>{"speed 2"});
  EXPECT_EQ(w.dlgCommonDialog->InitDir.toStdString(), gstrMelodiesFolder);
  // The window is 500 x 400 pixels, named for the task bar.
  EXPECT_EQ(w.size(), QSize(500, 400));
  EXPECT_EQ(w.windowTitle(), "Tonvale");
}

// Each entry is a control's object name and its rectangle in twips, which TwipsRect turns into the
// rectangle compared with the geometry. Each pair of panel frames shares one rectangle, so which
// panel shows depends only on visibility. lstCollection's top of -30 puts it slightly above the
// top of its parent.
TEST_F(MainWindowTest, EveryControlSitsAtItsPlace) {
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
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), TwipsRect(p.left, p.top, p.width, p.height)) << p.name;
  }
  // The error overlay lies exactly over the editor.
  EXPECT_EQ(window->fraMelodyErrors->geometry(), window->txtMelody->geometry());
}

// One typed character makes the melody non-empty, which enables preview and reading, unlocks the
// step buttons and marks the item changed. Deleting it brings back the start-up state, including a
// false blnItemChanged, so an edit that ends empty is not counted as a change.
TEST_F(MainWindowTest, TypingAndDeletingTheLastCharacterSwitchesThePreviewControls) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "8");
  EXPECT_TRUE(w.btnPreview->Enabled());
  EXPECT_TRUE(w.btnReadKeyPresses->Enabled());
  EXPECT_FALSE(w.btnTempoUp->Locked());
  EXPECT_FALSE(w.btnSpeedDown->Locked());
  EXPECT_TRUE(w.blnItemChanged);

  QTest::keyClick(w.txtMelody, Qt::Key_Backspace);
  EXPECT_EQ(Melody(), "");
  EXPECT_FALSE(w.btnPreview->Enabled());
  EXPECT_FALSE(w.btnReadKeyPresses->Enabled());
  EXPECT_TRUE(w.btnTempoUp->Locked());
  EXPECT_TRUE(w.btnSpeedUp->Locked());
  EXPECT_FALSE(w.btnAdd->Enabled());
  EXPECT_FALSE(w.btnUpdate->Enabled());
  EXPECT_FALSE(w.blnItemChanged);
}

// Three spaces are not an empty melody, so preview and the step buttons become active. They hold
// no tone, though, so Add and Update, switched on beforehand, are switched off and the item is not
// marked changed.
TEST_F(MainWindowTest, ThreeSpacesAreBlankButNotEmpty) {
  frmMainGraphics& w = *window;
  w.btnAdd->SetEnabled(true);
  w.btnUpdate->SetEnabled(true);
  QTest::keyClicks(w.txtMelody, "   ");
  EXPECT_TRUE(w.btnPreview->Enabled());
  EXPECT_FALSE(w.btnTempoUp->Locked());
  EXPECT_FALSE(w.btnAdd->Enabled());
  EXPECT_FALSE(w.btnUpdate->Enabled());
  EXPECT_FALSE(w.btnRemove->Enabled());  // no row is selected
  EXPECT_FALSE(w.blnItemChanged);
}

// Text written while blnLoadingMelody is true must leave blnItemChanged false. Only the later
// keystroke, made with the flag cleared, counts as an edit, and it also shows the hidden preview
// button again.
TEST_F(MainWindowTest, AChangeWrittenByTheProgramIsNotTheUsersEdit) {
  frmMainGraphics& w = *window;
  w.blnLoadingMelody = true;
  w.txtMelody->setPlainText("4c1 8d2");
  w.blnLoadingMelody = false;
  EXPECT_FALSE(w.blnItemChanged);
  EXPECT_TRUE(w.btnPreview->Enabled());
  w.btnPreview->hide();
  QTest::keyClicks(w.txtMelody, " ");
  EXPECT_TRUE(w.blnItemChanged);
  EXPECT_TRUE(w.btnPreview->isVisible());  // the preview must be generated again
}

// Seven lines with five in view give a scroll range of 0 to 2. Each press scrolls one line: at 1
// both buttons are enabled, and at 2 the last line shows and the down button is disabled. Focus
// returns to the editor after each press.
TEST_F(MainWindowTest, SevenLinesScrollWithTheButtons) {
  frmMainGraphics& w = *window;
  w.txtMelody->setPlainText("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n4b1");
  PutCaret(w.txtMelody, 0);
  w.txtMelody->verticalScrollBar()->setValue(0);
  // The scroll position was set directly, so these two calls bring the buttons in step with value
  // 0 before the first press.
  w.IntrfcScrollingMelody();
  w.IntrfcScrollingButtonsStatus();
  EXPECT_FALSE(w.btnMelodyScrollUp->Enabled());
  ASSERT_TRUE(w.btnMelodyScrollDown->Enabled());

  Press(w.btnMelodyScrollDown);
  EXPECT_TRUE(w.tmrMelodyScroll->isActive());
  w.tmrMelodyScroll->stop();  // one line per press here; the repeat is its own case below
  Release(w.btnMelodyScrollDown);
  EXPECT_EQ(w.txtMelody->verticalScrollBar()->value(), 1);
  EXPECT_TRUE(w.btnMelodyScrollUp->Enabled());
  EXPECT_TRUE(w.btnMelodyScrollDown->Enabled());
  EXPECT_TRUE(w.txtMelody->hasFocus());

  Press(w.btnMelodyScrollDown);
  w.tmrMelodyScroll->stop();
  Release(w.btnMelodyScrollDown);
  EXPECT_EQ(w.txtMelody->verticalScrollBar()->value(), 2);  // 7 - 5: the last line shows
  EXPECT_FALSE(w.btnMelodyScrollDown->Enabled());
  EXPECT_TRUE(w.btnMelodyScrollUp->Enabled());
}

TEST_F(MainWindowTest, TheArrowKeysKeepTheScrollButtonsInStep) {
  frmMainGraphics& w = *window;
  w.txtMelody->setFocus();
  w.txtMelody->setPlainText("4c1\n4d1\n4e1\n4f1\n4g1\n4a1\n4b1");
  PutCaret(w.txtMelody, 0);
  w.txtMelody->verticalScrollBar()->setValue(0);
  for (int i = 0; i < 6; ++i) QTest::keyClick(w.txtMelody, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(w.txtMelody->verticalScrollBar()->value(), 2);  // the caret's line came into view
  EXPECT_TRUE(w.btnMelodyScrollUp->Enabled());
  EXPECT_FALSE(w.btnMelodyScrollDown->Enabled());
  for (int i = 0; i < 6; ++i) QTest::keyClick(w.txtMelody, Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_FALSE(w.btnMelodyScrollUp->Enabled());
  EXPECT_TRUE(w.btnMelodyScrollDown->Enabled());
}

// Twelve lines leave more room than the repeat can use in 350 ms. The expected value is 4, one
// line at the press and three ticks, and the bounds 3 to 5 allow for timer jitter.
TEST_F(MainWindowTest, HoldingAScrollButtonRepeatsUntilReleased) {
  frmMainGraphics& w = *window;
  w.txtMelody->setPlainText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12");
  w.txtMelody->verticalScrollBar()->setValue(0);
  w.IntrfcScrollingMelody();
  w.IntrfcScrollingButtonsStatus();
  Press(w.btnMelodyScrollDown);
  QTest::qWait(350);  // three ticks of 100 ms after the first line
  Release(w.btnMelodyScrollDown);
  EXPECT_FALSE(w.tmrMelodyScroll->isActive());
  EXPECT_GE(w.txtMelody->verticalScrollBar()->value(), 3);
  EXPECT_LE(w.txtMelody->verticalScrollBar()->value(), 5);
}

// The overlay must still show at 1700 ms and be gone within the next second, polled every 50 ms up
// to 20 times, so it hides between about 1.7 and 2.7 s. The melody is left as typed.
TEST_F(MainWindowTest, TheErrorOverlayShowsForTwoSecondsWithTheExclamationSound) {
  frmMainGraphics& w = *window;
  QTest::keyClicks(w.txtMelody, "4x1");
  ShowMelodyError("Correct The Highlighted Tone");
  EXPECT_TRUE(w.fraMelodyErrors->isVisible());
  EXPECT_EQ(w.fraMelodyErrors->geometry(), w.txtMelody->geometry());
  EXPECT_EQ(w.lblMelodyErrors->text(), "Correct The Highlighted Tone");
  // The message label must be centred vertically in the overlay, within one pixel to allow for odd
  // heights.
  const int labelMiddle = w.lblMelodyErrors->y() + w.lblMelodyErrors->height() / 2;
  EXPECT_NEAR(labelMiddle, w.fraMelodyErrors->height() / 2, 1);
  EXPECT_EQ(sounds.codes, std::vector<int32_t>{3});
  QTest::qWait(1700);
  EXPECT_TRUE(w.fraMelodyErrors->isVisible());
  for (int i = 0; i < 20 && w.fraMelodyErrors->isVisible(); ++i) QTest::qWait(50);
  EXPECT_FALSE(w.fraMelodyErrors->isVisible());
  EXPECT_FALSE(w.tmrMelodyErrors->isActive());
  EXPECT_EQ(Melody(), "4x1");
}

// Only a left click on the button of the hidden mode switches panels. A right click does nothing,
// and a click on the active button keeps it down and its frame shown.
TEST_F(MainWindowTest, LowerPanelModesSwitchOnlyOnALeftPressOfTheOtherButton) {
  frmMainGraphics& w = *window;
  Click(w.btnButtonsPad);  // the mode already shown
  EXPECT_TRUE(DownAndLocked(w.btnButtonsPad));
  EXPECT_TRUE(w.fraButtonsPad->isVisible());

  Click(w.btnCollection, Qt::RightButton);
  EXPECT_TRUE(UpAndUnlocked(w.btnCollection));
  EXPECT_FALSE(w.fraCollection->isVisible());

  Click(w.btnCollection);
  EXPECT_TRUE(DownAndLocked(w.btnCollection));
  EXPECT_TRUE(UpAndUnlocked(w.btnButtonsPad));
  EXPECT_TRUE(w.fraCollection->isVisible());
  EXPECT_FALSE(w.fraButtonsPad->isVisible());

  Click(w.btnCollection);  // now the active one
  EXPECT_TRUE(w.fraCollection->isVisible());

  Click(w.btnButtonsPad);
  EXPECT_TRUE(DownAndLocked(w.btnButtonsPad));
  EXPECT_TRUE(UpAndUnlocked(w.btnCollection));
  EXPECT_TRUE(w.fraButtonsPad->isVisible());
  EXPECT_FALSE(w.fraCollection->isVisible());
}

// Called directly, the mode functions act like the left click. Calling either one for the mode
// already shown changes nothing; in particular, IntrfcPreviewMode leaves the typed melody alone.
TEST_F(MainWindowTest, IntrfcCollectionModeAndIntrfcPreviewModeSelectTheirModes) {
  frmMainGraphics& w = *window;
  w.IntrfcCollectionMode();
  EXPECT_TRUE(DownAndLocked(w.btnCollection));
  EXPECT_TRUE(UpAndUnlocked(w.btnButtonsPad));
  EXPECT_TRUE(w.fraCollection->isVisible());
  w.IntrfcCollectionMode();  // already there: nothing changes
  EXPECT_TRUE(DownAndLocked(w.btnCollection));
  EXPECT_TRUE(w.fraCollection->isVisible());

  QTest::keyClicks(w.txtMelody, "4c1");
  w.IntrfcPreviewMode();  // already in Melody Preview: the text stays
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_TRUE(DownAndLocked(w.btnMelodyPreview));
}

TEST_F(MainWindowTest, APadButtonTypesItsCaptionAsTheMouseGoesDown) {
  frmMainGraphics& w = *window;
  // From the results below, index 0 types 1, index 1 types 2, index 4 types 6, index 13 types a
  // minus and index 16 types a space.
  auto pad = [&w](int index) { return w.btnButtonsPadButton[static_cast<size_t>(index)]; };
  QTest::keyClicks(w.txtMelody, "8c");
  Press(pad(1));  // "2", pressed and not yet released
  EXPECT_EQ(Melody(), "8c2");
  Release(pad(1));
  Click(pad(16));  // the space bar
  EXPECT_EQ(Melody(), "8c2 ");
  Click(pad(0));
  Click(pad(4));
  EXPECT_EQ(Melody(), "8c2 16");
  EXPECT_TRUE(w.txtMelody->hasFocus());
  EXPECT_TRUE(w.blnItemChanged);

  w.txtMelody->setPlainText("4c1");
  // All three characters are selected, so the pad caption must replace the selection as a typed
  // key would.
  PutCaret(w.txtMelody, 0, 3);
  Click(pad(13));  // "-" replaces the selection
  EXPECT_EQ(Melody(), "-");
}

// Index 15 acts as Backspace and index 17 as Delete. The cases cover the caret at both ends of
// "4c1 8d2" and at position 3 inside it.
TEST_F(MainWindowTest, PadBackspaceAndDeleteActAsTheKeys) {
  frmMainGraphics& w = *window;
  auto pad = [&w](int index) { return w.btnButtonsPadButton[static_cast<size_t>(index)]; };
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
    w.txtMelody->setPlainText("4c1 8d2");
    PutCaret(w.txtMelody, c.caret);
    Click(pad(c.button));
    QApplication::processEvents();  // the keys are queued
    EXPECT_EQ(Melody().toStdString(), c.expected) << "caret " << c.caret << " button " << c.button;
  }
  w.txtMelody->setPlainText("4c1 8d2");
  PutCaret(w.txtMelody, 0, 4);
  Click(pad(15));
  QApplication::processEvents();
  EXPECT_EQ(Melody(), "8d2");  // a selection goes as a whole
}

// Neither a caption button nor Backspace may change a read-only editor, which is the state Key
// Presses mode leaves the editor in.
TEST_F(MainWindowTest, ThePadTypesNothingIntoAReadOnlyEditor) {
  frmMainGraphics& w = *window;
  w.txtMelody->setPlainText("1 2 3");
  w.txtMelody->setReadOnly(true);
  Click(w.btnButtonsPadButton[7]);
  Click(w.btnButtonsPadButton[15]);
  QApplication::processEvents();
  EXPECT_EQ(Melody(), "1 2 3");
}

TEST_F(MainWindowTest, ThePreviewPanelCoversTheKeyPressesPanel) {
  frmMainGraphics& w = *window;
  // The read button's centre is in fraKeyPresses coordinates; adding the frame's position gives
  // the same point in window coordinates for childAt.
  const QPoint readButton = w.btnReadKeyPresses->geometry().center() + w.fraKeyPresses->pos();
  QWidget* top = w.childAt(readButton);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top == w.fraMelodyPreview || w.fraMelodyPreview->isAncestorOf(top))
      << top->objectName().toStdString();
  w.fraMelodyPreview->hide();  // what Key Presses mode does
  EXPECT_EQ(w.childAt(readButton), w.btnReadKeyPresses);
}

// Builds its own window rather than using the fixture, so the palette can be set before the window
// is made and loaded. A black highlight turns the editor, overlay and window backgrounds navy
// instead of black. The saved application palette is restored at the end.
TEST(MainWindowColours, TheEditorIsNavyWhenTheHighlightIsBlack) {
  const QPalette saved = QApplication::palette();
  for (const bool blnBlackHighlight : {false, true}) {
    QPalette palette = saved;
    palette.setColor(QPalette::Highlight,
                     blnBlackHighlight ? QColor(Qt::black) : QColor(0, 90, 200));
    QApplication::setPalette(palette);
    frmMainGraphics w;
    w.Load();
    const QColor expected = blnBlackHighlight ? QColor(0, 0, 128) : QColor(Qt::black);
    EXPECT_EQ(w.txtMelody->palette().color(QPalette::Base), expected);
    EXPECT_EQ(w.fraMelodyErrors->palette().color(QPalette::Window), expected);
    EXPECT_EQ(w.palette().color(QPalette::Window), expected);
  }
  QApplication::setPalette(saved);
}
