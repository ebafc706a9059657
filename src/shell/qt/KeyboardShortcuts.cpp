/*
 * Makes one QShortcut on the window for each entry of the fixed table, and turns each press into a
 * click of the first of that entry's buttons that can be clicked at that moment. Installing also
 * gives every named button that exists its key text for accessibility. The buttons are looked up
 * by object name again at each press, so a shortcut follows whichever of its two buttons is
 * showing. The same table, in the same order, makes the help tooltip text.
 */
#include "shell/qt/KeyboardShortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>

#include "controls/qt/Accessibility.h"
#include "controls/qt/Button.h"

namespace {

// Ctrl with a letter, digit or arrow, and the function keys: none of them is typed into a
// melody or used by the editor or the list; Delete reaches Remove only while no text box has
// the focus (the list passes it on).
constexpr KeyboardShortcut kShortcuts[] = {
    {"Ctrl+G",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Generate the preview"),
     {"btnPreview", nullptr},
     false},
    {"Ctrl+P",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Play / Stop the preview"),
     {"btnPlayMelody", "btnStopMelody"},
     false},
    {"Ctrl+Up",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tempo or reading speed up"),
     {"btnTempoUp", "btnSpeedUp"},
     true},
    {"Ctrl+Down",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Tempo or reading speed down"),
     {"btnTempoDown", "btnSpeedDown"},
     true},
    {"Ctrl+R",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Read the key presses / Stop reading"),
     {"btnReadKeyPresses", "btnStopReading"},
     false},
    {"Ctrl+Shift+R",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Pause / Resume reading"),
     {"btnPauseReading", "btnResumeReading"},
     false},
    {"Ctrl+1",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Melody Preview mode"),
     {"btnMelodyPreview", nullptr},
     false},
    {"Ctrl+2",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Key Presses mode"),
     {"btnKeyPresses", nullptr},
     false},
    {"Ctrl+3",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Buttons Pad mode"),
     {"btnButtonsPad", nullptr},
     false},
    {"Ctrl+4",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Collection mode"),
     {"btnCollection", nullptr},
     false},
    {"Ctrl+N",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "New collection"),
     {"btnNew", nullptr},
     false},
    {"Ctrl+O",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Open a collection"),
     {"btnOpen", nullptr},
     false},
    {"Ctrl+W",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Close the collection"),
     {"btnClose", nullptr},
     false},
    {"Ctrl+D",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Add the melody to the collection"),
     {"btnAdd", nullptr},
     false},
    {"Ctrl+S",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Update the selected melody"),
     {"btnUpdate", nullptr},
     false},
    {"F2",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Rename the selected melody"),
     {"btnRename", nullptr},
     false},
    {"Delete",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Remove the selected melody (from the list)"),
     {"btnRemove", nullptr},
     false},
    {"Alt+Up",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Move the selected melody up"),
     {"btnItemUp", nullptr},
     true},
    {"Alt+Down",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Move the selected melody down"),
     {"btnItemDown", nullptr},
     true},
    {"F1", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Help page"), {"btnHelp", nullptr}, false},
    {"Shift+F1", QT_TRANSLATE_NOOP("KeyboardShortcuts", "About"), {"btnAbout", nullptr}, false},
    {"Ctrl+M",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Minimise the window"),
     {"btnMinApp", nullptr},
     false},
    {"Ctrl+Q",
     QT_TRANSLATE_NOOP("KeyboardShortcuts", "Close the program"),
     {"btnCloseApp", nullptr},
     false},
};

// Tries the entry's buttons in order and clicks at most one. A null name ends the search, since
// only the second place may be null. Example: for Ctrl+P with btnPlayMelody not clickable and
// btnStopMelody clickable, Stop is clicked. A button that is missing or not clickable is skipped,
// and when none qualifies the press does nothing.
void ClickFirstReachable(QWidget& window, const KeyboardShortcut& shortcut) {
  for (const char* name : shortcut.buttons) {
    if (name == nullptr) return;
    auto* button = window.findChild<Button*>(QLatin1String(name));
    if (button != nullptr && button->Clickable()) {
      button->DoClick();
      return;
    }
  }
}

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const KeyboardShortcut> KeyboardShortcuts() {
  return kShortcuts;
}

void InstallKeyboardShortcuts(QWidget& window) {
  for (const KeyboardShortcut& shortcut : kShortcuts) {
    for (const char* name : shortcut.buttons) {
      // Null names and buttons missing from the window get no accessible key text, but the
      // shortcut below is made anyway.
      if (name == nullptr) continue;
      if (auto* button = window.findChild<Button*>(QLatin1String(name)))
        SetAccessibleShortcut(button, shortcut.keys);
    }
    // Parented to the window, so it is deleted with the window; its object name becomes e.g.
    // "shortcut Ctrl+G".
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), &window);
    key->setObjectName(QStringLiteral("shortcut ") + QString::fromLatin1(shortcut.keys));
    key->setAutoRepeat(shortcut.repeats);
    // The pointer is into the static table, which outlives every shortcut; the window as context
    // drops the connection when the window goes.
    const KeyboardShortcut* entry = &shortcut;
    QObject::connect(key, &QShortcut::activated, &window,
                     [&window, entry] { ClickFirstReachable(window, *entry); });
  }
}

QString KeyboardShortcutsText() {
  QStringList lines{QCoreApplication::translate("KeyboardShortcuts", "Keyboard shortcuts:")};
  for (const KeyboardShortcut& shortcut : kShortcuts) {
    // Each line is the key in the platform's native notation, two spaces, then the action
    // translated now in the "KeyboardShortcuts" context that the QT_TRANSLATE_NOOP marks use.
    lines << QKeySequence(QString::fromLatin1(shortcut.keys)).toString(QKeySequence::NativeText) +
                 QStringLiteral("  ") +
                 QCoreApplication::translate("KeyboardShortcuts", shortcut.action);
  }
  // The translated heading comes first, then one line for each entry.
  return lines.join('\n');
}
