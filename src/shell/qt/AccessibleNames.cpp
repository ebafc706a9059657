#include "shell/qt/AccessibleNames.h"

#include <QString>
#include <QWidget>

#include "controls/qt/Button.h"
#include "notation/qt/ButtonsPadPanel.h"
#include "shell/Instant_Help.h"
#include "shell/qt/KeyboardShortcuts.h"

namespace {

constexpr ControlText kControls[] = {
    {"btnCollection", "Collection", kHelpCollection, nullptr},
    {"btnButtonsPad", "Buttons Pad", kHelpButtonsPad, nullptr},
    {"btnMelodyPreview", "Melody Preview", kHelpMelodyPreview, nullptr},
    {"btnKeyPresses", "Key Presses", kHelpKeyPresses, nullptr},
    {"btnNew", "New", kHelpNew, nullptr},
    {"btnOpen", "Open", kHelpOpen, nullptr},
    {"btnClose", "Close", kHelpClose, nullptr},
    {"btnItemUp", "Move up", kHelpItemUp, nullptr},
    {"btnItemDown", "Move down", kHelpItemDown, nullptr},
    {"btnRename", "Rename", kHelpRename, nullptr},
    {"btnRemove", "Remove", kHelpRemove, nullptr},
    {"btnUpdate", "Update", kHelpUpdate, nullptr},
    {"btnAdd", "Add", kHelpAdd, nullptr},
    {"btnPreview", "Generate", kHelpPreview, nullptr},
    {"btnCloseApp", "Close program", kHelpCloseApp, nullptr},
    {"btnMinApp", "Minimise", kHelpMinApp, nullptr},
    {"btnReadKeyPresses", "Read", kHelpReadKeyPresses, nullptr},
    {"btnSpeedUp", "Speed up", kHelpReadingSpeed, nullptr},
    {"btnSpeedDown", "Speed down", kHelpReadingSpeed, nullptr},
    {"lblSpeed", nullptr, kHelpReadingSpeed, nullptr},
    {"btnAbout", "About", kHelpAbout, nullptr},
    {"lstCollection", "Collection melodies", kHelpMelodyList, nullptr},
    {"btnHelp", "Help", kHelpNone, "Opens the help page"},
    {"btnPlayMelody", "Play", kHelpNone, "Plays the preview"},
    {"btnStopMelody", "Stop", kHelpNone, "Stops the preview"},
    {"btnTempoUp", "Tempo up", kHelpNone, "Raises the tempo"},
    {"btnTempoDown", "Tempo down", kHelpNone, "Lowers the tempo"},
    {"lblTempo", nullptr, kHelpNone, "Tempo in beats per minute"},
    {"btnStopReading", "Stop reading", kHelpNone, "Stops reading the key presses"},
    {"btnPauseReading", "Pause", kHelpNone, "Pauses the reading"},
    {"btnResumeReading", "Resume", kHelpNone, "Resumes the reading"},
    {"btnMelodyScrollUp", "Scroll melody up", kHelpNone, "Scrolls the melody one line up"},
    {"btnMelodyScrollDown", "Scroll melody down", kHelpNone, "Scrolls the melody one line down"},
    {"txtMelody", "Melody", kHelpNone,
     "The melody, one entry per note or rest; in Key Presses mode the keys to press"},
    {"fraMelodyErrors", "Melody error", kHelpNone, "What is wrong with the melody"},
    {"fraMelodyPreview", "Melody Preview", kHelpNone, "Generates and plays the melody"},
    {"fraKeyPresses", "Key Presses", kHelpNone, "Reads the keys to press on the handset"},
    {"fraButtonsPad", "Buttons Pad", kHelpNone, "Types the melody with the mouse"},
    {"fraCollection", "Collection", kHelpNone, "The melodies of the open collection file"},
    {"imgTempo", "Tempo", kHelpNone, "Tempo in beats per minute"},
    {"imgTempoText", "Tempo", kHelpNone, "Tempo in beats per minute"},
    {"imgSpeed", "Reading speed", kHelpNone, "The speed the keys are read at"},
    {"imgSpeedText", "Reading speed", kHelpNone, "The speed the keys are read at"},
    {"imgReadOnly", "Read-only collection", kHelpNone,
     "The collection can be read but not changed"},
    {"txtFocus", "Collection melodies", kHelpMelodyList, nullptr},
    {"txtEdit", "Melody name", kHelpNone, "Enter keeps the name, Escape cancels"},
    {"btnUpArrow", "Scroll list up", kHelpNone, "Shows the melodies above"},
    {"btnDownArrow", "Scroll list down", kHelpNone, "Shows the melodies below"},
    {"txtOpen", "Collection to open", kHelpNone, "A collection file handed over by a second start"},
};

// A pad key's spoken name and what it does.
struct PadText {
  const char* caption;
  const char* name;
  const char* description;
};
constexpr PadText kPadTexts[] = {
    {"-", "Rest", "Types a rest"},
    {".", "Dot", "Types a dot"},
    {"#", "Sharp", "Types a sharp"},
    {" ", "Space", "Types a space between entries"},
    {"BS", "Backspace", "Deletes the character before the cursor"},
    {"Del", "Delete", "Deletes the character after the cursor"},
};

void NamePadButton(Button& button) {
  const QString caption = button.Caption();
  for (const PadText& text : kPadTexts) {
    if (caption == QLatin1String(text.caption)) {
      button.setAccessibleName(QString::fromLatin1(text.name));
      button.setAccessibleDescription(QString::fromLatin1(text.description));
      return;
    }
  }
  button.setAccessibleName(caption);
  button.setAccessibleDescription(QStringLiteral("Types %1").arg(caption));
}

}  // namespace

std::span<const ControlText> ControlTexts() {
  return kControls;
}

void NameControlsForScreenReaders(QWidget& window) {
  for (const ControlText& text : kControls) {
    auto* control = window.findChild<QWidget*>(QLatin1String(text.control));
    if (control == nullptr) continue;
    if (text.name != nullptr) control->setAccessibleName(QString::fromLatin1(text.name));
    const std::string_view help = InstantHelpText(text.lngHelpIndex);
    control->setAccessibleDescription(
        text.lngHelpIndex != kHelpNone
            ? QString::fromLatin1(help.data(), static_cast<qsizetype>(help.size()))
            : QString::fromLatin1(text.description));
  }
  for (int i = 0; i < ButtonsPadPanel::kPadButtonCount; ++i) {
    if (auto* pad = window.findChild<Button*>(QStringLiteral("btnButtonsPadButton%1").arg(i)))
      NamePadButton(*pad);
  }
  // The help line: its text follows the mouse; for the keyboard it tells the shortcuts.
  if (auto* help = window.findChild<QWidget*>(QStringLiteral("lblInstantHelp"))) {
    help->setAccessibleName(QStringLiteral("Help line"));
    help->setAccessibleDescription(KeyboardShortcutsText());
  }
}
