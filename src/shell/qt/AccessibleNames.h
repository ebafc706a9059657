// The names and descriptions screen readers announce for the main window's controls. A control's
// description is its help-line text; a control without one gets a short description of its own.
#pragma once

#include <cstdint>
#include <span>

class QWidget;

struct ControlText {
  const char* control;      // object name
  const char* name;         // accessible name; null keeps the control's own text as its name
  int32_t lngHelpIndex;     // its help-line code, or kHelpNone when the help line has none for it
  const char* description;  // used when the help line has no text for it
};

// The main window's controls with their help-line codes.
std::span<const ControlText> ControlTexts();

// Gives every control of the main window its accessible name and description.
void NameControlsForScreenReaders(QWidget& window);
