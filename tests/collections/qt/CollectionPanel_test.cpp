/*
 * Drives the main window's collection panel through the fixture's clicks, typing and preloaded
 * dialog answers, and checks the list rows, the names and melodies stored in the file, the editor
 * text and which buttons are on. A question or message must have its answer queued before the
 * action that raises it, and Answered() then records what was shown. Write failures are made real
 * with a file-size limit, and read-only cases with locks and permissions. A second fixture reloads
 * the window with command-line text, and the last test runs the panel on a bare widget with a host
 * that records its calls.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <csignal>
#include <functional>

#include "support/CollectionPanelFixture.h"
#include "support/RecordingPanelHost.h"

namespace {

TEST_F(CollectionPanelTest, OpeningFillsTheListAndSelectingLoadsTheMelodyWithItsTempo) {
  const std::string path = MakeCollection("five.mcf", Five());
  // States() gives one letter per button, E or D; before anything is opened all seven read D.
  EXPECT_EQ(States(), "DDDDDDD");
  OpenThroughDialog(path);
  EXPECT_EQ(Rows(), QStringList({"One", "Two", "Three", "Four", "Five"}));
  EXPECT_TRUE(Collection()->CollectionOpen());
  EXPECT_EQ(States(), "EDDDDDD");  // the editor is empty: nothing to add

  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "125");
  EXPECT_EQ(Preview()->TempoIndex(), 11);
  EXPECT_EQ(Collection()->LoadedItem(), 1);
  EXPECT_FALSE(Collection()->ItemChanged());
  EXPECT_EQ(States(), "EDDEEEE");
  ClickRow(0);
  EXPECT_EQ(States(), "EDDEEDE");  // no Up on the first row
  ClickRow(4);
  EXPECT_EQ(Melody(), "1g2 ");
  EXPECT_EQ(States(), "EDDEEED");  // no Down on the last row

  // The user changes the melody: it can be added or stored, not moved, renamed or removed.
  TypeInEditor("4a1");
  EXPECT_TRUE(Collection()->ItemChanged());
  EXPECT_EQ(States(), "EEEDDDD");
}

TEST_F(CollectionPanelTest, AReadOnlyCollectionHidesTheEditingButtonsButCanBeBrowsed) {
  const std::string path = MakeCollection("five.mcf", Five());
  struct Case {
    const char* how;
    bool tickBox;
    bool lockElsewhere;
  };
  for (const Case& c :
       {Case{"read-only box ticked", true, false}, Case{"locked by another copy", false, true}}) {
    int other = -1;
    if (c.lockElsewhere) {
      other = ::open(path.c_str(), O_RDWR);
      // LOCK_NB makes the lock fail at once instead of blocking, so the assertion shows the file
      // was free; the descriptor is closed at the end of the pass, which releases the lock.
      ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    }
    // Held by another program, it is waited for, then the window says why it only reads it and
    // offers to try again (declined here).
    QtMessageBox::Reset();
    QtMessageBox::PreloadOfferAnswers({false});
    OpenThroughDialog(path, c.tickBox);
    EXPECT_EQ(QtMessageBox::Answered().size(), c.lockElsewhere ? 1u : 0u) << c.how;
    EXPECT_FALSE(EditingButtonsVisible()) << c.how;
    EXPECT_FALSE(Find<QLabel>("imgReadOnly")->isHidden()) << c.how;
    ClickRow(2);
    EXPECT_EQ(Melody(), "16e3 ") << c.how;
    EXPECT_TRUE(Find<Button>("btnClose")->Enabled());
    Click(Find<Button>("btnClose"));
    // Closing a read-only collection brings the editing buttons back and empties the list, so the
    // next pass starts from the same state.
    EXPECT_TRUE(EditingButtonsVisible()) << c.how;
    EXPECT_TRUE(Find<QLabel>("imgReadOnly")->isHidden()) << c.how;
    EXPECT_EQ(list->ListCount(), 0);
    if (other >= 0) ::close(other);
  }
  // Opened plainly, the same file is editable again.
  OpenThroughDialog(path);
  EXPECT_TRUE(EditingButtonsVisible());
  EXPECT_TRUE(Find<QLabel>("imgReadOnly")->isHidden());
}

TEST_F(CollectionPanelTest, AFileWithoutWritePermissionOpensReadOnly) {
  // The superuser is not held back by permission bits, so as root the test hands itself to
  // RerunAsNobody and skips when that returns false.
  if (::geteuid() == 0) {
    if (!RerunAsNobody()) GTEST_SKIP() << "\"nobody\" cannot run this program";
    return;
  }
  const std::string path = MakeCollection("five.mcf", Five());
  // With only owner read the file opens but cannot be written, so the panel must choose read-only
  // without the box being ticked.
  QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
  OpenThroughDialog(path);
  EXPECT_FALSE(EditingButtonsVisible());
  EXPECT_FALSE(Find<QLabel>("imgReadOnly")->isHidden());
  // It can still be browsed.
  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
}

TEST_F(CollectionPanelTest, AnsweringNoToDiscardKeepsTheRowAndTheEditedText) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  TypeInEditor("8b2");
  const QString edited = Melody();
  // The next discard question is answered No, so the click on row 3 is refused and the edited row
  // stays selected.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  ClickRow(3);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Melody(), edited);
  EXPECT_TRUE(Collection()->ItemChanged());
  // Closing is declined the same way.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  Click(Find<Button>("btnClose"));
  EXPECT_TRUE(Collection()->CollectionOpen());
  EXPECT_EQ(list->ListCount(), 5);
  // Yes discards: the other melody is loaded.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  ClickRow(3);
  EXPECT_EQ(Melody(), "2f1 ");
  EXPECT_FALSE(Collection()->ItemChanged());
}

TEST_F(CollectionPanelTest, NewCollectionThenAddAndNameAMelodyInPlace) {
  // The save form adds the extension to a name typed without one.
  CommonDialog::SetNextFileName(folder.filePath("fresh"));
  Click(Find<Button>("btnNew"));
  const QString path = folder.filePath("fresh.mcf");
  ASSERT_TRUE(QFileInfo::exists(path));
  // A new collection is its 300-byte header alone; each melody adds 150 bytes, so one add gives
  // 450 and four melodies give 300 + 4 × 150.
  EXPECT_EQ(QFileInfo(path).size(), 300);
  EXPECT_EQ(States(), "EDDDDDD");

  // Runs of spaces between entries are folded, so the editor later shows single spaces with one at
  // the end.
  TypeInEditor("4c1   8#d2 16-");
  EXPECT_EQ(States(), "EEDDDDD");
  Click(Find<Button>("btnAdd"));
  EXPECT_EQ(Rows(), QStringList({"Untitled"}));
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Melody(), "4c1 8#d2 16- ");
  EXPECT_TRUE(NameEditOpen());
  EXPECT_TRUE(Collection()->NamingNewItem());
  EXPECT_EQ(States(), "EDDDDDD");
  // The melody is written to the file before any name is typed, under the default name Untitled.
  EXPECT_EQ(QFileInfo(path).size(), 450);

  // An empty name is refused and the edit stays open.
  list->EditBox()->clear();
  // One answer is queued for the message the empty name brings up.
  QtMessageBox::PreloadAnswers(1);
  PressEnterInEdit();
  EXPECT_TRUE(NameEditOpen());
  ASSERT_FALSE(QtMessageBox::Answered().empty());
  EXPECT_EQ(QtMessageBox::Answered().back().strTitle, "Melody Name");

  QTest::keyClicks(list->EditBox(), "Morning Bell");
  PressEnterInEdit();
  EXPECT_FALSE(NameEditOpen());
  EXPECT_FALSE(Collection()->NamingNewItem());
  EXPECT_EQ(Rows(), QStringList({"Morning Bell"}));
  EXPECT_EQ(StoredNames(), QStringList({"Morning Bell"}));
  EXPECT_EQ(ReadMelody(1).strMelody, "4c1 8#d2 16- ");
  EXPECT_EQ(ReadMelody(1).bytTempo, 100);
  EXPECT_EQ(States(), "EDDEEDD");
}

TEST_F(CollectionPanelTest, WhileANameIsTypedUpAndDownAreRefusedAndANewAddEndsTheEdit) {
  OpenThroughDialog(MakeCollection("two.mcf", {{"A", "4c1", 100}, {"B", "4d1", 100}}));
  ClickRow(0);
  TypeInEditor(" 8e1");
  Click(Find<Button>("btnAdd"));  // "Untitled" as row 2, named in place
  ASSERT_TRUE(NameEditOpen());
  QTest::keyClicks(list->EditBox(), "Typed");
  // Emitting Click reaches the handler whether or not the button is on, so the refusal checked
  // here is the handler's own: nothing moves and the typed name is not stored.
  emit Find<Button>("btnItemUp")->Click();
  EXPECT_EQ(Rows(), QStringList({"A", "B", "Untitled"}));
  EXPECT_EQ(StoredNames(), QStringList({"A", "B", "Untitled"}));

  // Adding again ends the open edit without storing the typed name.
  TypeInEditor(" 8f1");
  Click(Find<Button>("btnAdd"));
  // The second add ends the first edit without storing "Typed", so both new rows keep Untitled and
  // the newest becomes row 3.
  EXPECT_EQ(Rows(), QStringList({"A", "B", "Untitled", "Untitled"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(list->ListIndex(), 3);

  // Closing ends it too, and the next collection starts without an edit box.
  Click(Find<Button>("btnClose"));
  EXPECT_FALSE(NameEditOpen());
  EXPECT_FALSE(Collection()->NamingNewItem());
}

// Up and Down refuse to move a melody while its name is typed, so they look off meanwhile; they
// come back with the name (unless the melody was changed meanwhile and is not stored).
TEST_F(CollectionPanelTest, UpAndDownLookOffWhileANameIsTyped) {
  OpenThroughDialog(MakeCollection("three.mcf", Five()));
  // Returns two letters, Up then Down, E when the button is enabled and D when it is not.
  const auto upDown = [this] {
    return std::string{Find<Button>("btnItemUp")->Enabled() ? 'E' : 'D',
                       Find<Button>("btnItemDown")->Enabled() ? 'E' : 'D'};
  };
  ClickRow(2);
  EXPECT_EQ(upDown(), "EE");

  Click(Find<Button>("btnRename"));
  ASSERT_TRUE(NameEditOpen());
  EXPECT_EQ(upDown(), "DD");
  EXPECT_EQ(Find<Button>("btnItemUp")->ShownPicture(), Button::Shown::Disabled);
  EXPECT_EQ(Find<Button>("btnItemDown")->ShownPicture(), Button::Shown::Disabled);
  PressEnterInEdit();
  EXPECT_EQ(upDown(), "EE");

  Click(Find<Button>("btnRename"));
  QTest::keyClick(list->EditBox(), Qt::Key_Escape);
  EXPECT_EQ(upDown(), "EE");

  // Added as the last row: Up comes back with the name, Down has nowhere to go.
  TypeInEditor(" 8e1");
  Click(Find<Button>("btnAdd"));
  ASSERT_TRUE(NameEditOpen());
  EXPECT_EQ(upDown(), "DD");
  PressEnterInEdit();
  EXPECT_EQ(upDown(), "ED");

  // A melody changed while its name is typed stays where it is until it is stored.
  Click(Find<Button>("btnRename"));
  TypeInEditor(" 4f1");
  PressEnterInEdit();
  // The rename is confirmed but the changed melody is still unstored, so Up and Down stay off
  // until Update stores it.
  EXPECT_EQ(upDown(), "DD");
  Click(Find<Button>("btnUpdate"));
  EXPECT_EQ(upDown(), "ED");
  // Stored while the name is still typed: still off until the name is confirmed.
  Click(Find<Button>("btnRename"));
  TypeInEditor(" 4g1");
  Click(Find<Button>("btnUpdate"));
  EXPECT_EQ(upDown(), "DD");
  PressEnterInEdit();
  EXPECT_EQ(upDown(), "ED");
}

TEST_F(CollectionPanelTest, UpdateStoresWithoutAQuestionAndKeepsTheName) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  ClickRow(2);
  RetypeMelody("32a3 4.c1");
  // The count is read before Update so the check proves Update asked no question at all.
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  Click(Find<Button>("btnUpdate"));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_EQ(Melody(), "32a3 4.c1 ");
  EXPECT_EQ(ReadMelody(3).strMelody, "32a3 4.c1 ");
  EXPECT_EQ(ReadMelody(3).bytTempo, 40);
  EXPECT_EQ(StoredNames()[2], "Three");
  EXPECT_FALSE(Collection()->ItemChanged());
  EXPECT_EQ(States(), "EDDEEEE");
}

TEST_F(CollectionPanelTest, AMelodyThatFailsTheCheckIsNeitherAddedNorUpdated) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  // 9x9 fails the melody check, so neither Update nor Add may write; the file and
  // glngMelodiesCount still hold five melodies.
  RetypeMelody("4c1 9x9");
  Click(Find<Button>("btnUpdate"));
  EXPECT_EQ(ReadMelody(1).strMelody, "4c1 ");
  Click(Find<Button>("btnAdd"));
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_EQ(glngMelodiesCount, 5);
  EXPECT_EQ(States(), "EDDEEDE");  // Add and Update wait for the next change
  // The melody is still the user's unstored edit: another row asks before discarding it.
  EXPECT_TRUE(Collection()->ItemChanged());
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  ClickRow(3);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Melody(), "4c1 9x9 ");
}

TEST_F(CollectionPanelTest, RemovingAsksAndTheNeighbourMovesIntoTheRow) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  ClickRow(1);
  frmConfirmRemove::Instance().SetNextAnswer(false);
  Click(Find<Button>("btnRemove"));
  EXPECT_EQ(list->ListCount(), 5);

  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnRemove"));
  EXPECT_EQ(Rows(), QStringList({"One", "Three", "Four", "Five"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 300 + 4 * 150);
  // The row below the removed one moves into its index, 1, and is loaded as the current item.
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(Melody(), "16e3 ");
  EXPECT_EQ(Collection()->LoadedItem(), 1);

  // Removing the last row selects the row above it.
  ClickRow(3);
  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnRemove"));
  EXPECT_EQ(Rows(), QStringList({"One", "Three", "Four"}));
  // With no row below, the row above is selected: index 2 after index 3 is removed.
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(Melody(), "2f1 ");
}

TEST_F(CollectionPanelTest, RemovingTheOnlyMelodyEmptiesTheList) {
  OpenThroughDialog(MakeCollection("one.mcf", {{"Only", "4c1 4d1", 90}}));
  ClickRow(0);
  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnRemove"));
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_EQ(glngMelodiesCount, 0);
  // With nothing left, LoadedItem returns to -1, the value it also has after Close.
  EXPECT_EQ(Collection()->LoadedItem(), -1);
  EXPECT_EQ(States(), "EEDDDDD");  // the editor still holds a melody that can be added
}

TEST_F(CollectionPanelTest, UpAndDownSwapInTheFileAndInTheList) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(1);
  Click(Find<Button>("btnItemUp"));
  EXPECT_EQ(Rows(), QStringList({"Two", "One", "Three", "Four", "Five"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Collection()->LoadedItem(), 0);
  EXPECT_EQ(Melody(), "8d2 ");
  EXPECT_FALSE(Find<Button>("btnItemUp")->Enabled());
  // Up on the first row does nothing, even when called directly.
  emit Find<Button>("btnItemUp")->Click();
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(Rows().first(), "Two");

  ClickRow(3);
  Click(Find<Button>("btnItemDown"));
  EXPECT_EQ(Rows(), QStringList({"Two", "One", "Three", "Five", "Four"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(list->ListIndex(), 4);
  EXPECT_EQ(Melody(), "2f1 ");
  // Down on the last row, called the same way, must change nothing either.
  emit Find<Button>("btnItemDown")->Click();
  EXPECT_EQ(StoredNames(), Rows());
}

TEST_F(CollectionPanelTest, AfterCloseAndOpenTheSameRowLoadsTheNewCollection) {
  const std::string first = MakeCollection("first.mcf", Five());
  const std::string second = MakeCollection("second.mcf", {{"Other", "32g3", 56}});
  OpenThroughDialog(first);
  ClickRow(0);
  Click(Find<Button>("btnClose"));
  // Close resets the loaded item, so row 0 of the next collection is loaded rather than taken as
  // already loaded.
  EXPECT_EQ(Collection()->LoadedItem(), -1);
  OpenThroughDialog(second);
  ClickRow(0);
  EXPECT_EQ(Melody(), "32g3 ");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "56");
}

TEST_F(CollectionPanelTest, NewAfterADeclinedQuestionGoesOnWithoutUnstoredChanges) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  TypeInEditor("4d1");
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  ClickRow(1);
  EXPECT_EQ(list->ListIndex(), 0);
  // Update stores the change, so the New that follows has nothing to ask about and takes exactly
  // the one name the dialog has queued.
  Click(Find<Button>("btnUpdate"));  // the change is stored: nothing left to ask about
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  CommonDialog::SetNextFileName(folder.filePath("next.mcf"));
  Click(Find<Button>("btnNew"));
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_EQ(CommonDialog::PendingAnswers(), 0);
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_TRUE(QFileInfo::exists(folder.filePath("next.mcf")));
}

TEST_F(CollectionPanelTest, CancellingTheDialogs) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  CommonDialog::SetNextCancel();
  Click(Find<Button>("btnOpen"));  // nothing is closed
  EXPECT_EQ(list->ListCount(), 5);
  CommonDialog::SetNextCancel();
  Click(Find<Button>("btnNew"));  // the collection is closed first and stays closed
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_FALSE(Collection()->CollectionOpen());
}

TEST_F(CollectionPanelTest, OnlyADroppedFileEndingInMcfOpens) {
  const std::string five = MakeCollection("five.mcf", Five());
  const std::string upper = MakeCollection("UPPER.MCF", {{"Loud", "4c1", 100}});
  QFile text(folder.filePath("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  OpenThroughDialog(five);

  QMimeData dragged;
  // Plain text holding a path is not taken, and neither is a URL to a file not ending in .mcf; the
  // five rows stay.
  dragged.setText(QString::fromStdString(upper));
  emit list->OLEDragDrop(&dragged, 0, 1, 0, 0, 0);
  QMimeData textFile;
  textFile.setUrls({QUrl::fromLocalFile(text.fileName())});
  emit list->OLEDragDrop(&textFile, 0, 1, 0, 0, 0);
  EXPECT_EQ(list->ListCount(), 5);

  QMimeData collection;
  // Of the two URLs, the first, UPPER.MCF, is opened, so the extension is matched without regard
  // to case.
  collection.setUrls({QUrl::fromLocalFile(QString::fromStdString(upper)),
                      QUrl::fromLocalFile(QString::fromStdString(five))});
  EXPECT_TRUE(Collection()->CheckOLEDrop(&collection));
  emit list->OLEDragDrop(&collection, 0, 1, 0, 0, 0);
  EXPECT_EQ(Rows(), QStringList({"Loud"}));
  EXPECT_EQ(gstrCollectionFile, upper);
}

// The list used to take every drag (the pointer promised a drop it then ignored).
TEST_F(CollectionPanelTest, TheListRefusesADragItWouldIgnore) {
  const std::string five = MakeCollection("five.mcf", Five());
  QFile text(folder.filePath("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  // Sends an enter event and then a move event carrying one file URL, and reports whether the list
  // accepted both.
  const auto taken = [this](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    return enter.isAccepted() && move.isAccepted();
  };
  EXPECT_TRUE(taken(QString::fromStdString(five)));
  EXPECT_FALSE(taken(text.fileName()));
}

// The name box used to take any length (cut on Enter), to ignore Escape, and to stay open when
// left with Tab, so that a later Enter played the melody.
TEST_F(CollectionPanelTest, TheNameBoxTakes48CharactersEscapeCancelsAndLeavingConfirms) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(1);
  Click(Find<Button>("btnRename"));
  ASSERT_TRUE(NameEditOpen());
  list->EditBox()->clear();
  QTest::keyClicks(list->EditBox(), QString(60, 'x'));
  // Sixty typed characters leave 48 in the box, the size of the name field.
  EXPECT_EQ(list->EditBox()->text(), QString(48, 'x'));
  QTest::keyClick(list->EditBox(), Qt::Key_Escape);
  EXPECT_FALSE(NameEditOpen());
  EXPECT_EQ(Rows()[1], "Two");
  EXPECT_EQ(StoredNames()[1], "Two");
  EXPECT_FALSE(Collection()->NamingNewItem());
  EXPECT_TRUE(Find<Button>("btnRename")->Enabled());

  Click(Find<Button>("btnRename"));
  list->EditBox()->clear();
  QTest::keyClicks(list->EditBox(), "Evening");
  // Leaving with Tab confirms the typed name as Enter would, and stores it in the file.
  QTest::keyClick(list->EditBox(), Qt::Key_Tab);
  EXPECT_FALSE(NameEditOpen());
  EXPECT_EQ(Rows()[1], "Evening");
  EXPECT_EQ(StoredNames()[1], "Evening");
  EXPECT_FALSE(Collection()->NamingNewItem());
}

TEST_F(CollectionPanelTest, ANotCollectionFileIsReportedAndNothingStaysOpen) {
  QFile junk(folder.filePath("junk.mcf"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The 400 bytes of 'x' give a file with the right extension whose content the format check
  // refuses, so the open must fail with the format message and leave nothing open.
  junk.write(QByteArray(400, 'x'));
  junk.close();
  QtMessageBox::PreloadAnswers(1);
  OpenThroughDialog(junk.fileName().toStdString());
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  EXPECT_EQ(QtMessageBox::Answered()[0].strText, "Can not open (" + junk.fileName().toStdString() +
                                                     ").\r\nIt's format is not understood.");
  EXPECT_FALSE(Collection()->CollectionOpen());
  EXPECT_EQ(States(), "DDDDDDD");
}

TEST_F(CollectionPanelTest, TheHandOffOpensAnExistingFileInCollectionMode) {
  const std::string path = MakeCollection("my songs.mcf", Five());
  ASSERT_TRUE(Find<Button>("btnButtonsPad")->ButtonDown());
  Find<QLineEdit>("txtOpen")->setText(folder.filePath("missing.mcf"));
  // A path to a missing file is cleared from the box and ignored: no collection opens and the
  // button pad stays chosen.
  EXPECT_EQ(Find<QLineEdit>("txtOpen")->text(), "");
  EXPECT_FALSE(Collection()->CollectionOpen());
  EXPECT_TRUE(Find<Button>("btnButtonsPad")->ButtonDown());

  // The surrounding quotes are removed before the path is opened; the panel switches to collection
  // mode and locks that button down.
  Find<QLineEdit>("txtOpen")->setText("\"" + QString::fromStdString(path) + "\"");
  EXPECT_EQ(Find<QLineEdit>("txtOpen")->text(), "");
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_TRUE(Find<Button>("btnCollection")->ButtonDown());
  EXPECT_TRUE(Find<Button>("btnCollection")->Locked());
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isHidden());
  EXPECT_TRUE(Find<QFrame>("fraButtonsPad")->isHidden());
}

TEST_F(CollectionPanelTest, AFailedWriteIsReportedAndTheMelodyIsKept) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  ClickRow(0);
  TypeInEditor(" 8g1");
  // The file may not grow: appending a melody fails as on a full disk.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  // The soft limit equals the current file size, so the 150 bytes of the new melody cannot be
  // appended.
  limit.rlim_cur = static_cast<rlim_t>(QFileInfo(QString::fromStdString(path)).size());
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  QtMessageBox::PreloadAnswers(1);
  Click(Find<Button>("btnAdd"));
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  // rfind at position 0 checks that the message begins with this text; what follows carries the
  // system's error.
  EXPECT_EQ(
      QtMessageBox::Answered()[0].strText.rfind("Can not add the melody to (" + path + ").\r\n", 0),
      0u)
      << QtMessageBox::Answered()[0].strText;
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_EQ(StoredNames().size(), 5);
  EXPECT_EQ(Melody(), "4c1 8g1 ");
  EXPECT_TRUE(Collection()->ItemChanged());
  EXPECT_TRUE(Find<Button>("btnAdd")->Enabled());
  EXPECT_FALSE(NameEditOpen());
}

// After a rename the file refused, Rename and Remove used to stay enabled with no row selected.
TEST_F(CollectionPanelTest, AfterARefusedRenameTheButtonsFollowTheSelection) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(1);
  Click(Find<Button>("btnRename"));
  list->EditBox()->clear();
  QTest::keyClicks(list->EditBox(), "Evening");
  // No file may be written: the rename fails as on a full disk.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  // A zero limit makes any write that would grow a file past zero bytes fail, so the rename cannot
  // be written.
  limit.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  QtMessageBox::PreloadAnswers(1);
  PressEnterInEdit();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  EXPECT_EQ(StoredNames()[1], "Two");
  EXPECT_EQ(Rows()[1], "Two");
  // The highlight is looked up by its place among the visible rows, the list index less the top
  // item; Rename and Remove must be on exactly when a row is current and highlighted.
  const bool selected =
      list->ListIndex() >= 0 && list->IsRowHighlighted(list->ListIndex() - list->TopItem());
  EXPECT_EQ(Find<Button>("btnRename")->Enabled(), selected);
  EXPECT_EQ(Find<Button>("btnRemove")->Enabled(), selected);
  EXPECT_FALSE(Collection()->NamingNewItem());
}

TEST_F(CollectionPanelTest, SelectingAnotherRowWhileAPreviewPlaysStopsIt) {
  UseRealToneBank();
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  Click(Find<Button>("btnPreview"));
  window->IntrfcPreviewOpeningComplete();  // as the player window reports the open device
  Click(Find<Button>("btnPlayMelody"));
  ASSERT_TRUE(Find<Button>("btnPlayMelody")->isHidden()) << "playing";
  ASSERT_TRUE(Find<Button>("btnTempoUp")->Locked());
  // The calls made while playback started are cleared, so only the calls from the row change are
  // compared.
  player.calls.clear();
  ClickRow(2);
  // Selecting another row stops the player once, unlocks the controls playback had locked, and
  // then loads the new melody.
  EXPECT_EQ(player.calls, std::vector<std::string>{"stop"});
  EXPECT_FALSE(Find<Button>("btnPlayMelody")->isHidden());
  EXPECT_FALSE(Find<Button>("btnTempoUp")->Locked());
  EXPECT_FALSE(Find<QPlainTextEdit>("txtMelody")->isReadOnly());
  EXPECT_EQ(Melody(), "16e3 ");
}

TEST_F(CollectionPanelTest, UpdateStoresTheShownTempoEvenBetweenTheTableValues) {
  // Tempo 101 lies between the table values; Update and Add must both store the shown value, not a
  // nearby table one.
  OpenThroughDialog(MakeCollection("odd.mcf", {{"Odd", "4c1", 101}, {"Even", "4d1", 100}}));
  ClickRow(0);
  ASSERT_EQ(Find<QLabel>("lblTempo")->text(), "101");
  TypeInEditor(" 8e1");
  Click(Find<Button>("btnUpdate"));
  const StoredMelody stored = ReadMelody(1);
  EXPECT_EQ(stored.bytTempo, 101);
  EXPECT_EQ(stored.strMelody, "4c1 8e1 ");
  // Added, the same tempo is stored too.
  TypeInEditor(" 8f1");
  Click(Find<Button>("btnAdd"));
  PressEnterInEdit();
  EXPECT_EQ(ReadMelody(3).bytTempo, 101);
}

TEST_F(CollectionPanelTest, DoubleClickAndEnterOnARowPreviewAndPlayIt) {
  UseRealToneBank();
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  const struct {
    const char* how;
    std::function<void()> act;
  } cases[] = {
      {"double-click",
       [this] { QTest::mouseDClick(list->ListItem(1), Qt::LeftButton, {}, QPoint(5, 5)); }},
      {"Enter", [this] { QTest::keyClick(list->FocusBox(), Qt::Key_Return); }},
  };
  for (const auto& c : cases) {
    ClickRow(1);
    player.calls.clear();
    c.act();
    // Both ways unload the previous melody, load the selected one and play it, in that order.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"unload", "load", "play"})) << c.how;
    EXPECT_EQ(Melody(), "8d2 ") << c.how;
    EXPECT_TRUE(Find<Button>("btnPlayMelody")->isHidden()) << c.how << ": playing";
    Click(Find<Button>("btnStopMelody"));
    window->IntrfcPreviewOpeningComplete();
  }
}

class CommandLineStartTest : public CollectionPanelTest {
 protected:
  // A main window loaded as the program loads it, with the given command-line text.
  void Restart(const std::string& strCommandLine) {
    // Bindings are dropped before the old window is destroyed and set again for the new one, with
    // the same player and reader.
    bindings->UnbindWindows();
    window.reset();
    window = std::make_unique<frmMainGraphics>();
    bindings->BindWindows(window.get(), &player, &reader);
    // EndProgram is replaced by an empty function, so a call to it during Load does nothing.
    window->EndProgram = [] {};
    window->strCommandLine = strCommandLine;
    // Load handles strCommandLine, so a collection named there opens here, before the window is
    // shown.
    window->Load();
    // The list is looked up again because the one held before belonged to the destroyed window.
    list = Find<List>("lstCollection");
  }
};

TEST_F(CommandLineStartTest, AnExistingCollectionOpensInCollectionModeBeforeTheWindowShows) {
  const std::string path = MakeCollection("start.mcf", Five());
  Restart(path);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_TRUE(Find<Button>("btnCollection")->ButtonDown());
  EXPECT_FALSE(Find<QFrame>("fraCollection")->isHidden());

  // A missing file, empty text and a folder path must each leave no collection open and the button
  // pad chosen.
  for (const std::string& text :
       {folder.filePath("missing.mcf").toStdString(), std::string(), folder.path().toStdString()}) {
    // The collection from the previous start is closed first, so each restart begins with nothing
    // open.
    CloseCollection();
    Restart(text);
    EXPECT_FALSE(Collection()->CollectionOpen()) << text;
    EXPECT_TRUE(Find<Button>("btnButtonsPad")->ButtonDown()) << text;
  }
}

}  // namespace

// The collection panel alone on a bare widget, with an editor panel beside it: opening a
// collection and loading a melody reach the other panels only through the host interface.
TEST(CollectionPanelAlone, OpeningAndLoadingAMelodyGoThroughItsHost) {
  QTemporaryDir folder;
  BuildDataPaths(folder.path().toStdString(), ProgramCopy::Working, {});
  const std::string path = folder.filePath("songs.mcf").toStdString();
  CreateCollectionFile(path);
  ConsoleTextBox box("8c2 4d1");
  ASSERT_TRUE(CheckMelody(box));
  // AddMelody is given gstrEntries and gbytEntriesCount right after CheckMelody accepted the box,
  // so the check comes first.
  AddMelody(gstrEntries, gbytEntriesCount, "First", 125);
  // The collection is closed so that the panel opens the file afresh from the command line.
  CloseCollection();

  QWidget window;
  RecordingPanelHost host;
  MelodyEditorPanel editor(&window, host);
  CollectionPanel collection(&window, editor, host);
  collection.Load();
  collection.ProcessCommandLine(path);
  // Opening from the command line asks the host for collection mode and for nothing else.
  EXPECT_EQ(host.calls, std::vector<std::string>{"collection mode"});
  auto* list = window.findChild<List*>("lstCollection");
  ASSERT_EQ(list->ListCount(), 1);

  host.calls.clear();
  // A click on the only row reaches preview mode, stopping and the tempo display only through host
  // calls, and fills the editor with the stored melody and its trailing space.
  QTest::mouseClick(list->ListItem(0), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(host.Called("preview mode"));
  EXPECT_TRUE(host.Called("stop playing"));
  EXPECT_TRUE(host.Called("show tempo 125"));
  EXPECT_EQ(editor.MelodyText(), "8c2 4d1 ");
  CloseCollection();
}
