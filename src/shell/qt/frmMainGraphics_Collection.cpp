// The lower panel's Collection mode: the collection list and the New, Open, Close, Add, Update,
// Rename, Remove, Up and Down commands, the hand-off box txtOpen and the command line.
//
// Every edit goes straight into the open collection file. When the file refuses an edit, the
// user is told which file and why, the list is brought back in step with the file, and the
// melody in the editor is kept with its changes marked as not stored.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections/CollectionFileError.h"
#include "collections/ICollectionList.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/qt/CommonDialog.h"
#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/Melody_Entries.h"
#include "notation/qt/PlainTextBox.h"
#include "shared/CommandLine.h"
#include "shared/Latin1_Text.h"
#include "shared/MessageBox.h"
#include "shared/User_Messages.h"
#include "shell/Instant_Help.h"
#include "shell/qt/ConfirmationWindows.h"
#include "shell/qt/ShowInstantHelp.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

// The List control as the collection unit fills it.
class ListFiller : public ICollectionList {
 public:
  explicit ListFiller(List& list) : list_(list) {}
  void AddItem(const std::string& strItem) override {
    list_.AddItem(QString::fromStdString(strItem));
  }
  void PositionToListTop() override { list_.PositionToListTop(); }

 private:
  List& list_;
};

// Collects the names as the list would show them.
class NameCollector : public ICollectionList {
 public:
  std::vector<std::string> names;
  void AddItem(const std::string& strItem) override { names.push_back(strItem); }
  void PositionToListTop() override {}
};

std::string PathText(const QString& path) {
  return path.toStdString();
}

std::string Sentence(std::string strCause) {
  if (strCause.empty()) return "The file could not be used.";
  strCause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(strCause[0])));
  if (strCause.back() != '.') strCause += '.';
  return strCause;
}

// "Can not <action> (<path>)." and the cause on a line of its own, in the program's style.
void ReportFileFailure(const std::string& strAction, const std::string& strPath,
                       const std::string& strCause) {
  ShowMessage(MessageIcon::Error, "File Error",
              "Can not " + strAction + " (" + strPath + ").\r\n" + Sentence(strCause));
}

void ReportFileFailure(const std::string& strAction, const CollectionFileError& error) {
  ReportFileFailure(strAction, error.Path(), error.Cause());
}

// A name as the list shows it after the collection is opened again: cut to the 48 characters
// the file keeps and without the spaces around it.
QString StoredName(const QString& strName) {
  std::string latin1 = Utf8ToLatin1(strName.toStdString()).substr(0, 48);
  const auto first = latin1.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  latin1 = latin1.substr(first, latin1.find_last_not_of(' ') - first + 1);
  return QString::fromStdString(Latin1ToUtf8(latin1));
}

bool EndsWithMcf(const QString& strPath) {
  return strPath.endsWith(QStringLiteral("mcf"), Qt::CaseInsensitive);
}

}  // namespace

void frmMainGraphics::WireCollectionHandlers() {
  connect(lstCollection, &List::Click, this, &frmMainGraphics::lstCollection_Click);
  connect(lstCollection, &List::DblClick, this, &frmMainGraphics::lstCollection_DblClick);
  connect(lstCollection, &List::KeyPress, this, &frmMainGraphics::lstCollection_KeyPress);
  connect(lstCollection, &List::MouseMove, this, &frmMainGraphics::lstCollection_MouseMove);
  connect(lstCollection, &List::EditComplete, this, &frmMainGraphics::lstCollection_EditComplete);
  connect(lstCollection, &List::OLEDragDrop, this,
          [this](const QMimeData* Data) { lstCollection_OLEDragDrop(Data); });
  connect(btnNew, &Button::Click, this, &frmMainGraphics::btnNew_Click);
  connect(btnOpen, &Button::Click, this, &frmMainGraphics::btnOpen_Click);
  connect(btnClose, &Button::Click, this, &frmMainGraphics::btnClose_Click);
  connect(btnAdd, &Button::Click, this, &frmMainGraphics::btnAdd_Click);
  connect(btnUpdate, &Button::Click, this, &frmMainGraphics::btnUpdate_Click);
  connect(btnRename, &Button::Click, this, &frmMainGraphics::btnRename_Click);
  connect(btnRemove, &Button::Click, this, &frmMainGraphics::btnRemove_Click);
  connect(btnItemUp, &Button::Click, this, &frmMainGraphics::btnItemUp_Click);
  connect(btnItemDown, &Button::Click, this, &frmMainGraphics::btnItemDown_Click);
  connect(txtOpen, &QLineEdit::textChanged, this, &frmMainGraphics::txtOpen_Change);
}

// ---- Helpers of the panel ----------------------------------------------------------------------

