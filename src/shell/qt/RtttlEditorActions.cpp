/*
 * Gives the melody editor its RTTTL and tune file actions: pasting RTTTL from the clipboard,
 * copying the checked melody as RTTTL, saving the preview as a wave file, and importing a tune
 * file dropped on the editor. The constructor builds the three actions and hands TuneFileActions a
 * set of callbacks into the window's editor, preview and collection panels. It also takes over the
 * editor's context menu and the drag events of its viewport. Each entry point first checks that
 * the text box is not read-only, because then its melody cannot change; the menu also disables the
 * actions in that case.
 */
#include "shell/qt/RtttlEditorActions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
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
#include "notation/qt/TuneFileActions.h"
#include "preview/Preview_File.h"
#include "preview/qt/PreviewPanel.h"
#include "shared/Data_Paths.h"
#include "shared/MessageBox.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

// The title is translated at each call, so it follows the language in force when the message
// appears.
std::string PasteTitle() {
  return QCoreApplication::translate("RtttlEditorActions", "Paste RTTTL").toStdString();
}

std::string SavePreviewTitle() {
  return QCoreApplication::translate("RtttlEditorActions", "Save Preview As").toStdString();
}

// Where the dialogs of the editor's files start: the user's documents, or home without them.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A documents location that is configured but missing on disk also falls back to the home
  // folder.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// The window is the QObject parent, so this object and its actions, which are its children, are
// deleted with the window.
RtttlEditorActions::RtttlEditorActions(frmMainGraphics& window)
    : QObject(&window), window_(window) {
  setObjectName("RtttlEditorActions");
  actPasteRtttl = new QAction(tr("Paste RTTTL"), this);
  actPasteRtttl->setObjectName("actPasteRtttl");
  actCopyAsRtttl = new QAction(tr("Copy as RTTTL"), this);
  actCopyAsRtttl->setObjectName("actCopyAsRtttl");
  actSavePreviewAs = new QAction(tr("Save Preview As\u2026"), this);
  actSavePreviewAs->setObjectName("actSavePreviewAs");
  // The lambdas drop the triggered(bool) argument and ignore the handlers' bool results.
  connect(actPasteRtttl, &QAction::triggered, this, [this] { PasteRtttlFromClipboard(); });
  connect(actCopyAsRtttl, &QAction::triggered, this, [this] { CopyAsRtttl(); });
  connect(actSavePreviewAs, &QAction::triggered, this, [this] { SavePreviewAs(); });

  // TuneFileActions reaches the window only through these callbacks: the text box and the melody
  // check come from the editor panel, the tempo from the preview panel, the name from the
  // collection, and the dialogs and the preview save from this object's own methods.
  TuneFileActions::Editor tuneEditor;
  tuneEditor.txtMelody = &window_.Editor().TextBox();
  tuneEditor.tempo = [this] { return int{window_.Preview().ShownTempo()}; };
  tuneEditor.showTempo = [this](uint8_t bytTempo) { window_.Preview().ShowTempo(bytTempo); };
  tuneEditor.checkMelody = [this] { return window_.Editor().CheckEditorMelody(); };
  tuneEditor.melodyName = [this] { return window_.Collection().LoadedMelodyName(); };
  tuneEditor.savePreview = [this](const QString& strPath) { return SavePreviewTo(strPath); };
  tuneEditor.askOpenPath = [this](const QString& strTitle, const QString& strFilter) {
    return AskOpenPath(strTitle, strFilter);
  };
  tuneEditor.askSavePath = [this](const QString& strTitle, const QString& strFilter,
                                  const QString& strName) {
    return AskSavePath(strTitle, strFilter, strName);
  };
  tuneFiles = new TuneFileActions(&window_, std::move(tuneEditor));

  // A new menu is built on each request; customContextMenuRequested reports the point in viewport
  // coordinates, hence the mapping through the viewport, and WA_DeleteOnClose frees each menu once
  // it closes.
  QPlainTextEdit* editor = &window_.Editor().TextBox();
  editor->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& pos) {
    QMenu* menu = CreateMenu(pos);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(editor->viewport()->mapToGlobal(pos));
  });
  // The drag and drop events of a QPlainTextEdit arrive at its viewport, so the filter is placed
  // there and not on the text box.
  editor->viewport()->installEventFilter(this);
}

