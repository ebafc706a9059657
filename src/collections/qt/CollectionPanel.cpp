#include "collections/qt/CollectionPanel.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections/CollectionFileError.h"
#include "collections/CollectionFormat.h"
#include "collections/ICollectionList.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/qt/CommonDialog.h"
#include "collections/qt/ICollectionPanelHost.h"
#include "controls/qt/Accessibility.h"
#include "controls/qt/Button.h"
#include "controls/qt/List.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"
#include "notation/MelodyEntries.h"
#include "notation/TextBox.h"
#include "notation/qt/IMelodyEditor.h"
#include "shared/CommandLine.h"
#include "shared/DataPaths.h"
#include "shared/MessageBox.h"
#include "shared/NameText.h"
#include "shared/Translation.h"
#include "shared/User_Messages.h"

namespace {

// The List control as the collection unit fills it. The names are gathered and added in one
// block when the filling ends, so that a collection of many melodies shows at once.
class ListFiller : public ICollectionList {
 public:
  explicit ListFiller(List& list) : list_(list) {}
  void AddItem(const std::string& strItem) override {
    names_.append(QString::fromStdString(strItem));
  }
  void PositionToListTop() override {
    list_.AddItems(names_);
    names_.clear();
    list_.PositionToListTop();
  }

 private:
  List& list_;
  QStringList names_;
};

// Collects the names as the list would show them.
class NameCollector : public ICollectionList {
 public:
  std::vector<std::string> names;
  void AddItem(const std::string& strItem) override { names.push_back(strItem); }
  void PositionToListTop() override {}
};

constexpr short kEnterKey = 13;

// A text of this panel in the user's language.
std::string Tr(const char* strText) {
  return QCoreApplication::translate("CollectionPanel", strText).toStdString();
}

// "Can not <action> (<path>)." (strSentence, marked for the catalogues, with %1 for the path)
// and the cause on a line of its own, in the program's style.
void ReportFileFailure(const char* strSentence, const CollectionFileError& error) {
  ShowMessage(MessageIcon::Error, Tr(QT_TRANSLATE_NOOP("CollectionPanel", "File Error")),
              FillIn(Tr(strSentence), {error.Path()}) + "\r\n" + CauseSentence(error.Cause()));
}

// A name as typed or pasted into the name box, made one line: tabs, line breaks and other
// control characters become spaces, as the command line makes them.
QString OneLineName(QString strName) {
  for (QChar& c : strName) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  }
  return strName;
}

// A name as the list shows it after the collection is opened again: cut to the 48 characters
// the file keeps and without the spaces around it.
QString StoredName(const QString& strName) {
  std::string bytes = Utf8ToWindows1252(strName.toStdString()).bytes.substr(0, kNameSize);
  const auto first = bytes.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  bytes = bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
  return QString::fromStdString(Windows1252ToUtf8(bytes));
}

// The name a new item gets, "Untitled" in the user's language; a file keeps names in
// Windows-1252, so a translation it cannot keep whole stays English.
QString NewItemName() {
  const QString name = QCoreApplication::translate("CollectionPanel", "Untitled");
  return StoredName(name) == name ? name : QStringLiteral("Untitled");
}

bool EndsWithMcf(const QString& strPath) {
  return strPath.endsWith(QStringLiteral("mcf"), Qt::CaseInsensitive);
}

