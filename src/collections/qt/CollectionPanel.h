// The collection panel: the list of the open collection's melodies in the frame fraCollection,
// the New, Open, Close, Add, Update, Rename, Remove, Up and Down commands, the read-only sign,
// the hand-off box txtOpen and the file dialog.
//
// Every edit goes straight into the open collection file. When the file refuses an edit, the
// user is told which file and why, the list is brought back in step with the file, and the
// melody in the editor is kept with its changes marked as not stored.
//
// The open file is watched: when another program changes it, the list follows; when another
// program replaces, moves or deletes it, nothing more is written to it, and the user is told and
// offered to open the path again. A collection that could only be opened for reading says why.
#pragma once

#include <QObject>
#include <cstdint>
#include <string>

class Button;
class CollectionFileError;
class CommonDialog;
class ICollectionPanelHost;
class IMelodyEditor;
class List;
class QFrame;
class QLabel;
class QLineEdit;
class QFileSystemWatcher;
class QMimeData;
class QTimer;
class QWidget;

class CollectionPanel : public QObject {
  Q_OBJECT

 public:
  // Builds the panel's frame, txtOpen and the file dialog on the window.
  CollectionPanel(QWidget* window, IMelodyEditor& editor, ICollectionPanelHost& host);

  // The window's load: where the dialogs start.
  void Load();

  void OpenCollectionFile(const std::string& strFileName, bool blnReadOnly);
  void ProcessCommandLine(const std::string& strCommandLine);
  bool CheckOLEDrop(const QMimeData* Data) const;
  void IntrfcCollectionClosed();
  void IntrfcMelodyAddUpdate(bool blnAddUpdate);
  void IntrfcReadOnlyCollection(bool blnReadOnly);
  // The editor's text changed; a blank one cannot be stored.
  void IntrfcDummyMelody(const std::string& strMelody);
  // The user changed the melody or its tempo.
  void MelodyEditedByUser();
  // Whether the editor holds changes not stored into the loaded melody (asked before closing).
  bool ItemChanged() const { return blnItemChanged; }
  // The close of the window was declined: the list shows the loaded melody selected again.
  void ReselectLoadedItem();
  // The panel is off while a preview is built or the key presses are read.
  void SetEnabled(bool blnEnabled);
  // The preview's device is open: the panel is on again and its list takes the focus.
  void PreviewOpened();

  // The list index of the melody shown in the editor (-1: none), whether a collection is open,
  // and whether a name is being typed in place.
  int16_t LoadedItem() const { return intLoadedItem; }
  bool CollectionOpen() const { return blnCollectionOpen; }
  bool NamingNewItem() const { return blnNamingNewItem; }

  // What the loaded melody is called, for a melody exported from the editor; empty with none.
  std::string LoadedMelodyName() const;

 private:
  // The states of Close, Add, Update, Rename, Remove, Up and Down after each event of the panel.
  enum class ButtonEvent {
    Closed,
    Opened,
    MelodySelected,
    MelodyChanged,
    MelodyStored,
    MelodyAdded,
    RenameStarted,
    NameConfirmed,
    LastRowRemoved,
    MelodyBlank,
    RowsReloaded,
  };
  void SetButtonStates(ButtonEvent event);

  void lstCollection_Click();
  void lstCollection_DblClick();
  void lstCollection_KeyPress(short KeyAscii);
  void lstCollection_EditComplete();
  void lstCollection_OLEDragDrop(const QMimeData* Data);
  void btnNew_Click();
  void btnOpen_Click();
  void btnClose_Click();
  void btnAdd_Click();
  void btnUpdate_Click();
  void btnRename_Click();
  void btnRemove_Click();
  void btnItemUp_Click();
  void btnItemDown_Click();
  void txtOpen_Change();

  // The state of the collection's path the panel last knew: the file, its size and its time.
  struct FileState {
    bool blnExists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modified = 0;
    bool operator==(const FileState&) const = default;
  };
  FileState StateOnDisk() const;
  void WatchCollection();
  void RememberFileState();
  void CollectionChangedOnDisk();
  void CollectionGone();
  void EditRefused(const char* strSentence, const CollectionFileError& error);
  void SayWhyReadOnly(const std::string& strFileName, bool blnReadOnly);

  void EndNameEdit();
  bool CloseCollectionPanel();
  void ResyncCollectionList();
  void StartNameEdit();
  bool CheckMelodyToStore();
  void MelodyNotStored(const char* strSentence, const CollectionFileError& error);
  void MoveSelectedMelody(int step);

  IMelodyEditor& editor_;
  ICollectionPanelHost& host_;
  QFrame* fraCollection = nullptr;
  List* lstCollection = nullptr;
  Button* btnNew = nullptr;
  Button* btnOpen = nullptr;
  Button* btnClose = nullptr;
  Button* btnAdd = nullptr;
  Button* btnUpdate = nullptr;
  Button* btnRename = nullptr;
  Button* btnRemove = nullptr;
  Button* btnItemUp = nullptr;
  Button* btnItemDown = nullptr;
  QLabel* imgReadOnly = nullptr;
  QLineEdit* txtOpen = nullptr;  // hidden; a second start pokes a path into it
  CommonDialog* dlgCommonDialog = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* tmrFileChanged_ = nullptr;  // gathers the watcher's bursts into one look at the file
  FileState known_;
  bool blnGoneSaid_ = false;  // the replaced or deleted file was reported; edits are off
  bool blnLookingAtFile_ = false;

  bool blnItemChanged = false;
  int16_t intLoadedItem = -1;
  bool blnNamingNewItem = false;
  bool blnCollectionOpen = false;
};
