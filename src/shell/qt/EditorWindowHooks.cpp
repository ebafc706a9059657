/*
 * Builds the main window's hooks for the melody editor as lambdas that capture window, preview and
 * collection by reference, so those objects must outlive the returned hooks. The open and save
 * dialogs both start in the documents folder. Open requires an existing file, and save asks before
 * overwriting and suggests a name.
 */
#include "shell/qt/EditorWindowHooks.h"

#include <QDir>
#include <QStandardPaths>

#include "collections/qt/CollectionPanel.h"
#include "collections/qt/CommonDialog.h"
#include "preview/qt/PreviewPanel.h"

namespace {

// Where the dialogs of the editor's files start: the user's documents, or home without them.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

EditorWindowHooks MakeEditorWindowHooks(QWidget& window, PreviewPanel& preview,
                                        CollectionPanel& collection) {
  EditorWindowHooks hooks;
  hooks.tempo = [&preview] { return int{preview.ShownTempo()}; };
  hooks.showTempo = [&preview](uint8_t bytTempo) { preview.ShowTempo(bytTempo); };
  hooks.melodyName = [&collection] { return collection.LoadedMelodyName(); };
  hooks.savePreview = [&preview](const QString& strPath) { return preview.SavePreviewTo(strPath); };
  hooks.askOpenPath = [&window](const QString& strTitle, const QString& strFilter) {
    CommonDialog dialog(&window);
    dialog.DialogTitle = strTitle;
    dialog.Filter = strFilter;
    dialog.InitDir = DocumentsFolder();
    dialog.Flags = CommonDialog::kFileMustExist | CommonDialog::kHideReadOnly;
    // A cancelled dialog gives an empty string.
    return dialog.ShowOpen() ? dialog.FileName : QString();
  };
  hooks.askSavePath = [&window](const QString& strTitle, const QString& strFilter,
                                const QString& strName) {
    CommonDialog dialog(&window);
    dialog.DialogTitle = strTitle;
    dialog.Filter = strFilter;
    dialog.InitDir = DocumentsFolder();
    // Preset so the save dialog suggests the given name.
    dialog.FileName = strName;
    dialog.Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
    return dialog.ShowSave() ? dialog.FileName : QString();
  };
  return hooks;
}
