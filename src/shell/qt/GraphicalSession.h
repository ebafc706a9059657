// The start of the Qt application, with a plain answer when there is nothing to show windows on.
#pragma once

#include <QApplication>
#include <memory>

// Creates the application. Without a graphical session (no display named, or none that
// answers), Qt gives up with an abort and a hint to reinstall; instead this says so in one line
// (kNeedsGraphicalSession) on standard error and ends the program with status 1. Qt's messages
// from the start are held back meanwhile and passed on once the application stands.
std::unique_ptr<QApplication> StartGraphicalApplication(int& argc, char** argv);
