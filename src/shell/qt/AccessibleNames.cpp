#include "shell/qt/AccessibleNames.h"

#include <QString>
#include <QWidget>

#include "controls/qt/Button.h"
#include "notation/qt/ButtonsPadPanel.h"
#include "shell/Instant_Help.h"
#include "shell/qt/KeyboardShortcuts.h"

namespace {

constexpr ControlText kControls[] = {
    {"btnCollection", "Collection", 0, nullptr},
    {"btnButtonsPad", "Buttons Pad", 1, nullptr},
    {"btnMelodyPreview", "Melody Preview", 2, nullptr},
    {"btnKeyPresses", "Key Presses", 3, nullptr},
    {"btnNew", "New", 4, nullptr},
    {"btnOpen", "Open", 5, nullptr},
    {"btnClose", "Close", 6, nullptr},
    {"btnItemUp", "Move up", 7, nullptr},
    {"btnItemDown", "Move down", 8, nullptr},
    {"btnRename", "Rename", 9, nullptr},
    {"btnRemove", "Remove", 10, nullptr},
    {"btnUpdate", "Update", 11, nullptr},
    {"btnAdd", "Add", 12, nullptr},
    {"btnPreview", "Generate", 13, nullptr},
    {"btnCloseApp", "Close program", 15, nullptr},
    {"btnMinApp", "Minimise", 16, nullptr},
    {"btnReadKeyPresses", "Read", 17, nullptr},
    {"btnSpeedUp", "Speed up", 18, nullptr},
    {"btnSpeedDown", "Speed down", 18, nullptr},
    {"lblSpeed", nullptr, 18, nullptr},
    {"btnAbout", "About", 20, nullptr},
    {"lstCollection", "Collection melodies", 19, nullptr},
    {"btnHelp", "Help", -1, "Opens the help page"},
    {"btnPlayMelody", "Play", -1, "Plays the preview"},
    {"btnStopMelody", "Stop", -1, "Stops the preview"},
    {"btnTempoUp", "Tempo up", -1, "Raises the tempo"},
    {"btnTempoDown", "Tempo down", -1, "Lowers the tempo"},
    {"lblTempo", nullptr, -1, "Tempo in beats per minute"},
    {"btnStopReading", "Stop reading", -1, "Stops reading the key presses"},
    {"btnPauseReading", "Pause", -1, "Pauses the reading"},
    {"btnResumeReading", "Resume", -1, "Resumes the reading"},
    {"btnMelodyScrollUp", "Scroll melody up", -1, "Scrolls the melody one line up"},
    {"btnMelodyScrollDown", "Scroll melody down", -1, "Scrolls the melody one line down"},
    {"txtMelody", "Melody", -1,
     "The melody, one entry per note or rest; in Key Presses mode the keys to press"},
    {"fraMelodyErrors", "Melody error", -1, "What is wrong with the melody"},
    {"fraMelodyPreview", "Melody Preview", -1, "Generates and plays the melody"},
    {"fraKeyPresses", "Key Presses", -1, "Reads the keys to press on the handset"},
    {"fraButtonsPad", "Buttons Pad", -1, "Types the melody with the mouse"},
    {"fraCollection", "Collection", -1, "The melodies of the open collection file"},
    {"imgTempo", "Tempo", -1, "Tempo in beats per minute"},
    {"imgTempoText", "Tempo", -1, "Tempo in beats per minute"},
    {"imgSpeed", "Reading speed", -1, "The speed the keys are read at"},
    {"imgSpeedText", "Reading speed", -1, "The speed the keys are read at"},
    {"imgReadOnly", "Read-only collection", -1, "The collection can be read but not changed"},
    {"txtFocus", "Collection melodies", 19, nullptr},
    {"txtEdit", "Melody name", -1, "Enter keeps the name, Escape cancels"},
    {"btnUpArrow", "Scroll list up", -1, "Shows the melodies above"},
    {"btnDownArrow", "Scroll list down", -1, "Shows the melodies below"},
    {"txtOpen", "Collection to open", -1, "A collection file handed over by a second start"},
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
        text.lngHelpIndex >= 0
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
