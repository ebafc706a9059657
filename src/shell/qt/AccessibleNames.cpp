/*
 * Gives the main window's controls the names and descriptions screen readers announce.
 * NameControlsForScreenReaders walks the fixed kControls table, finds each control by object name
 * and sets its accessible name and description. The description comes from the help line when the
 * entry has a help code, and otherwise from the entry's own text. It then names the numbered
 * Buttons Pad keys by their captions, and finally names the help line and describes it with the
 * keyboard shortcuts. ControlTexts hands the same table to other code.
 */
#include "shell/qt/AccessibleNames.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "controls/qt/Button.h"
#include "notation/qt/ButtonsPadPanel.h"
#include "shell/Instant_Help.h"
#include "shell/qt/KeyboardShortcuts.h"

namespace {

// Names and descriptions are English in the tables and read in the user's language.
QString Tr(const char* strText) {
  // The context "AccessibleNames" must match the one in every QT_TRANSLATE_NOOP below, so the
  // extracted texts and the lookup meet; with another context the texts stay English.
  return QCoreApplication::translate("AccessibleNames", strText);
}

// Each entry holds an object name, a spoken name or null, a help-line code and a description.
// Checked entry by entry, those with a help code leave the description null, and those with
// kHelpNone carry their own. Several controls can share a help code, as btnSpeedUp, btnSpeedDown
// and lblSpeed share kHelpReadingSpeed.
constexpr ControlText kControls[] = {
    {"btnCollection", QT_TRANSLATE_NOOP("AccessibleNames", "Collection"), kHelpCollection, nullptr},
    {"btnButtonsPad", QT_TRANSLATE_NOOP("AccessibleNames", "Buttons Pad"), kHelpButtonsPad,
     nullptr},
    {"btnMelodyPreview", QT_TRANSLATE_NOOP("AccessibleNames", "Melody Preview"), kHelpMelodyPreview,
     nullptr},
    {"btnKeyPresses", QT_TRANSLATE_NOOP("AccessibleNames", "Key Presses"), kHelpKeyPresses,
     nullptr},
    {"btnNew", QT_TRANSLATE_NOOP("AccessibleNames", "New"), kHelpNew, nullptr},
    {"btnOpen", QT_TRANSLATE_NOOP("AccessibleNames", "Open"), kHelpOpen, nullptr},
    {"btnClose", QT_TRANSLATE_NOOP("AccessibleNames", "Close"), kHelpClose, nullptr},
    {"btnItemUp", QT_TRANSLATE_NOOP("AccessibleNames", "Move up"), kHelpItemUp, nullptr},
    {"btnItemDown", QT_TRANSLATE_NOOP("AccessibleNames", "Move down"), kHelpItemDown, nullptr},
    {"btnRename", QT_TRANSLATE_NOOP("AccessibleNames", "Rename"), kHelpRename, nullptr},
    {"btnRemove", QT_TRANSLATE_NOOP("AccessibleNames", "Remove"), kHelpRemove, nullptr},
    {"btnUpdate", QT_TRANSLATE_NOOP("AccessibleNames", "Update"), kHelpUpdate, nullptr},
    {"btnAdd", QT_TRANSLATE_NOOP("AccessibleNames", "Add"), kHelpAdd, nullptr},
    {"btnPreview", QT_TRANSLATE_NOOP("AccessibleNames", "Generate"), kHelpPreview, nullptr},
    {"btnCloseApp", QT_TRANSLATE_NOOP("AccessibleNames", "Close program"), kHelpCloseApp, nullptr},
    {"btnMinApp", QT_TRANSLATE_NOOP("AccessibleNames", "Minimise"), kHelpMinApp, nullptr},
    {"btnReadKeyPresses", QT_TRANSLATE_NOOP("AccessibleNames", "Read"), kHelpReadKeyPresses,
     nullptr},
    {"btnSpeedUp", QT_TRANSLATE_NOOP("AccessibleNames", "Speed up"), kHelpReadingSpeed, nullptr},
    {"btnSpeedDown", QT_TRANSLATE_NOOP("AccessibleNames", "Speed down"), kHelpReadingSpeed,
     nullptr},
    {"lblSpeed", nullptr, kHelpReadingSpeed, nullptr},
    {"btnAbout", QT_TRANSLATE_NOOP("AccessibleNames", "About"), kHelpAbout, nullptr},
    {"lstCollection", QT_TRANSLATE_NOOP("AccessibleNames", "Collection melodies"), kHelpMelodyList,
     nullptr},
    {"btnHelp", QT_TRANSLATE_NOOP("AccessibleNames", "Help"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Opens the help page")},
    {"btnPlayMelody", QT_TRANSLATE_NOOP("AccessibleNames", "Play"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Plays the preview")},
    {"btnStopMelody", QT_TRANSLATE_NOOP("AccessibleNames", "Stop"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Stops the preview")},
    {"btnTempoUp", QT_TRANSLATE_NOOP("AccessibleNames", "Tempo up"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Raises the tempo")},
    {"btnTempoDown", QT_TRANSLATE_NOOP("AccessibleNames", "Tempo down"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Lowers the tempo")},
    {"lblTempo", nullptr, kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Tempo in beats per minute")},
    {"btnStopReading", QT_TRANSLATE_NOOP("AccessibleNames", "Stop reading"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Stops reading the key presses")},
    {"btnPauseReading", QT_TRANSLATE_NOOP("AccessibleNames", "Pause"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Pauses the reading")},
    {"btnResumeReading", QT_TRANSLATE_NOOP("AccessibleNames", "Resume"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Resumes the reading")},
    {"btnMelodyScrollUp", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll melody up"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Scrolls the melody one line up")},
    {"btnMelodyScrollDown", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll melody down"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Scrolls the melody one line down")},
    {"txtMelody", QT_TRANSLATE_NOOP("AccessibleNames", "Melody"), kHelpNone,
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "The melody, one entry per note or rest; in Key Presses mode the keys to press")},
    {"fraMelodyErrors", QT_TRANSLATE_NOOP("AccessibleNames", "Melody error"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "What is wrong with the melody")},
    {"fraMelodyPreview", QT_TRANSLATE_NOOP("AccessibleNames", "Melody Preview"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Generates and plays the melody")},
    {"fraKeyPresses", QT_TRANSLATE_NOOP("AccessibleNames", "Key Presses"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Reads the keys to press on the handset")},
    {"fraButtonsPad", QT_TRANSLATE_NOOP("AccessibleNames", "Buttons Pad"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Types the melody with the mouse")},
    {"fraCollection", QT_TRANSLATE_NOOP("AccessibleNames", "Collection"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "The melodies of the open collection file")},
    {"imgTempo", QT_TRANSLATE_NOOP("AccessibleNames", "Tempo"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Tempo in beats per minute")},
    {"imgTempoText", QT_TRANSLATE_NOOP("AccessibleNames", "Tempo"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Tempo in beats per minute")},
    {"imgSpeed", QT_TRANSLATE_NOOP("AccessibleNames", "Reading speed"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "The speed the keys are read at")},
    {"imgSpeedText", QT_TRANSLATE_NOOP("AccessibleNames", "Reading speed"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "The speed the keys are read at")},
    {"imgReadOnly", QT_TRANSLATE_NOOP("AccessibleNames", "Read-only collection"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "The collection can be read but not changed")},
    {"txtFocus", QT_TRANSLATE_NOOP("AccessibleNames", "Collection melodies"), kHelpMelodyList,
     nullptr},
    {"txtEdit", QT_TRANSLATE_NOOP("AccessibleNames", "Melody name"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Enter keeps the name, Escape cancels")},
    {"btnUpArrow", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll list up"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Shows the melodies above")},
    {"btnDownArrow", QT_TRANSLATE_NOOP("AccessibleNames", "Scroll list down"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "Shows the melodies below")},
    {"txtOpen", QT_TRANSLATE_NOOP("AccessibleNames", "Collection to open"), kHelpNone,
     QT_TRANSLATE_NOOP("AccessibleNames", "A collection file handed over by a second start")},
};

// A pad key's spoken name and what it does.
struct PadText {
  // Compared exactly with the pad button's caption.
  const char* caption;
  // Untranslated source text, passed through Tr when it is applied.
  const char* name;
  const char* description;
};
// Only these captions get a name of their own; every other caption falls to the generic naming in
// NamePadButton.
constexpr PadText kPadTexts[] = {
    {"-", QT_TRANSLATE_NOOP("AccessibleNames", "Rest"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Types a rest")},
    {".", QT_TRANSLATE_NOOP("AccessibleNames", "Dot"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Types a dot")},
    {"#", QT_TRANSLATE_NOOP("AccessibleNames", "Sharp"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Types a sharp")},
    {" ", QT_TRANSLATE_NOOP("AccessibleNames", "Space"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Types a space between entries")},
    {"BS", QT_TRANSLATE_NOOP("AccessibleNames", "Backspace"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Deletes the character before the cursor")},
    {"Del", QT_TRANSLATE_NOOP("AccessibleNames", "Delete"),
     QT_TRANSLATE_NOOP("AccessibleNames", "Deletes the character after the cursor")},
};

// The first entry whose caption matches names the key: caption "BS" gives "Backspace" and "Deletes
// the character before the cursor". Without a match, caption "C" gives name "C" and description
// "Types C".
void NamePadButton(Button& button) {
  const QString caption = button.Caption();
  for (const PadText& text : kPadTexts) {
    // The comparison is case-sensitive, and the table's captions are read as Latin-1.
    if (caption == QLatin1String(text.caption)) {
      button.setAccessibleName(Tr(text.name));
      button.setAccessibleDescription(Tr(text.description));
      // Returns so the generic naming below does not overwrite the matched texts.
      return;
    }
  }
  // The caption itself, untranslated, becomes the name.
  button.setAccessibleName(caption);
  button.setAccessibleDescription(
      Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Types %1")).arg(caption));
}

}  // namespace

// A view of the static table, valid for the whole run and in the same order used for naming.
std::span<const ControlText> ControlTexts() {
  return kControls;
}

void NameControlsForScreenReaders(QWidget& window) {
  for (const ControlText& text : kControls) {
    // findChild searches all descendants by object name, so nested controls are found too. A
    // control this window does not have is skipped, so the table may list more controls than are
    // built.
    auto* control = window.findChild<QWidget*>(QLatin1String(text.control));
    if (control == nullptr) continue;
    // A null name leaves whatever accessible name the widget already has.
    if (text.name != nullptr) control->setAccessibleName(Tr(text.name));
    // A help code takes the help line's caption, converted from std::string. Otherwise the entry's
    // own description is translated.
    control->setAccessibleDescription(
        text.lngHelpIndex != kHelpNone
            ? QString::fromStdString(InstantHelpCaption(text.lngHelpIndex))
            : Tr(text.description));
  }
  // Pad keys are found by numbered object names, btnButtonsPadButton0 up to kPadButtonCount - 1; a
  // missing number is skipped.
  for (int i = 0; i < ButtonsPadPanel::kPadButtonCount; ++i) {
    if (auto* pad = window.findChild<Button*>(QStringLiteral("btnButtonsPadButton%1").arg(i)))
      NamePadButton(*pad);
  }
  // The help line: its text follows the mouse; for the keyboard it tells the shortcuts.
  if (auto* help = window.findChild<QWidget*>(QStringLiteral("lblInstantHelp"))) {
    help->setAccessibleName(Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Help line")));
    // The help line is not in kControls, so it is named here after the table loop.
    help->setAccessibleDescription(KeyboardShortcutsText());
  }
}
