// What the running copy does with the requests of a second start: it comes to the front
// (restored when minimised, or its open question or dialog in front), and a poke of "txtOpen" in
// topic "Main" lands in the main window's hidden box txtOpen, whose change handling opens the
// collection.
#pragma once

#include <QString>

class InstanceLink;
class frmMainGraphics;

void ConnectInstanceLink(InstanceLink& link, frmMainGraphics& main);

// Brings the main window to the front, restoring it when minimised; while a modal window (a
// question, a file dialog) is open, that window is brought to the front instead. strToken: the
// desktop's activation token the second start was given, which Wayland asks for.
void ActivateMainWindow(frmMainGraphics& main, const QString& strToken = QString());
