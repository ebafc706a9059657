#include "shell/qt/RtttlEditorActions.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextCursor>
#include <QUrl>

#include "collections/qt/CollectionPanel.h"
#include "collections/qt/CommonDialog.h"
#include "notation/Melody_Entries.h"
#include "notation/Rtttl.h"
#include "notation/Tones_And_Lengths.h"
#include "notation/qt/MelodyEditorPanel.h"
#include "notation/qt/PlainTextBox.h"
#include "preview/Preview_File.h"
#include "preview/qt/PreviewPanel.h"
#include "shared/Data_Paths.h"
#include "shared/MessageBox.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

constexpr qint64 kLargestRtttlFile = 64 * 1024;
const char* const kPasteTitle = "Paste RTTTL";

// The first line that is not blank, for a text holding several tunes.
QString FirstTune(const QString& text) {
  for (const QString& line : text.split('\n')) {
    if (!line.trimmed().isEmpty()) return line;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  return text;
}

}  // namespace

RtttlEditorActions::RtttlEditorActions(frmMainGraphics& window)
    : QObject(&window), window_(window) {
  setObjectName("RtttlEditorActions");
  actPasteRtttl = new QAction(kPasteTitle, this);
  actPasteRtttl->setObjectName("actPasteRtttl");
  actCopyAsRtttl = new QAction("Copy as RTTTL", this);
  actCopyAsRtttl->setObjectName("actCopyAsRtttl");
  actSavePreviewAs = new QAction(QString::fromUtf8("Save Preview As\u2026"), this);
  actSavePreviewAs->setObjectName("actSavePreviewAs");
  connect(actPasteRtttl, &QAction::triggered, this, [this] { PasteRtttlFromClipboard(); });
  connect(actCopyAsRtttl, &QAction::triggered, this, [this] { CopyAsRtttl(); });
  connect(actSavePreviewAs, &QAction::triggered, this, [this] { SavePreviewAs(); });

  QPlainTextEdit* editor = &window_.Editor().TextBox();
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& pos) {
    QMenu* menu = CreateMenu(pos);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(editor->viewport()->mapToGlobal(pos));
  });
  editor->viewport()->installEventFilter(this);
}

QMenu* RtttlEditorActions::CreateMenu(const QPoint& pos) {
  QMenu* menu = window_.Editor().TextBox().createStandardContextMenu(pos);
  menu->setObjectName("mnuMelody");
  // While the editor shows the key presses or a preview plays, the melody cannot change.
  const bool editable = !window_.Editor().TextBox().isReadOnly();
  actPasteRtttl->setEnabled(editable);
  actCopyAsRtttl->setEnabled(editable);
  actSavePreviewAs->setEnabled(editable);
  menu->addSeparator();
  menu->addAction(actPasteRtttl);
  menu->addAction(actCopyAsRtttl);
  menu->addAction(actSavePreviewAs);
  return menu;
}

bool RtttlEditorActions::PasteRtttl(const QString& strRtttl) {
  if (window_.Editor().TextBox().isReadOnly()) return false;
  RtttlImport tune = ImportRtttl(strRtttl.toStdString());
  if (!tune.ok) {
    const RtttlImport first = ImportRtttl(FirstTune(strRtttl).toStdString());
    if (!first.ok) {
      ShowMessage(MessageIcon::Error, kPasteTitle, tune.error);
      return false;
    }
    tune = first;
  }
  // One undoable edit, which the editor's change handling counts as the user's.
  QTextCursor cursor(window_.Editor().TextBox().document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(QString::fromStdString(tune.melody));
  window_.Preview().ShowTempo(tune.tempo);
  if (!tune.report.empty()) ShowMessage(MessageIcon::Information, kPasteTitle, Joined(tune.report));
  return true;
}

void RtttlEditorActions::PasteRtttlFromClipboard() {
  PasteRtttl(QGuiApplication::clipboard()->text());
}

bool RtttlEditorActions::CopyAsRtttl() {
  if (window_.Editor().TextBox().isReadOnly() || !window_.Editor().CheckEditorMelody())
    return false;
  std::vector<std::string> entries(gstrEntries.begin() + 1,
                                   gstrEntries.begin() + 1 + gbytEntriesCount);
  const std::string rtttl =
      ExportRtttl(window_.Collection().LoadedMelodyName(), window_.Preview().ShownTempo(), entries);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(rtttl.c_str()));
  return true;
}

bool RtttlEditorActions::SavePreviewAs() {
  if (window_.Editor().TextBox().isReadOnly() || !window_.Editor().CheckEditorMelody())
    return false;
  CommonDialog dialog(&window_);
  dialog.DialogTitle = "Save Preview As";
  dialog.Filter = "Wave Sound (*.wav)|*.wav";
  dialog.DefaultExt = "wav";
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  dialog.InitDir = QDir(documents).exists() ? documents : QDir::homePath();
  dialog.FileName = "melody.wav";
  dialog.Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  if (!dialog.ShowSave()) return false;
  return SavePreviewTo(dialog.FileName);
}

bool RtttlEditorActions::SavePreviewTo(const QString& strPath) {
  PrepareTonesAndLengths();
  // Built beside the chosen file and renamed over it, so a failure leaves no half-built file.
  const QString partial = strPath + ".part";
  const std::string previewPath = gstrMelodyWav;
  gstrMelodyWav = QFile::encodeName(partial).toStdString();
  const bool built = BuildPreviewFile(window_.Preview().ShownTempo());
  gstrMelodyWav = previewPath;
  if (!built) {
    QFile::remove(partial);
    return false;
  }
  QFile::remove(strPath);
  if (!QFile::rename(partial, strPath)) {
    QFile::remove(partial);
    ShowMessage(MessageIcon::Error, "Save Preview As",
                "The preview could not be saved as " + strPath.toStdString() + ".");
    return false;
  }
  return true;
}

QString RtttlEditorActions::DroppedRtttlFile(const QEvent* event) const {
  const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
  return suffix == "rtttl" || suffix == "txt" ? url.toLocalFile() : QString();
}

bool RtttlEditorActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_.Editor().TextBox().viewport()) return false;
  if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
      event->type() != QEvent::Drop) {
    return false;
  }
  const QString path = DroppedRtttlFile(event);
  if (path.isEmpty() || window_.Editor().TextBox().isReadOnly()) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() != QEvent::Drop) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestRtttlFile) {
    ShowMessage(MessageIcon::Error, kPasteTitle,
                file.isOpen() ? path.toStdString() + " is too large to be an RTTTL tune."
                              : path.toStdString() +
                                    " cannot be read: " + file.errorString().toStdString() + ".");
    return true;
  }
  PasteRtttl(QString::fromUtf8(file.readAll()));
  return true;
}
