#include "shell/qt/OpenWithShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "shared/User_Messages.h"

namespace {

bool IsLink(const QString& strDocument) {
  const QUrl url(strDocument);
  // A one-letter scheme would be a drive letter; links have longer schemes (http, mailto...).
  return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

QString LocalPath(const QString& strDocument) {
  if (strDocument.startsWith(QStringLiteral("file:"))) return QUrl(strDocument).toLocalFile();
  return strDocument;
}

}  // namespace

ShellTarget ClassifyShellTarget(const QString& strDocument) {
  if (IsLink(strDocument)) return ShellTarget::Link;
  const QFileInfo info(LocalPath(strDocument));
  if (info.exists()) return ShellTarget::LocalFile;
  if (!info.absoluteDir().exists()) return ShellTarget::FolderNotFound;
  return ShellTarget::FileNotFound;
}

void OpenWithShell(const QString& strDocument, QWidget* /*owner*/) {
  switch (ClassifyShellTarget(strDocument)) {
    case ShellTarget::Link:
      QDesktopServices::openUrl(QUrl(strDocument));
      return;
    case ShellTarget::LocalFile:
      QDesktopServices::openUrl(
          QUrl::fromLocalFile(QFileInfo(LocalPath(strDocument)).absoluteFilePath()));
      return;
    case ShellTarget::FileNotFound:
      MsgFileNotFound(strDocument.toStdString());
      return;
    case ShellTarget::FolderNotFound:
      return;
  }
}
