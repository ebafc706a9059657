// What screen readers see of the skinned controls. A Button is a push button (a toggle button
// when it latches) whose state is its own Enabled property, its lock and its latch, and whose
// press action does what a click does, only while the button can be clicked. A widget marked
// as an alert (MarkAsAlert) is presented as one, so that a screen reader speaks it when it shows.
//
// Installed once at start-up (the program's main, the Qt tests' main); nothing starts until an
// assistive technology asks.
#pragma once

class QWidget;

// Tells Qt how to present the skinned controls; a second call does nothing.
void InstallControlAccessibility();

void MarkAsAlert(QWidget* widget);

// The key that clicks the button from the keyboard, offered to screen readers with its press
// action ("Ctrl+G").
void SetAccessibleShortcut(QWidget* button, const char* keys);
