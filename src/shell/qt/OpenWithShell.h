// Opens a document or a link with the desktop's default application. A local document that is
// missing from an existing folder is reported with the "File Not Found" message naming it; every
// other failure passes silently.
#pragma once

#include <QString>

class QWidget;

void OpenWithShell(const QString& strDocument, QWidget* owner);

// How the shell would fare with a document, without opening it.
enum class ShellTarget { Link, LocalFile, FileNotFound, FolderNotFound };
ShellTarget ClassifyShellTarget(const QString& strDocument);
