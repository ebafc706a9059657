// Opens a document or a link with the desktop's default application. A local document that is
// missing from an existing folder is reported with the "File Not Found" message naming it; a
// document or link the desktop cannot open (no program for it, no xdg-open) with "Can not open"
// and the reason. A document in a missing folder passes silently.
#pragma once

#include <QString>
#include <functional>

class QUrl;

void OpenWithShell(const QString& strDocument);

// What hands a URL to the desktop (QDesktopServices::openUrl); true when it was taken. Tests put
// a stand-in here.
std::function<bool(const QUrl&)>& UrlOpener();

// How the shell would fare with a document, without opening it.
enum class ShellTarget { Link, LocalFile, FileNotFound, FolderNotFound };
ShellTarget ClassifyShellTarget(const QString& strDocument);