// A name edit still open in the list ends without storing the typed name: the row keeps the name
// the file holds.
void frmMainGraphics::EndNameEdit() {
  QLineEdit* edit = lstCollection->EditBox();
  if (edit && !edit->isHidden()) {
    edit->hide();
    edit->setEnabled(false);
    lstCollection->SetFocus();
  }
  blnNamingNewItem = false;
}

// Close: the command, and the first step of New, Open, a drop and the hand-off. False when the
// user keeps the unstored changes, so that nothing is closed.
bool frmMainGraphics::CloseCollectionPanel() {
  if (blnItemChanged && blnCollectionOpen) {
    if (!ConfirmDiscard()) {
      lstCollection->SetListIndex(intLoadedItem);
      return false;
    }
  }
  EndNameEdit();
  CloseCollection();
  blnItemChanged = false;
  intLoadedItem = -1;
  IntrfcCollectionClosed();
  IntrfcReadOnlyCollection(false);
  blnCollectionOpen = false;
  return true;
}

// After the file refused an edit: the rows show again what the file holds. When the rows
// already agree, the selection and the loaded melody stay as they are.
void frmMainGraphics::ResyncCollectionList() {
  if (!IsCollectionOpen()) {
    CloseCollectionPanel();
    return;
  }
  NameCollector stored;
  try {
    FillCollectionList(stored);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("read", error);
    blnItemChanged = false;  // the editor keeps its text; there is nothing left to store it in
    CloseCollectionPanel();
    return;
  }
  bool same = static_cast<int>(stored.names.size()) == lstCollection->ListCount();
  for (int i = 0; same && i < lstCollection->ListCount(); ++i) {
    same = lstCollection->GetList(i).toStdString() == stored.names[static_cast<size_t>(i)];
  }
  if (same) return;
  EndNameEdit();
  lstCollection->Clear();
  for (const std::string& name : stored.names) lstCollection->AddItem(QString::fromStdString(name));
  lstCollection->PositionToListTop();
  intLoadedItem = -1;
  for (Button* button : {btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->SetEnabled(false);
  }
}

// The selected row's name opens for editing in place; Rename and Remove wait until it ends.
void frmMainGraphics::StartNameEdit() {
  lstCollection->EditItem();
  blnNamingNewItem = true;
  btnRename->SetEnabled(false);
  btnRemove->SetEnabled(false);
}

// The first step of Add and Update: back to preview mode, the editor's melody checked and put in
// its normal form. False when it is not a valid melody (the check has shown why).
bool frmMainGraphics::CheckMelodyToStore() {
  IntrfcPreviewMode();
  blnItemChanged = false;
  const bool blnValid = CheckEditorMelody();
  IntrfcMelodyAddUpdate(false);
  return blnValid;
}

// The file refused the melody: the user is told why, the rows show what the file holds, and the
// melody stays in the editor, marked as changed, so that the user can try again or keep it
// elsewhere.
void frmMainGraphics::MelodyNotStored(const char* strAction, const CollectionFileError& error) {
  ReportFileFailure(strAction, error);
  ResyncCollectionList();
  blnItemChanged = true;
  IntrfcMelodyAddUpdate(true);
}

bool frmMainGraphics::MelodyTextEmpty() const {
  return txtMelody->toPlainText().isEmpty();
}

uint8_t frmMainGraphics::ShownTempo() const {
  bool ok = false;
  const int tempo = lblTempo->text().toInt(&ok);
  if (!ok || tempo < 1 || tempo > 255) return bytTempos[static_cast<size_t>(varTempoIndex)];
  return static_cast<uint8_t>(tempo);
}

// ---- The list -----------------------------------------------------------------------------------

// The help line over the list: its description while it holds items, empty otherwise.
void frmMainGraphics::lstCollection_MouseMove(short /*Button*/, short /*Shift*/, float /*X*/,
                                              float /*Y*/) {
  ShowInstantHelp(lstCollection->ListCount() > 0 ? 19 : kHelpEmpty);
}

// Selecting a melody loads it into the editor with its tempo.
void frmMainGraphics::lstCollection_Click() {
  blnDragging = false;
  IntrfcPreviewMode();
  const int r = lstCollection->ListIndex();
  if (r == intLoadedItem || r < 0) return;
  if (blnItemChanged && !ConfirmDiscard()) {
    lstCollection->SetListIndex(intLoadedItem);
    return;
  }
  StoredMelody melody;
  try {
    melody = ReadMelody(r + 1);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("read", error);
    lstCollection->SetListIndex(intLoadedItem);
    return;
  } catch (const std::out_of_range&) {
    ResyncCollectionList();
    return;
  }
  blnItemChanged = false;
  intLoadedItem = static_cast<int16_t>(r);
  if (btnPlayMelody->isHidden()) btnStopMelody_Click();
  IntrfcMelodyAddUpdate(false);
  btnRename->SetEnabled(true);
  btnRemove->SetEnabled(true);
  btnItemUp->SetEnabled(r > 0);
  btnItemDown->SetEnabled(r < lstCollection->ListCount() - 1);
  blnLoadingMelody = true;
  MelodyBox().SetText(melody.strMelody);
  lblTempo->setText(QString::number(melody.bytTempo));
  for (int i = 1; i <= 16; ++i) {
    if (bytTempos[static_cast<size_t>(i)] == melody.bytTempo) varTempoIndex = i;
  }
  blnLoadingMelody = false;
}

// Double-click: preview and play the melody (its first press has loaded it).
void frmMainGraphics::lstCollection_DblClick() {
  btnPreview_Click();
  btnPlayMelody_Click();
}

void frmMainGraphics::lstCollection_KeyPress(short KeyAscii) {
  if (KeyAscii == 13) lstCollection_DblClick();
}

// A name typed in place was confirmed.
void frmMainGraphics::lstCollection_EditComplete() {
  const int r = lstCollection->ListIndex();
  if (r < 0) return;
  const QString name = StoredName(lstCollection->Text());
  if (name.isEmpty()) {
    // Only blanks: the file would keep a name the list cannot show.
    ShowMessage(MessageIcon::Error, "Melody Name", "You must type a name for the melody.");
    lstCollection->EditItem();
    return;
  }
  try {
    RenameMelody(r + 1, lstCollection->Text().toStdString());
    lstCollection->SetList(r, name);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("rename the melody in", error);
    blnNamingNewItem = false;
    ResyncCollectionList();
    NameCollector stored;
    try {
      FillCollectionList(stored);
      if (r < static_cast<int>(stored.names.size())) {
        lstCollection->SetList(r, QString::fromStdString(stored.names[static_cast<size_t>(r)]));
      }
    } catch (const CollectionFileError&) {
    }
  }
  blnNamingNewItem = false;
  btnRename->SetEnabled(true);
  btnRemove->SetEnabled(true);
}

bool frmMainGraphics::CheckOLEDrop(const QMimeData* Data) {
  const QStringList files = List::DroppedFiles(Data);
  return !files.isEmpty() && EndsWithMcf(files.first());
}

void frmMainGraphics::lstCollection_OLEDragDrop(const QMimeData* Data) {
  if (!CheckOLEDrop(Data)) return;
  // The path is taken now: the dropped data need not outlive a question asked below.
  const QString path = List::DroppedFiles(Data).first();
  if (btnClose->Enabled() && !CloseCollectionPanel()) return;
  OpenCollectionFile(PathText(path), false);
}

// ---- Commands -----------------------------------------------------------------------------------

void frmMainGraphics::btnNew_Click() {
  blnDragging = false;
  if (!CloseCollectionPanel()) return;
  dlgCommonDialog->Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  dlgCommonDialog->DefaultExt = QStringLiteral("mcf");
  if (!dlgCommonDialog->ShowSave()) return;
  const std::string path = PathText(dlgCommonDialog->FileName);
  try {
    CreateCollectionFile(path);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("create", error);
    return;
  }
  blnCollectionOpen = true;
  btnClose->SetEnabled(true);
  btnAdd->SetEnabled(!MelodyTextEmpty());
}

void frmMainGraphics::btnOpen_Click() {
  blnDragging = false;
  dlgCommonDialog->Flags = CommonDialog::kFileMustExist;
  dlgCommonDialog->DefaultExt.clear();
  if (!dlgCommonDialog->ShowOpen()) return;
  const QString path = dlgCommonDialog->FileName;
  const bool blnReadOnly = (dlgCommonDialog->Flags & CommonDialog::kReadOnly) != 0;
  if (!CloseCollectionPanel()) return;
  OpenCollectionFile(PathText(path), blnReadOnly);
}

void frmMainGraphics::btnClose_Click() {
  CloseCollectionPanel();
}

void frmMainGraphics::btnAdd_Click() {
  EndNameEdit();
  if (!CheckMelodyToStore()) return;
  try {
    AddMelody(gstrEntries, gbytEntriesCount, "Untitled", ShownTempo());
  } catch (const CollectionFileError& error) {
    MelodyNotStored("add the melody to", error);
    return;
  }
  lstCollection->AddItem(QStringLiteral("Untitled"));
  lstCollection->SetListIndex(lstCollection->ListCount() - 1);
  StartNameEdit();
}

void frmMainGraphics::btnUpdate_Click() {
  const int r = lstCollection->ListIndex();
  if (r < 0) return;
  if (!CheckMelodyToStore()) return;
  try {
    UpdateMelody(r + 1, gstrEntries, gbytEntriesCount, ShownTempo());
  } catch (const CollectionFileError& error) {
    MelodyNotStored("store the melody in", error);
  }
}

void frmMainGraphics::btnRename_Click() {
  if (lstCollection->ListIndex() < 0) return;
  StartNameEdit();
}

void frmMainGraphics::btnRemove_Click() {
  const int r = lstCollection->ListIndex();
  if (r < 0 || blnNamingNewItem) return;
  if (!AskConfirmRemove(this)) return;
  try {
    RemoveMelody(r + 1);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("remove the melody from", error);
    ResyncCollectionList();
    return;
  }
  intLoadedItem = -1;
  lstCollection->RemoveItem(r);
  if (lstCollection->ListCount() == 0) {
    btnRemove->SetEnabled(false);
    btnRename->SetEnabled(false);
    btnUpdate->SetEnabled(false);
    btnAdd->SetEnabled(!MelodyTextEmpty());
  }
}

// Moves the selected melody from row r to row r + step (step -1 up, +1 down).
void frmMainGraphics::MoveSelectedMelody(int step) {
  if (blnNamingNewItem) return;
  const int r = lstCollection->ListIndex();
  const int to = r + step;
  if (r < 0 || to < 0 || to >= lstCollection->ListCount()) return;
  try {
    SwapMelodies(r + 1, to + 1);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("move the melody in", error);
    ResyncCollectionList();
    return;
  }
  const QString moved = lstCollection->Text();
  const QString other = lstCollection->GetList(to);
  lstCollection->SetList(to, moved);
  lstCollection->SetList(r, other);
  lstCollection->SetListIndex(to);
}

void frmMainGraphics::btnItemUp_Click() {
  MoveSelectedMelody(-1);
}

void frmMainGraphics::btnItemDown_Click() {
  MoveSelectedMelody(1);
}

// A second start of the program wrote a path here.
void frmMainGraphics::txtOpen_Change() {
  const QString text = txtOpen->text();
  if (text.isEmpty()) return;
  txtOpen->clear();
  const QString path = QString::fromStdString(StripSurroundingQuotes(text.toStdString()));
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  if (btnClose->Enabled() && !CloseCollectionPanel()) return;
  OpenCollectionFile(PathText(path), false);
  IntrfcCollectionMode();
}

// ---- Public operations
// ----------------------------------------------------------------------------

void frmMainGraphics::OpenCollectionFile(const std::string& strFileName, bool blnReadOnly) {
  bool opened = false;
  try {
    opened = OpenCollection(strFileName, blnReadOnly);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("open", error);
    return;
  }
  if (!opened) {
    MsgCollectionFormatError(strFileName);
    return;
  }
  blnCollectionOpen = true;
  ListFiller filler(*lstCollection);
  try {
    FillCollectionList(filler);
  } catch (const CollectionFileError& error) {
    ReportFileFailure("read", error);
    CloseCollectionPanel();
    return;
  }
  btnClose->SetEnabled(true);
  IntrfcReadOnlyCollection(gblnCollectionReadOnly);
  btnAdd->SetEnabled(!MelodyTextEmpty());
  if (glngMissingMelodies > 0) MsgCollectionCutShort(strFileName, glngMissingMelodies);
}

void frmMainGraphics::IntrfcCollectionClosed() {
  lstCollection->Clear();
  for (Button* button :
       {btnClose, btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->SetEnabled(false);
  }
}

// A changed melody can be added or stored into the selected item, but not moved, renamed or
// removed until it is stored or reloaded. Up and Down come back only where the move is possible,
// and Rename and Remove stay off while a name is being typed.
void frmMainGraphics::IntrfcMelodyAddUpdate(bool blnAddUpdate) {
  if (!blnCollectionOpen) return;
  btnAdd->SetEnabled(blnAddUpdate);
  const int r = lstCollection->ListIndex();
  if (r < 0) return;
  btnUpdate->SetEnabled(blnAddUpdate);
  btnItemUp->SetEnabled(!blnAddUpdate && r > 0);
  btnItemDown->SetEnabled(!blnAddUpdate && r < lstCollection->ListCount() - 1);
  btnRename->SetEnabled(!blnAddUpdate && !blnNamingNewItem);
  btnRemove->SetEnabled(!blnAddUpdate && !blnNamingNewItem);
}

void frmMainGraphics::IntrfcReadOnlyCollection(bool blnReadOnly) {
  for (Button* button : {btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->setVisible(!blnReadOnly);
  }
  imgReadOnly->setVisible(blnReadOnly);
}

void frmMainGraphics::ProcessCommandLine() {
  const QString path = QString::fromStdString(strCommandLine);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  OpenCollectionFile(strCommandLine, false);
  IntrfcCollectionMode();
}