bool IsBlank(const std::string& strText) {
  return strText.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

CollectionPanel::CollectionPanel(QWidget* window, IMelodyEditor& editor, ICollectionPanelHost& host)
    : QObject(window), editor_(editor), host_(host) {
  setObjectName("CollectionPanel");
  fraCollection = NewFrame(window, "fraCollection", 195, 3255, 5880, 2145);
  fraCollection->hide();
  QWidget* f = fraCollection;

  lstCollection = new List(f);
  lstCollection->setObjectName("lstCollection");
  lstCollection->setGeometry(TwipsRect(120, -30, 4785, 1710));
  lstCollection->SetFont(BoldFont("Arial", 9.75));
  lstCollection->SetMaskColor(kMaskBlue);
  lstCollection->SetBackColor(kMaskBlue);
  lstCollection->SetForeColor(kMelodyGreen);
  lstCollection->SetHighlightColor(QColor(0, 192, 192));
  lstCollection->SetHighlightTextColor(kMaskBlue);
  lstCollection->SetItemsLeft(190);
  lstCollection->SetItemsTop(145);
  lstCollection->SetItemsWidth(4075);
  lstCollection->SetOLEDropMode(1);
  lstCollection->SetDropCheck([this](const QMimeData* Data) { return CheckOLEDrop(Data); });
  // A name is typed in its stored form: at most 48 characters of Windows-1252.
  lstCollection->EditBox()->setMaxLength(static_cast<int>(kNameSize));
  ApplyListSkin(lstCollection);

  btnNew = NewButton(f, "btnNew", 4965, 75, 780, 480);
  btnOpen = NewButton(f, "btnOpen", 4965, 630, 780, 480);
  btnClose = NewButton(f, "btnClose", 4965, 1200, 780, 480);
  btnClose->SetEnabled(false);
  imgReadOnly = NewPicture(f, "imgReadOnly", 315, 1620, 4125, 600);
  imgReadOnly->hide();
  btnAdd = NewButton(f, "btnAdd", 0, 1650, 780, 480);
  btnUpdate = NewButton(f, "btnUpdate", 825, 1650, 780, 480);
  btnRename = NewButton(f, "btnRename", 1665, 1650, 780, 480);
  btnRemove = NewButton(f, "btnRemove", 2505, 1650, 780, 480);
  // Blue marks what is not the button in every picture of the skin, these two included: with
  // any other mask colour their corners would show as blue fringes.
  btnItemUp = NewButton(f, "btnItemUp", 3345, 1650, 780, 480);
  btnItemDown = NewButton(f, "btnItemDown", 4185, 1650, 780, 480);
  for (Button* button : {btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->SetEnabled(false);
  }

  txtOpen = new QLineEdit(window);
  txtOpen->setObjectName("txtOpen");
  txtOpen->setGeometry(TwipsRect(1020, 525, 135, 330));
  txtOpen->setFont(BoldFont("MS Sans Serif", 8.25));
  txtOpen->hide();
  // Only the second start's mailbox: no one types into it, so screen readers do not see it.
  // As a window of its own that never shows, it is none of the main window's children there.
  txtOpen->setWindowFlag(Qt::Window);
  HideFromScreenReaders(txtOpen);

  dlgCommonDialog = new CommonDialog(window);
  dlgCommonDialog->Filter =
      QCoreApplication::translate("CollectionPanel", "Tonvale Collection (*.mcf)") +
      QStringLiteral("|*.mcf");

  connect(lstCollection, &List::Click, this, &CollectionPanel::lstCollection_Click);
  connect(lstCollection, &List::DblClick, this, &CollectionPanel::lstCollection_DblClick);
  connect(lstCollection, &List::KeyPress, this, &CollectionPanel::lstCollection_KeyPress);
  connect(lstCollection, &List::EditComplete, this, &CollectionPanel::lstCollection_EditComplete);
  connect(lstCollection, &List::EditCancelled, this, [this] {
    blnNamingNewItem = false;
    SetButtonStates(ButtonEvent::NameConfirmed);
  });
  connect(lstCollection, &List::OLEDragDrop, this,
          [this](const QMimeData* Data) { lstCollection_OLEDragDrop(Data); });
  connect(btnNew, &Button::Click, this, &CollectionPanel::btnNew_Click);
  connect(btnOpen, &Button::Click, this, &CollectionPanel::btnOpen_Click);
  connect(btnClose, &Button::Click, this, &CollectionPanel::btnClose_Click);
  connect(btnAdd, &Button::Click, this, &CollectionPanel::btnAdd_Click);
  connect(btnUpdate, &Button::Click, this, &CollectionPanel::btnUpdate_Click);
  connect(btnRename, &Button::Click, this, &CollectionPanel::btnRename_Click);
  connect(btnRemove, &Button::Click, this, &CollectionPanel::btnRemove_Click);
  connect(btnItemUp, &Button::Click, this, &CollectionPanel::btnItemUp_Click);
  connect(btnItemDown, &Button::Click, this, &CollectionPanel::btnItemDown_Click);
  connect(txtOpen, &QLineEdit::textChanged, this, &CollectionPanel::txtOpen_Change);

  // The file and its folder are watched: a file replaced by a rename is seen only in its folder.
  watcher_ = new QFileSystemWatcher(this);
  tmrFileChanged_ = new QTimer(this);
  tmrFileChanged_->setSingleShot(true);
  tmrFileChanged_->setInterval(100);
  connect(watcher_, &QFileSystemWatcher::fileChanged, tmrFileChanged_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, tmrFileChanged_,
          qOverload<>(&QTimer::start));
  connect(tmrFileChanged_, &QTimer::timeout, this, &CollectionPanel::CollectionChangedOnDisk);
}

void CollectionPanel::Load() {
  intLoadedItem = -1;
  dlgCommonDialog->InitDir = QString::fromStdString(gstrMelodiesFolder);
}

// ---- Button states ------------------------------------------------------------------------------

void CollectionPanel::SetButtonStates(ButtonEvent event) {
  const int r = lstCollection->ListIndex();
  const bool rowSelected = r >= 0;
  const bool melodyToAdd = !editor_.MelodyTextEmpty();
  const auto set = [](Button* button, bool blnEnabled) { button->SetEnabled(blnEnabled); };
  switch (event) {
    case ButtonEvent::Closed:
      for (Button* b : {btnClose, btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown})
        set(b, false);
      break;
    case ButtonEvent::Opened:
      set(btnClose, true);
      set(btnAdd, melodyToAdd);
      break;
    case ButtonEvent::MelodySelected:
      set(btnAdd, false);
      set(btnUpdate, false);
      set(btnRename, true);
      set(btnRemove, true);
      set(btnItemUp, r > 0);
      set(btnItemDown, r < lstCollection->ListCount() - 1);
      break;
    case ButtonEvent::MelodyChanged:
      set(btnAdd, true);
      if (!rowSelected) break;
      set(btnUpdate, true);
      for (Button* b : {btnRename, btnRemove, btnItemUp, btnItemDown}) set(b, false);
      break;
    case ButtonEvent::MelodyStored:
      // As a selection, but the name being typed keeps Rename, Remove, Up and Down off.
      set(btnAdd, false);
      if (!rowSelected) break;
      set(btnUpdate, false);
      set(btnItemUp, !blnNamingNewItem && r > 0);
      set(btnItemDown, !blnNamingNewItem && r < lstCollection->ListCount() - 1);
      set(btnRename, !blnNamingNewItem);
      set(btnRemove, !blnNamingNewItem);
      break;
    case ButtonEvent::MelodyAdded:
      for (Button* b : {btnAdd, btnUpdate, btnRename, btnRemove}) set(b, false);
      break;
    case ButtonEvent::RenameStarted:
      // Up and Down refuse to move a melody while its name is typed: they look it too.
      for (Button* b : {btnRename, btnRemove, btnItemUp, btnItemDown}) set(b, false);
      break;
    case ButtonEvent::NameConfirmed:
      // The rows may have been read again after a refused rename: nothing is selected then.
      // A melody changed meanwhile stays where it is until it is stored or reloaded.
      set(btnRename, rowSelected);
      set(btnRemove, rowSelected);
      set(btnItemUp, rowSelected && !blnItemChanged && r > 0);
      set(btnItemDown, rowSelected && !blnItemChanged && r < lstCollection->ListCount() - 1);
      break;
    case ButtonEvent::LastRowRemoved:
      set(btnAdd, melodyToAdd);
      for (Button* b : {btnUpdate, btnRename, btnRemove}) set(b, false);
      break;
    case ButtonEvent::MelodyBlank:
      set(btnAdd, false);
      set(btnUpdate, false);
      set(btnRemove, rowSelected);
      break;
    case ButtonEvent::RowsReloaded:
      // Nothing is selected in the rows read again.
      for (Button* b : {btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) set(b, false);
      break;
  }
}

// ---- Helpers of the panel ----------------------------------------------------------------------

// A name edit still open in the list ends without storing the typed name: the row keeps the name
// the file holds.
void CollectionPanel::EndNameEdit() {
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
bool CollectionPanel::CloseCollectionPanel() {
  if (blnItemChanged && blnCollectionOpen) {
    if (!host_.ConfirmDiscard()) {
      lstCollection->SetListIndex(intLoadedItem);
      return false;
    }
  }
  EndNameEdit();
  CloseCollection();
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  tmrFileChanged_->stop();
  blnGoneSaid_ = false;
  imgReadOnly->setToolTip({});
  blnItemChanged = false;
  intLoadedItem = -1;
  IntrfcCollectionClosed();
  IntrfcReadOnlyCollection(false);
  blnCollectionOpen = false;
  return true;
}

// After the file refused an edit: the rows show again what the file holds. When the rows
// already agree, the selection and the loaded melody stay as they are.
void CollectionPanel::ResyncCollectionList() {
  if (!IsCollectionOpen()) {
    CloseCollectionPanel();
    return;
  }
  NameCollector stored;
  try {
    FillCollectionList(stored);
  } catch (const CollectionFileError& error) {
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not read (%1)."), error);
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
  QStringList names;
  names.reserve(static_cast<qsizetype>(stored.names.size()));
  for (const std::string& name : stored.names) names.append(QString::fromStdString(name));
  lstCollection->AddItems(names);  // in one block, as at the opening
  lstCollection->PositionToListTop();
  intLoadedItem = -1;
  SetButtonStates(ButtonEvent::RowsReloaded);
}

// The selected row's name opens for editing in place; Rename and Remove wait until it ends.
void CollectionPanel::StartNameEdit() {
  lstCollection->EditItem();
  blnNamingNewItem = true;
  SetButtonStates(ButtonEvent::RenameStarted);
}

// The first step of Add and Update: back to preview mode, the editor's melody checked and put in
// its normal form. False when it is not a valid melody (the check has shown why); the melody then
// stays marked as changed, so that selecting another one still asks before discarding it.
bool CollectionPanel::CheckMelodyToStore() {
  host_.IntrfcPreviewMode();
  const bool blnValid = editor_.CheckEditorMelody();
  if (blnValid) blnItemChanged = false;
  IntrfcMelodyAddUpdate(false);
  return blnValid;
}

// The file refused the melody: the user is told why, the rows show what the file holds, and the
// melody stays in the editor, marked as changed, so that the user can try again or keep it
// elsewhere.
void CollectionPanel::MelodyNotStored(const char* strSentence, const CollectionFileError& error) {
  EditRefused(strSentence, error);
  blnItemChanged = true;
  IntrfcMelodyAddUpdate(true);
}

// An edit the file refused: when the file is no longer at its path that is what the user is told
// (and offered to open it again); otherwise the failure, and the rows are read again.
void CollectionPanel::EditRefused(const char* strSentence, const CollectionFileError& error) {
  if (IsCollectionOpen() && !gblnCollectionReadOnly && !CollectionStillOnDisk()) {
    CollectionGone();
    return;
  }
  ReportFileFailure(strSentence, error);
  ResyncCollectionList();
  RememberFileState();
}

// ---- The file behind the panel ------------------------------------------------------------------

CollectionPanel::FileState CollectionPanel::StateOnDisk() const {
  struct stat info {};
  if (::stat(gstrCollectionFile.c_str(), &info) != 0) return {};
  return {true, static_cast<unsigned long long>(info.st_dev),
          static_cast<unsigned long long>(info.st_ino), static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

void CollectionPanel::WatchCollection() {
  const QString path = QString::fromStdString(gstrCollectionFile);
  const QString folder = QFileInfo(path).absolutePath();
  if (!watcher_->files().contains(path) && QFileInfo::exists(path)) watcher_->addPath(path);
  if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
}

// What the panel's own edits left: a change of the file seen later is another program's.
void CollectionPanel::RememberFileState() {
  known_ = StateOnDisk();
}

// The watcher saw the file or its folder change. A collection open for editing that is no longer
// at its path was replaced, moved or deleted; otherwise the rows follow what the file holds.
void CollectionPanel::CollectionChangedOnDisk() {
  if (!blnCollectionOpen || !IsCollectionOpen() || blnGoneSaid_ || blnLookingAtFile_) return;
  blnLookingAtFile_ = true;
  WatchCollection();  // a replaced file is watched afresh
  const FileState now = StateOnDisk();
  if (!(now == known_)) {
    if (!gblnCollectionReadOnly && !CollectionStillOnDisk()) {
      CollectionGone();
    } else {
      known_ = now;
      ResyncCollectionList();
    }
  }
  blnLookingAtFile_ = false;
}

// The file the panel edits is no longer at its path: nothing more is offered for editing, and
// the user may open the path again (after the usual question about unstored changes).
void CollectionPanel::CollectionGone() {
  if (blnGoneSaid_) return;
  blnGoneSaid_ = true;
  EndNameEdit();
  IntrfcReadOnlyCollection(true);
  const std::string path = gstrCollectionFile;
  imgReadOnly->setToolTip(QString::fromStdString(CollectionGoneText(path)));
  const bool blnThere = QFileInfo(QString::fromStdString(path)).isFile();
  if (MsgCollectionGone(path, blnThere) && CloseCollectionPanel()) OpenCollectionFile(path, false);
}

// A collection the user did not ask to open for reading only says why it is; one held by
// another program's edit offers to try again.
void CollectionPanel::SayWhyReadOnly(const std::string& strFileName, bool blnReadOnly) {
  imgReadOnly->setToolTip(gblnCollectionReadOnly ? QString::fromStdString(CollectionReadOnlyText(
                                                       strFileName, ReadOnlyCause()))
                                                 : QString());
  if (gReadOnlyReason == ReadOnlyReason::Busy) {
    if (MsgCollectionReadOnly(strFileName, ReadOnlyCause(), true) && CloseCollectionPanel())
      OpenCollectionFile(strFileName, blnReadOnly);
  } else if (gReadOnlyReason == ReadOnlyReason::NoSafeEdit) {
    MsgCollectionReadOnly(strFileName, ReadOnlyCause(), false);
  }
}

std::string CollectionPanel::LoadedMelodyName() const {
  if (!blnCollectionOpen || intLoadedItem < 0 || intLoadedItem >= lstCollection->ListCount()) {
    return {};
  }
  return lstCollection->GetList(intLoadedItem).trimmed().toStdString();
}

void CollectionPanel::ReselectLoadedItem() {
  lstCollection->SetListIndex(intLoadedItem);
}

void CollectionPanel::SetEnabled(bool blnEnabled) {
  fraCollection->setEnabled(blnEnabled);
}

void CollectionPanel::PreviewOpened() {
  fraCollection->setEnabled(true);
  if (fraCollection->isVisible()) lstCollection->setFocus();
}

// ---- The list -----------------------------------------------------------------------------------

// Selecting a melody loads it into the editor with its tempo.
void CollectionPanel::lstCollection_Click() {
  host_.StopDragging();
  host_.IntrfcPreviewMode();
  const int r = lstCollection->ListIndex();
  if (r == intLoadedItem || r < 0) return;
  if (blnItemChanged && !host_.ConfirmDiscard()) {
    lstCollection->SetListIndex(intLoadedItem);
    return;
  }
  StoredMelody melody;
  try {
    melody = ReadMelody(r + 1);
  } catch (const CollectionFileError& error) {
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not read (%1)."), error);
    lstCollection->SetListIndex(intLoadedItem);
    return;
  } catch (const std::out_of_range&) {
    ResyncCollectionList();
    return;
  }
  blnItemChanged = false;
  intLoadedItem = static_cast<int16_t>(r);
  host_.StopPlaying();
  SetButtonStates(ButtonEvent::MelodySelected);
  const LoadingMelodyGuard loading = editor_.LoadingMelody();
  editor_.MelodyBox().SetText(melody.strMelody);
  host_.ShowTempo(melody.bytTempo);
}

// Double-click: preview and play the melody (its first press has loaded it).
void CollectionPanel::lstCollection_DblClick() {
  host_.PreviewAndPlay();
}

void CollectionPanel::lstCollection_KeyPress(short KeyAscii) {
  if (KeyAscii == kEnterKey) lstCollection_DblClick();
}

// A name typed in place was confirmed.
void CollectionPanel::lstCollection_EditComplete() {
  const int r = lstCollection->ListIndex();
  if (r < 0) return;
  const std::string typed = OneLineName(lstCollection->Text()).toStdString();
  const QString name = StoredName(QString::fromStdString(typed));
  if (name.isEmpty()) {
    // Only blanks: the file would keep a name the list cannot show.
    ShowMessage(MessageIcon::Error, Tr(QT_TRANSLATE_NOOP("CollectionPanel", "Melody Name")),
                Tr(QT_TRANSLATE_NOOP("CollectionPanel", "You must type a name for the melody.")));
    lstCollection->EditItem();
    return;
  }
  if (const std::string unstorable = UnstorableCharacters(typed); !unstorable.empty()) {
    ShowMessage(MessageIcon::Error, Tr(QT_TRANSLATE_NOOP("CollectionPanel", "Melody Name")),
                UnstorableNameMessage(unstorable));
    lstCollection->EditItem();
    return;
  }
  try {
    RenameMelody(r + 1, typed);
    RememberFileState();
    lstCollection->SetList(r, name);
  } catch (const CollectionFileError& error) {
    blnNamingNewItem = false;
    if (!gblnCollectionReadOnly && !CollectionStillOnDisk()) {
      CollectionGone();
      SetButtonStates(ButtonEvent::NameConfirmed);
      return;
    }
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not rename the melody in (%1)."),
                      error);
    // The list shows again what the file holds (or the panel closes when it cannot be read).
    ResyncCollectionList();
  }
  blnNamingNewItem = false;
  SetButtonStates(ButtonEvent::NameConfirmed);
}

bool CollectionPanel::CheckOLEDrop(const QMimeData* Data) const {
  const QStringList files = List::DroppedFiles(Data);
  return !files.isEmpty() && EndsWithMcf(files.first());
}

void CollectionPanel::lstCollection_OLEDragDrop(const QMimeData* Data) {
  if (!CheckOLEDrop(Data)) return;
  // The path is taken now: the dropped data need not outlive a question asked below.
  const QString path = List::DroppedFiles(Data).first();
  if (btnClose->Enabled() && !CloseCollectionPanel()) return;
  OpenCollectionFile(path.toStdString(), false);
}

// ---- Commands -----------------------------------------------------------------------------------

void CollectionPanel::btnNew_Click() {
  host_.StopDragging();
  if (!CloseCollectionPanel()) return;
  dlgCommonDialog->Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  dlgCommonDialog->DefaultExt = QStringLiteral("mcf");
  if (!dlgCommonDialog->ShowSave()) return;
  const std::string path = dlgCommonDialog->FileName.toStdString();
  try {
    CreateCollectionFile(path);
  } catch (const CollectionFileError& error) {
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not create (%1)."), error);
    return;
  }
  blnCollectionOpen = true;
  SetButtonStates(ButtonEvent::Opened);
  WatchCollection();
  RememberFileState();
}

void CollectionPanel::btnOpen_Click() {
  host_.StopDragging();
  dlgCommonDialog->Flags = CommonDialog::kFileMustExist;
  dlgCommonDialog->DefaultExt.clear();
  if (!dlgCommonDialog->ShowOpen()) return;
  const QString path = dlgCommonDialog->FileName;
  const bool blnReadOnly = (dlgCommonDialog->Flags & CommonDialog::kReadOnly) != 0;
  if (!CloseCollectionPanel()) return;
  OpenCollectionFile(path.toStdString(), blnReadOnly);
}

void CollectionPanel::btnClose_Click() {
  CloseCollectionPanel();
}

void CollectionPanel::btnAdd_Click() {
  EndNameEdit();
  if (!CheckMelodyToStore()) return;
  try {
    AddMelody(gstrEntries, gbytEntriesCount, NewItemName().toStdString(), host_.ShownTempo());
    RememberFileState();
  } catch (const CollectionFileError& error) {
    MelodyNotStored(QT_TRANSLATE_NOOP("CollectionPanel", "Can not add the melody to (%1)."), error);
    return;
  }
  lstCollection->AddItem(NewItemName());
  lstCollection->SetListIndex(lstCollection->ListCount() - 1);
  StartNameEdit();
  SetButtonStates(ButtonEvent::MelodyAdded);
}

void CollectionPanel::btnUpdate_Click() {
  const int r = lstCollection->ListIndex();
  if (r < 0) return;
  if (!CheckMelodyToStore()) return;
  try {
    UpdateMelody(r + 1, gstrEntries, gbytEntriesCount, host_.ShownTempo());
    RememberFileState();
  } catch (const CollectionFileError& error) {
    MelodyNotStored(QT_TRANSLATE_NOOP("CollectionPanel", "Can not store the melody in (%1)."),
                    error);
  }
}

void CollectionPanel::btnRename_Click() {
  if (lstCollection->ListIndex() < 0) return;
  StartNameEdit();
}

void CollectionPanel::btnRemove_Click() {
  const int r = lstCollection->ListIndex();
  if (r < 0 || blnNamingNewItem) return;
  if (!host_.ConfirmRemove()) return;
  try {
    RemoveMelody(r + 1);
    RememberFileState();
  } catch (const CollectionFileError& error) {
    EditRefused(QT_TRANSLATE_NOOP("CollectionPanel", "Can not remove the melody from (%1)."),
                error);
    return;
  }
  intLoadedItem = -1;
  lstCollection->RemoveItem(r);
  if (lstCollection->ListCount() == 0) SetButtonStates(ButtonEvent::LastRowRemoved);
}

// Moves the selected melody from row r to row r + step (step -1 up, +1 down).
void CollectionPanel::MoveSelectedMelody(int step) {
  if (blnNamingNewItem) return;
  const int r = lstCollection->ListIndex();
  const int to = r + step;
  if (r < 0 || to < 0 || to >= lstCollection->ListCount()) return;
  try {
    SwapMelodies(r + 1, to + 1);
    RememberFileState();
  } catch (const CollectionFileError& error) {
    EditRefused(QT_TRANSLATE_NOOP("CollectionPanel", "Can not move the melody in (%1)."), error);
    return;
  }
  const QString moved = lstCollection->Text();
  const QString other = lstCollection->GetList(to);
  lstCollection->SetList(to, moved);
  lstCollection->SetList(r, other);
  lstCollection->SetListIndex(to);
}

void CollectionPanel::btnItemUp_Click() {
  MoveSelectedMelody(-1);
}

void CollectionPanel::btnItemDown_Click() {
  MoveSelectedMelody(1);
}

// A second start of the program wrote a path here.
void CollectionPanel::txtOpen_Change() {
  const QString text = txtOpen->text();
  if (text.isEmpty()) return;
  txtOpen->clear();
  const QString path = QString::fromStdString(StripSurroundingQuotes(text.toStdString()));
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  if (btnClose->Enabled() && !CloseCollectionPanel()) return;
  OpenCollectionFile(path.toStdString(), false);
  host_.IntrfcCollectionMode();
}

// ---- Operations ---------------------------------------------------------------------------------

void CollectionPanel::OpenCollectionFile(const std::string& strFileName, bool blnReadOnly) {
  bool opened = false;
  try {
    opened = OpenCollection(strFileName, blnReadOnly);
  } catch (const CollectionFileError& error) {
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not open (%1)."), error);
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
    ReportFileFailure(QT_TRANSLATE_NOOP("CollectionPanel", "Can not read (%1)."), error);
    CloseCollectionPanel();
    return;
  }
  IntrfcReadOnlyCollection(gblnCollectionReadOnly);
  SetButtonStates(ButtonEvent::Opened);
  WatchCollection();
  RememberFileState();
  if (glngMissingMelodies > 0)
    MsgCollectionCutShort(strFileName, glngMissingMelodies);
  else
    SayWhyReadOnly(strFileName, blnReadOnly);
}

void CollectionPanel::IntrfcCollectionClosed() {
  lstCollection->Clear();
  SetButtonStates(ButtonEvent::Closed);
}

// A changed melody can be added or stored into the selected item, but not moved, renamed or
// removed until it is stored or reloaded. Up and Down come back only where the move is possible,
// and Rename and Remove stay off while a name is being typed.
void CollectionPanel::IntrfcMelodyAddUpdate(bool blnAddUpdate) {
  if (!blnCollectionOpen) return;
  SetButtonStates(blnAddUpdate ? ButtonEvent::MelodyChanged : ButtonEvent::MelodyStored);
}

void CollectionPanel::MelodyEditedByUser() {
  IntrfcMelodyAddUpdate(true);
  blnItemChanged = true;
}

void CollectionPanel::IntrfcDummyMelody(const std::string& strMelody) {
  if (!IsBlank(strMelody)) return;
  SetButtonStates(ButtonEvent::MelodyBlank);
  blnItemChanged = false;
}

void CollectionPanel::IntrfcReadOnlyCollection(bool blnReadOnly) {
  for (Button* button : {btnAdd, btnUpdate, btnRename, btnRemove, btnItemUp, btnItemDown}) {
    button->setVisible(!blnReadOnly);
  }
  imgReadOnly->setVisible(blnReadOnly);
}

void CollectionPanel::ProcessCommandLine(const std::string& strCommandLine) {
  const QString path = QString::fromStdString(strCommandLine);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  OpenCollectionFile(strCommandLine, false);
  host_.IntrfcCollectionMode();
}