QMenu* RtttlEditorActions::CreateMenu(const QPoint& pos) {
  // Starts from the text box's standard context menu for the click point and appends the RTTTL and
  // tune file actions after separators.
  QMenu* menu = window_.Editor().TextBox().createStandardContextMenu(pos);
  menu->setObjectName("mnuMelody");
  // While the editor shows the key presses or a preview plays, the melody cannot change.
  const bool editable = !window_.Editor().TextBox().isReadOnly();
  // Enabled states are set anew at each opening, since the editor can become read-only or editable
  // between openings.
  actPasteRtttl->setEnabled(editable);
  actCopyAsRtttl->setEnabled(editable);
  actSavePreviewAs->setEnabled(editable);
  tuneFiles->actImportTune->setEnabled(editable);
  tuneFiles->actExportTune->setEnabled(editable);
  menu->addSeparator();
  menu->addAction(actPasteRtttl);
  menu->addAction(actCopyAsRtttl);
  menu->addAction(actSavePreviewAs);
  menu->addSeparator();
  menu->addAction(tuneFiles->actImportTune);
  menu->addAction(tuneFiles->actExportTune);
  return menu;
}

bool RtttlEditorActions::PasteRtttl(const QString& strRtttl) {
  // Refused without a message while read-only; the result tells whether the melody was replaced.
  if (window_.Editor().TextBox().isReadOnly()) return false;
  RtttlImport tune = ImportRtttl(strRtttl.toStdString());
  if (!tune.ok) {
    // When the whole text fails, the first tune within it is tried; if that fails too, the error
    // shown is the one from the whole text, not from the first tune.
    const RtttlImport first = ImportRtttl(TuneFileActions::FirstTune(strRtttl.toStdString()));
    if (!first.ok) {
      ShowMessage(MessageIcon::Error, PasteTitle(), tune.error);
      return false;
    }
    tune = first;
  }
  // One undoable edit, which the editor's change handling counts as the user's.
  QTextCursor cursor(window_.Editor().TextBox().document());
  // Selecting the whole document and inserting over it replaces the melody in one edit, so a
  // single undo brings back the old melody.
  cursor.select(QTextCursor::Document);
  cursor.insertText(QString::fromStdString(tune.melody));
  // The imported tempo goes to the preview panel, from which CopyAsRtttl and SavePreviewTo read it
  // back through ShownTempo.
  window_.Preview().ShowTempo(tune.tempo);
  // The import's notes are shown after the melody is already in place; the paste still counts as
  // done.
  if (!tune.report.empty())
    ShowMessage(MessageIcon::Information, PasteTitle(), TuneFileActions::ReportText(tune.report));
  return true;
}

void RtttlEditorActions::PasteRtttlFromClipboard() {
  // The result is not needed here: every failure except the read-only case has already shown its
  // message.
  PasteRtttl(QGuiApplication::clipboard()->text());
}

bool RtttlEditorActions::CopyAsRtttl() {
  if (window_.Editor().TextBox().isReadOnly() || !window_.Editor().CheckEditorMelody())
    return false;
  // gstrEntries is read only after CheckEditorMelody has passed, and its entries start at index 1:
  // with gbytEntriesCount 3, the copy holds elements 1, 2 and 3.
  std::vector<std::string> entries(gstrEntries.begin() + 1,
                                   gstrEntries.begin() + 1 + gbytEntriesCount);
  const std::string rtttl =
      ExportRtttl(window_.Collection().LoadedMelodyName(), window_.Preview().ShownTempo(), entries);
  QGuiApplication::clipboard()->setText(QString::fromStdString(rtttl));
  return true;
}

bool RtttlEditorActions::SavePreviewAs() {
  if (window_.Editor().TextBox().isReadOnly() || !window_.Editor().CheckEditorMelody())
    return false;
  CommonDialog dialog(&window_);
  dialog.DialogTitle = QString::fromStdString(SavePreviewTitle());
  // The filter is a description and a pattern joined by '|', the form CommonDialog takes here.
  dialog.Filter = QCoreApplication::translate("TuneFileActions", "Wave Sound (*.wav)") +
                  QStringLiteral("|*.wav");
  dialog.DefaultExt = "wav";
  dialog.InitDir = DocumentsFolder();
  dialog.FileName = "melody.wav";
  // The prompt is the only overwrite question, because SavePreviewTo replaces an existing file
  // without asking.
  dialog.Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  if (!dialog.ShowSave()) return false;
  return SavePreviewTo(dialog.FileName);
}

