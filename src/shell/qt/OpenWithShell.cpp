/*
 * Sorts a document string into a link, an existing local file, or a missing file or folder. A
 * link's URL is handed to the desktop unchanged. A plain path or file: URL is made absolute and
 * turned into a file URL first. A desktop refusal is reported with a reason that depends on
 * whether xdg-open is on the PATH.
 */
#include "shell/qt/OpenWithShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "shared/MessageBox.h"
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

// Hands the URL to the desktop; says why when the desktop cannot open it.
void OpenOrReport(const QUrl& url, const QString& strShown) {
  // UrlOpener is read at each call, so a replacement set later takes effect at once.
  if (UrlOpener()(url)) return;
  const char* reason =
      QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
          ? QT_TRANSLATE_NOOP("OpenWithShell",
                              "xdg-open, which opens documents and links on "
                              "this desktop, is not installed.")
          : QT_TRANSLATE_NOOP("OpenWithShell", "The desktop has no program set up to open it.");
  const auto text = [](const char* strText) {
    return QCoreApplication::translate("OpenWithShell", strText);
  };
  ShowMessage(
      MessageIcon::Error,
      text(QT_TRANSLATE_NOOP("OpenWithShell", "Operation Failure")).toStdString(),
      text(QT_TRANSLATE_NOOP("OpenWithShell", "Can not open (%1).")).arg(strShown).toStdString() +
          "\r\n" + text(reason).toStdString());
}

}  // namespace

// The function-local static is made once; the reference lets an assignment replace the opener for
// every later call.
std::function<bool(const QUrl&)>& UrlOpener() {
  static std::function<bool(const QUrl&)> opener = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
  };
  return opener;
}

ShellTarget ClassifyShellTarget(const QString& strDocument) {
  if (IsLink(strDocument)) return ShellTarget::Link;
  const QFileInfo info(LocalPath(strDocument));
  if (info.exists()) return ShellTarget::LocalFile;
  // For a relative path the folder is resolved against the current directory.
  if (!info.absoluteDir().exists()) return ShellTarget::FolderNotFound;
  return ShellTarget::FileNotFound;
}

void OpenWithShell(const QString& strDocument) {
  switch (ClassifyShellTarget(strDocument)) {
    case ShellTarget::Link:
      OpenOrReport(QUrl(strDocument), strDocument);
      return;
    case ShellTarget::LocalFile:
      OpenOrReport(QUrl::fromLocalFile(QFileInfo(LocalPath(strDocument)).absoluteFilePath()),
                   strDocument);
      return;
    case ShellTarget::FileNotFound:
      MsgFileNotFound(strDocument.toStdString());
      return;
    case ShellTarget::FolderNotFound:
      // A missing folder shows no message.
      return;
  }
}
