// What a screen reader finds in the main window: names and descriptions, the buttons' states
// and press action, and the error overlay as an alert.
#include <QAccessible>
#include <QFrame>

#include "support/MainWindowFixture.h"

namespace {

// Helpers that read a widget the way a screen reader does, through its accessibility interface:
// its name, description and state, and a press through its action interface.
class AccessibilityTest : public MainWindowTest {
 protected:
  // Throws instead of returning null, so a widget with no interface fails the test at once rather
  // than crashing in the helpers that dereference the result.
  static QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (found == nullptr) throw std::runtime_error("no accessible interface");
    return found;
  }
  static QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }
  static QString Description(QObject* object) {
    return Accessible(object)->text(QAccessible::Description);
  }
  static QAccessible::State State(QObject* object) { return Accessible(object)->state(); }
  // ASSERT_NE in a void helper returns only from this helper, so when the action interface is
  // missing the press is skipped and the calling test carries on to its later checks.
  static void Press(QObject* button) {
    QAccessibleActionInterface* action = Accessible(button)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
  }
};

TEST_F(AccessibilityTest, EveryButtonHasANameAndTheHelpLineTextIsItsDescription) {
  // The mode buttons latch in pairs, one of each pair chosen: radio buttons; the rest push buttons.
  const QStringList modes = {"btnMelodyPreview", "btnKeyPresses", "btnButtonsPad", "btnCollection"};
  // Every Button child of the window is checked, so any button without a name or help text fails
  // this loop even if it is absent from the table below.
  for (Button* button : window->findChildren<Button*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    // The expected role depends only on whether the object name is in modes: btnCollection must
    // report RadioButton, btnPreview must report Button.
    EXPECT_EQ(Accessible(button)->role(), modes.contains(button->objectName())
                                              ? QAccessible::RadioButton
                                              : QAccessible::Button);
    EXPECT_FALSE(Name(button).isEmpty());
    EXPECT_FALSE(Description(button).isEmpty());
  }
  // Each row names a control by object name and pins its exact name and description; the rows
  // include the melody text box and the collection list as well as buttons.
  const struct {
    const char* control;
    const char* name;
    const char* description;
  } cases[] = {
      {"btnPreview", "Generate", "Generates preview for the current melody"},
      {"btnSpeedUp", "Speed up", "Sets the reading speed"},
      {"btnCollection", "Collection", "Switches to Collection mode"},
      {"btnPlayMelody", "Play", "Plays the preview"},
      {"btnButtonsPadButton18", "Sharp", "Types a sharp"},
      {"btnButtonsPadButton8", "c", "Types c"},
      {"txtMelody", "Melody",
       "The melody, one entry per note or rest; in Key Presses mode the keys to press"},
      {"lstCollection", "Collection melodies", "Select a melody from list"},
  };
  for (const auto& c : cases) {
    QWidget* control = Find<QWidget>(c.control);
    EXPECT_EQ(Name(control), c.name) << c.control;
    EXPECT_EQ(Description(control), c.description) << c.control;
  }
}

TEST_F(AccessibilityTest, AButtonIsReportedAndPressedAsTheMouseFindsIt) {
  // At start: Generate disabled (no melody), Read beneath the Melody Preview panel, Melody
  // Preview the selected mode.
  EXPECT_TRUE(State(Find<Button>("btnPreview")).disabled);
  // A button hidden beneath another panel must report the invisible state, not merely an unusable
  // one.
  EXPECT_TRUE(State(Find<Button>("btnReadKeyPresses")).invisible);
  EXPECT_TRUE(State(Find<Button>("btnPlayMelody")).invisible) << "beneath Generate";
  const QAccessible::State preview = State(Find<Button>("btnMelodyPreview"));
  EXPECT_TRUE(preview.checkable);
  EXPECT_TRUE(preview.checked);
  EXPECT_FALSE(State(Find<Button>("btnKeyPresses")).checked);

  // The fixture's reader call count is taken before the press, so the check after it shows that
  // pressing a hidden button reached nothing.
  const size_t readerCalls = reader.calls.size();
  Press(Find<Button>("btnReadKeyPresses"));  // out of reach: nothing
  EXPECT_EQ(reader.calls.size(), readerCalls);
  // A press through the accessible action must act as a mouse click does: the Collection panel
  // appears, its mode button reports checked, New becomes usable and Close stays disabled.
  Press(Find<Button>("btnCollection"));
  EXPECT_TRUE(Find<QFrame>("fraCollection")->isVisible());
  EXPECT_TRUE(State(Find<Button>("btnCollection")).checked);
  EXPECT_FALSE(State(Find<Button>("btnNew")).disabled);
  EXPECT_TRUE(State(Find<Button>("btnClose")).disabled);
  // The press action of btnNew must list exactly one key binding, Ctrl+N.
  EXPECT_EQ(Accessible(Find<Button>("btnNew"))
                ->actionInterface()
                ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{"Ctrl+N"});
}

TEST_F(AccessibilityTest, TheMelodyErrorIsAnAlertNamedByItsMessage) {
  // The test types 4x1 into the melody box and relies on Generate rejecting it, which brings up
  // the error overlay.
  QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), "4x1");
  Click(Find<Button>("btnPreview"));
  QFrame* overlay = Find<QFrame>("fraMelodyErrors");
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_EQ(Accessible(overlay)->role(), QAccessible::AlertMessage);
  const QString message = Find<QLabel>("lblMelodyErrors")->text();
  EXPECT_FALSE(message.isEmpty());
  // The overlay's accessible name must equal the label's text, so a screen reader announces the
  // message itself.
  EXPECT_EQ(Name(overlay), message);
}

}  // namespace