bool RtttlEditorActions::SavePreviewTo(const QString& strPath) {
  // Runs before the build, on the melody the check above accepted.
  PrepareTonesAndLengths();
  // Built beside the chosen file and renamed over it, so a failure leaves no half-built file.
  const QString partial = strPath + ".part";
  // BuildPreviewFile writes to the path held in gstrMelodyWav, so the global points at the partial
  // file during the build and is restored right after, whether or not the build succeeded; the
  // program's own preview path is left as it was.
  const std::string previewPath = gstrMelodyWav;
  // encodeName gives the path in the local file system's encoding, as the build expects a
  // std::string path.
  gstrMelodyWav = QFile::encodeName(partial).toStdString();
  const bool built = BuildPreviewFile(window_.Preview().ShownTempo());
  gstrMelodyWav = previewPath;
  if (!built) {
    // A failed build leaves no partial file behind; no message is shown from here.
    QFile::remove(partial);
    return false;
  }
  // QFile::rename does not replace an existing file, so the target is removed first. For
  // melody.wav, melody.wav.part is built, melody.wav is removed, and then the part is renamed to
  // melody.wav.
  QFile::remove(strPath);
  if (!QFile::rename(partial, strPath)) {
    QFile::remove(partial);
    ShowMessage(MessageIcon::Error, SavePreviewTitle(),
                tr("The preview could not be saved as %1.").arg(strPath).toStdString());
    return false;
  }
  return true;
}

// AskOpenPath and AskSavePath both return an empty QString when the dialog is cancelled.
QString RtttlEditorActions::AskOpenPath(const QString& strTitle, const QString& strFilter) {
  CommonDialog dialog(&window_);
  dialog.DialogTitle = strTitle;
  dialog.Filter = strFilter;
  dialog.InitDir = DocumentsFolder();
  dialog.Flags = CommonDialog::kFileMustExist | CommonDialog::kHideReadOnly;
  return dialog.ShowOpen() ? dialog.FileName : QString();
}

QString RtttlEditorActions::AskSavePath(const QString& strTitle, const QString& strFilter,
                                        const QString& strName) {
  CommonDialog dialog(&window_);
  dialog.DialogTitle = strTitle;
  dialog.Filter = strFilter;
  dialog.InitDir = DocumentsFolder();
  dialog.FileName = strName;
  dialog.Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  return dialog.ShowSave() ? dialog.FileName : QString();
}

// The one local file of a drag when Import Tune reads it; empty for anything else.
QString RtttlEditorActions::DroppedTuneFile(const QEvent* event) const {
  // DragEnter and DragMove events derive from QDropEvent, like Drop, so the cast holds for the
  // three event types that eventFilter passes in.
  const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
  // Missing mime data, no addresses, or two or more addresses all give an empty result.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile() || !TuneFileActions::IsTuneFile(url.toLocalFile())) return {};
  return url.toLocalFile();
}

// Text (a selection dragged within the editor, or plain text from another program) moves and
// drops as in any text box; the editor itself refuses it while its melody cannot change. Of
// dragged addresses the editor takes only the file Import Tune reads, and only while its melody
// can change; anything else (a collection, another file, a link) is refused as it is dragged, so
// that the pointer shows the refusal and no address lands in the melody.
bool RtttlEditorActions::eventFilter(QObject* watched, QEvent* event) {
  // Events of any object other than the viewport pass on untouched.
  if (watched != window_.Editor().TextBox().viewport()) return false;
  if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
      event->type() != QEvent::Drop) {
    return false;
  }
  auto* drop = static_cast<QDropEvent*>(event);
  // A drag without addresses, such as text, goes on to the text box's own handling; a drag with no
  // mime data at all falls through and is refused below.
  if (drop->mimeData() != nullptr && !drop->mimeData()->hasUrls()) return false;
  const QString path = DroppedTuneFile(event);
  // Refusing on DragEnter and DragMove, and not only on Drop, lets the pointer show the refusal
  // while the drag is still moving.
  if (path.isEmpty() || window_.Editor().TextBox().isReadOnly()) {
    drop->ignore();
    return true;
  }
  // A copy action tells the drag's source to keep its file.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  // Entering and moving only accept the drag; the import happens on the drop alone.
  if (event->type() == QEvent::Drop) tuneFiles->ImportTuneFile(path);
  return true;
}
