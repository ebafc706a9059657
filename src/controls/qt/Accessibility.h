// What screen readers see of the skinned controls. A Button is a push button whose state is its
// own Enabled property, its lock and its latch, and whose press action does what a click does,
// only while the button can be clicked. A latching Button (the mode buttons, which come in pairs
// of which one is down) is a radio button, checkable, checked while it is down. A widget marked
// as an alert (MarkAsAlert) is presented as one, so that a screen reader speaks it when it shows.
// A helper widget marked with HideFromScreenReaders is left out of its parent's children.
//
// Installed once at start-up (the program's main, the Qt tests' main); nothing starts until an
// assistive technology asks.
#pragma once

class QWidget;

// Tells Qt how to present the skinned controls; a second call does nothing.
void InstallControlAccessibility();

void MarkAsAlert(QWidget* widget);

// Leaves a helper widget (a hidden or off-screen text box that only serves the program) out of
// the tree screen readers see. It keeps no text role: should it hold the keyboard focus, it is
// presented as the list item its accessible name tells.
void HideFromScreenReaders(QWidget* widget);

// The key that clicks the button from the keyboard, offered to screen readers with its press
// action ("Ctrl+G").
void SetAccessibleShortcut(QWidget* button, const char* keys);
