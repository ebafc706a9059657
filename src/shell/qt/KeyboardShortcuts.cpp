#include "shell/qt/KeyboardShortcuts.h"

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
    {"Ctrl+G", "Generate the preview", {"btnPreview", nullptr}, false},
    {"Ctrl+P", "Play / Stop the preview", {"btnPlayMelody", "btnStopMelody"}, false},
    {"Ctrl+Up", "Tempo or reading speed up", {"btnTempoUp", "btnSpeedUp"}, true},
    {"Ctrl+Down", "Tempo or reading speed down", {"btnTempoDown", "btnSpeedDown"}, true},
    {"Ctrl+R",
     "Read the key presses / Stop reading",
     {"btnReadKeyPresses", "btnStopReading"},
     false},
    {"Ctrl+Shift+R", "Pause / Resume reading", {"btnPauseReading", "btnResumeReading"}, false},
    {"Ctrl+1", "Melody Preview mode", {"btnMelodyPreview", nullptr}, false},
    {"Ctrl+2", "Key Presses mode", {"btnKeyPresses", nullptr}, false},
    {"Ctrl+3", "Buttons Pad mode", {"btnButtonsPad", nullptr}, false},
    {"Ctrl+4", "Collection mode", {"btnCollection", nullptr}, false},
    {"Ctrl+N", "New collection", {"btnNew", nullptr}, false},
    {"Ctrl+O", "Open a collection", {"btnOpen", nullptr}, false},
    {"Ctrl+W", "Close the collection", {"btnClose", nullptr}, false},
    {"Ctrl+D", "Add the melody to the collection", {"btnAdd", nullptr}, false},
    {"Ctrl+S", "Update the selected melody", {"btnUpdate", nullptr}, false},
    {"F2", "Rename the selected melody", {"btnRename", nullptr}, false},
    {"Delete", "Remove the selected melody (from the list)", {"btnRemove", nullptr}, false},
    {"Alt+Up", "Move the selected melody up", {"btnItemUp", nullptr}, true},
    {"Alt+Down", "Move the selected melody down", {"btnItemDown", nullptr}, true},
    {"F1", "Help page", {"btnHelp", nullptr}, false},
    {"Shift+F1", "About", {"btnAbout", nullptr}, false},
    {"Ctrl+M", "Minimise the window", {"btnMinApp", nullptr}, false},
    {"Ctrl+Q", "Close the program", {"btnCloseApp", nullptr}, false},
};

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

std::span<const KeyboardShortcut> KeyboardShortcuts() {
  return kShortcuts;
}

void InstallKeyboardShortcuts(QWidget& window) {
  for (const KeyboardShortcut& shortcut : kShortcuts) {
    for (const char* name : shortcut.buttons) {
      if (name == nullptr) continue;
      if (auto* button = window.findChild<Button*>(QLatin1String(name)))
        SetAccessibleShortcut(button, shortcut.keys);
    }
    auto* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), &window);
    key->setObjectName(QStringLiteral("shortcut ") + QString::fromLatin1(shortcut.keys));
    key->setAutoRepeat(shortcut.repeats);
    const KeyboardShortcut* entry = &shortcut;
    QObject::connect(key, &QShortcut::activated, &window,
                     [&window, entry] { ClickFirstReachable(window, *entry); });
  }
}

QString KeyboardShortcutsText() {
  QStringList lines{QStringLiteral("Keyboard shortcuts:")};
  for (const KeyboardShortcut& shortcut : kShortcuts) {
    lines << QKeySequence(QString::fromLatin1(shortcut.keys)).toString(QKeySequence::NativeText) +
                 QStringLiteral("  ") + QString::fromLatin1(shortcut.action);
  }
  return lines.join('\n');
}
