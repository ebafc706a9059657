/*
 * Shows the open and save file dialogs, or, when answers were queued with SetNextFileName or
 * SetNextCancel, takes the oldest queued answer instead of showing anything. The dialog's Filter
 * string, made of description and pattern pairs, becomes Qt name filters, and on save the default
 * extension follows the chosen type. A chosen path is stored in FileName, and for Open the
 * read-only choice goes into the kReadOnly bit of Flags; a cancel returns false and leaves both as
 * they were.
 */
#include "collections/qt/CommonDialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QWidget>
#include <deque>

namespace {

// One queued result for a later Show: either a cancel, or a path with its read-only choice.
struct PreloadedAnswer {
  bool blnCancel = false;
  QString strPath;
  bool blnReadOnly = false;
};

// The queue is a single function-local static shared by every CommonDialog, so queued answers are
// taken in order by the next Show calls of any instance.
std::deque<PreloadedAnswer>& Answers() {
  static std::deque<PreloadedAnswer> answers;
  return answers;
}

// The extension of a name filter's first pattern: "mid" for "MIDI (*.mid)", empty for "(*)".
QString FilterExtension(const QString& strNameFilter) {
  // With no '(' open is -1 and the whole string is read. Only the first space-separated pattern
  // counts, so "Songs (*.mid *.txt)" gives "mid", while a pattern with a second '*', such as
  // "*.*", gives an empty extension.
  const qsizetype open = strNameFilter.lastIndexOf('(');
  const QString first = strNameFilter.mid(open + 1).section(')', 0, 0).section(' ', 0, 0);
  if (!first.startsWith("*.") || first.size() < 3 || first.indexOf('*', 1) >= 0) return {};
  return first.mid(2);
}

// The save form follows the chosen type: a name typed without an extension gets the type's (Qt's
// dialog itself swaps the extension of a name that has one). The name offered at first picks the
// type its extension names.
void FollowChosenType(QFileDialog& dialog, const QString& strOffered,
                      const QString& strDefaultExt) {
  const QString offered = QFileInfo(strOffered).suffix();
  for (const QString& filter : dialog.nameFilters()) {
    if (!offered.isEmpty() && FilterExtension(filter).compare(offered, Qt::CaseInsensitive) == 0) {
      dialog.selectNameFilter(filter);
      break;
    }
  }
  auto follow = [&dialog, strDefaultExt](const QString& strNameFilter) {
    const QString extension = FilterExtension(strNameFilter);
    dialog.setDefaultSuffix(extension.isEmpty() ? strDefaultExt : extension);
  };
  // The current type sets the suffix now; the connection then follows each later choice of type.
  follow(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

}  // namespace

CommonDialog::CommonDialog(QWidget* owner) : QObject(owner), owner_(owner) {
  setObjectName("dlgCommonDialog");
}

bool CommonDialog::ShowOpen() {
  return Show(false);
}

bool CommonDialog::ShowSave() {
  return Show(true);
}

bool CommonDialog::Show(bool blnSave) {
  QString chosen;
  bool blnReadOnly = false;
  if (!Answers().empty()) {
    const PreloadedAnswer answer = Answers().front();
    Answers().pop_front();
    if (answer.blnCancel) return false;
    chosen = answer.strPath;
    blnReadOnly = answer.blnReadOnly;
    // A queued save path without an extension gets DefaultExt, just as the dialog would add it:
    // "song" becomes "song.mid" when DefaultExt is "mid".
    if (blnSave && !DefaultExt.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
      chosen += "." + DefaultExt;
    }
  } else {
    QFileDialog dialog(owner_, DialogTitle, InitDir);
    // Qt's own widget dialog is used, and the read-only box below is added to its layout.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(NameFilters(Filter));
    QCheckBox* readOnlyBox = nullptr;
    if (blnSave) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // Overwriting an existing file is confirmed only when kOverwritePrompt is set.
      dialog.setOption(QFileDialog::DontConfirmOverwrite, (Flags & kOverwritePrompt) == 0);
      if (!DefaultExt.isEmpty()) dialog.setDefaultSuffix(DefaultExt);
      FollowChosenType(dialog, FileName, DefaultExt);
    } else {
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode((Flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
      // The box appears only when the layout is a QGridLayout. Without it, the choice reads as not
      // read-only.
      auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
      if ((Flags & kHideReadOnly) == 0 && grid != nullptr) {
        readOnlyBox = new QCheckBox(tr("Open as &read-only"), &dialog);
        readOnlyBox->setObjectName("chkReadOnly");
        readOnlyBox->setChecked((Flags & kReadOnly) != 0);
        // The box goes into a new row under the existing ones and spans every column.
        grid->addWidget(readOnlyBox, grid->rowCount(), 0, 1, grid->columnCount());
      }
    }
    if (!FileName.isEmpty()) dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    chosen = dialog.selectedFiles().constFirst();
    blnReadOnly = readOnlyBox != nullptr && readOnlyBox->isChecked();
  }
  FileName = chosen;
  // Only the kReadOnly bit changes; all other bits stay. A save leaves Flags untouched.
  if (!blnSave) Flags = blnReadOnly ? (Flags | kReadOnly) : (Flags & ~kReadOnly);
  return true;
}

void CommonDialog::SetNextFileName(const QString& path, bool blnReadOnly) {
  Answers().push_back({false, path, blnReadOnly});
}

void CommonDialog::SetNextCancel() {
  Answers().push_back({true, {}, false});
}

void CommonDialog::ResetAnswers() {
  Answers().clear();
}

int CommonDialog::PendingAnswers() {
  return static_cast<int>(Answers().size());
}

QStringList CommonDialog::NameFilters(const QString& strFilter) {
  QStringList filters;
  const QStringList parts = strFilter.split('|');
  // Parts are read in pairs and a trailing unpaired part is ignored, so "MIDI|*.mid;*.midi" yields
  // "MIDI (*.mid *.midi)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // A description that already names its patterns in parentheses is used as it is.
    if (description.contains("(" + patterns + ")")) {
      filters << description;
    } else {
      filters << description + " (" + patterns + ")";
    }
  }
  // An empty filter string, or one without a full pair, still leaves one filter that shows every
  // file.
  if (filters.isEmpty()) filters << tr("All files (*)");
  return filters;
}
