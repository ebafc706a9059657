// The keyboard's way to the main window's buttons. Each shortcut clicks the first of its buttons
// that the user could click now: shown on top in the window (not hidden, not covered by another
// panel) and enabled. It does exactly what that click does, and nothing when no button of it can
// be clicked. A text box that uses a key itself (the editor's Space, Delete, Home, End, the
// arrows) keeps it: Qt offers every key to the focused text box before the shortcuts.
#pragma once

#include <QString>
#include <array>
#include <span>

class QWidget;

struct KeyboardShortcut {
  const char* keys;    // QKeySequence's portable text: "Ctrl+G"
  const char* action;  // what it does, as the help page and the help line's tooltip say it
  std::array<const char*, 2> buttons;  // object names; the second may be null
  bool repeats;  // held down it goes on clicking, as a held tempo or arrow button does
};

// The shortcuts, in the order the help line's tooltip lists them.
std::span<const KeyboardShortcut> KeyboardShortcuts();

// Makes the shortcuts of the window (its buttons found by object name).
void InstallKeyboardShortcuts(QWidget& window);

// The text of the help line's tooltip: one shortcut a line.
QString KeyboardShortcutsText();
