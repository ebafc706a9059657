#include "notation/qt/MelodyEditorActions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QUrl>

#include "notation/MelodyEntries.h"
#include "notation/Rtttl.h"
#include "notation/qt/MelodyEditorPanel.h"
#include "shared/MessageBox.h"

namespace {

std::string PasteTitle() {
  return QCoreApplication::translate("MelodyEditorActions", "Paste RTTTL").toStdString();
}

}  // namespace

MelodyEditorActions::MelodyEditorActions(MelodyEditorPanel& editor, EditorWindowHooks hooks)
    : QObject(&editor), editor_(editor), hooks_(std::move(hooks)) {
  setObjectName("MelodyEditorActions");
  actPasteRtttl = new QAction(tr("Paste RTTTL"), this);
  actPasteRtttl->setObjectName("actPasteRtttl");
  actCopyAsRtttl = new QAction(tr("Copy as RTTTL"), this);
  actCopyAsRtttl->setObjectName("actCopyAsRtttl");
  actSavePreviewAs = new QAction(tr("Save Preview As\u2026"), this);
  actSavePreviewAs->setObjectName("actSavePreviewAs");
  connect(actPasteRtttl, &QAction::triggered, this, [this] { PasteRtttlFromClipboard(); });
  connect(actCopyAsRtttl, &QAction::triggered, this, [this] { CopyAsRtttl(); });
  connect(actSavePreviewAs, &QAction::triggered, this, [this] { SavePreviewAs(); });

  TuneFileActions::Editor tuneEditor;
  static_cast<EditorWindowHooks&>(tuneEditor) = hooks_;
  tuneEditor.txtMelody = &editor_.TextBox();
  tuneEditor.checkMelody = [this] { return editor_.CheckEditorMelody(); };
  tuneFiles = new TuneFileActions(editor_.TextBox().window(), std::move(tuneEditor));

  QPlainTextEdit* text = &editor_.TextBox();
  text->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(text, &QWidget::customContextMenuRequested, this, [this, text](const QPoint& pos) {
    QMenu* menu = CreateMenu(pos);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(text->viewport()->mapToGlobal(pos));
  });
  text->viewport()->installEventFilter(this);
}

// While the editor shows the key presses or a preview plays, the melody cannot change.
bool MelodyEditorActions::Editable() const {
  return !editor_.TextBox().isReadOnly();
}

QMenu* MelodyEditorActions::CreateMenu(const QPoint& pos) {
  QMenu* menu = editor_.TextBox().createStandardContextMenu(pos);
  menu->setObjectName("mnuMelody");
  const bool editable = Editable();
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

bool MelodyEditorActions::PasteRtttl(const QString& strRtttl) {
  if (!Editable()) return false;
  RtttlImport tune = ImportRtttl(strRtttl.toStdString());
  if (!tune.ok) {
    const RtttlImport first = ImportRtttl(TuneFileActions::FirstTune(strRtttl.toStdString()));
    if (!first.ok) {
      ShowMessage(MessageIcon::Error, PasteTitle(), tune.error);
      return false;
    }
    tune = first;
  }
  // One undoable edit, which the editor's change handling counts as the user's.
  QTextCursor cursor(editor_.TextBox().document());
  cursor.select(QTextCursor::Document);
  cursor.insertText(QString::fromStdString(tune.melody));
  hooks_.showTempo(tune.tempo);
  if (!tune.report.empty())
    ShowMessage(MessageIcon::Information, PasteTitle(), TuneFileActions::ReportText(tune.report));
  return true;
}

void MelodyEditorActions::PasteRtttlFromClipboard() {
  PasteRtttl(QGuiApplication::clipboard()->text());
}

bool MelodyEditorActions::CopyAsRtttl() {
  if (!Editable() || !editor_.CheckEditorMelody()) return false;
  std::vector<std::string> entries = CheckedEntries();
  const std::string rtttl = ExportRtttl(hooks_.melodyName(), hooks_.tempo(), entries);
  QGuiApplication::clipboard()->setText(QString::fromStdString(rtttl));
  return true;
}

bool MelodyEditorActions::SavePreviewAs() {
  if (!Editable() || !editor_.CheckEditorMelody()) return false;
  QString path =
      hooks_.askSavePath(tr("Save Preview As"),
                         QCoreApplication::translate("TuneFileActions", "Wave Sound (*.wav)") +
                             QStringLiteral("|*.wav"),
                         QStringLiteral("melody.wav"));
  if (path.isEmpty()) return false;
  // A name typed without an extension is a wave file all the same.
  if (QFileInfo(path).suffix().isEmpty()) path += ".wav";
  return hooks_.savePreview(path);
}

// The one local file of a drag when Import Tune reads it; empty for anything else.
QString MelodyEditorActions::DroppedTuneFile(const QEvent* event) const {
  const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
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
bool MelodyEditorActions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_.TextBox().viewport()) return false;
  if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
      event->type() != QEvent::Drop) {
    return false;
  }
  auto* drop = static_cast<QDropEvent*>(event);
  if (drop->mimeData() != nullptr && !drop->mimeData()->hasUrls()) return false;
  const QString path = DroppedTuneFile(event);
  if (path.isEmpty() || !Editable()) {
    drop->ignore();
    return true;
  }
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (event->type() == QEvent::Drop) tuneFiles->ImportTuneFile(path);
  return true;
}
