/*
 * These tests drive the main window's collection panel the way a user would: file dialogs answered
 * in advance, row clicks, typing in the melody editor, and button clicks. After each step they
 * check the list rows, the names and melodies stored in the file, the loaded melody and tempo, and
 * the panel's buttons. States() gives one letter per button, E for enabled and D for disabled; the
 * sixth is Up and the seventh is Down. File sizes follow from a 300-byte header plus 150 bytes per
 * melody. POSIX calls set up read-only files, a lock held by another holder, a file-size limit and
 * a run as another user.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <csignal>

#include "CollectionPanelFixture.h"

namespace {

// Row 1 carries tempo 125, shown in the label and found at index 11 of the tempo table. Loading it
// marks that row as loaded and the melody as unchanged.
TEST_F(CollectionPanelTest, OpeningFillsTheListAndSelectingLoadsTheMelodyWithItsTempo) {
  const std::string path = MakeCollection("five.mcf", Five());
  EXPECT_EQ(States(), "DDDDDDD");
  OpenThroughDialog(path);
  EXPECT_EQ(Rows(), QStringList({"One", "Two", "Three", "Four", "Five"}));
  EXPECT_TRUE(window->blnCollectionOpen);
  EXPECT_EQ(States(), "EDDDDDD");  // the editor is empty: nothing to add

  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
  EXPECT_EQ(window->lblTempo->text(), "125");
  EXPECT_EQ(window->varTempoIndex, 11);
  EXPECT_EQ(window->intLoadedItem, 1);
  EXPECT_FALSE(window->blnItemChanged);
  EXPECT_EQ(States(), "EDDEEEE");
  ClickRow(0);
  EXPECT_EQ(States(), "EDDEEDE");  // no Up on the first row
  ClickRow(4);
  EXPECT_EQ(Melody(), "1g2 ");
  EXPECT_EQ(States(), "EDDEEED");  // no Down on the last row

  // The user changes the melody: it can be added or stored, not moved, renamed or removed.
  TypeInEditor("4a1");
  // Once typed, the melody can be added or stored, but every button that acts on a row is
  // disabled: "EEEDDDD".
  EXPECT_TRUE(window->blnItemChanged);
  EXPECT_EQ(States(), "EEEDDDD");
}

TEST_F(CollectionPanelTest, AReadOnlyCollectionHidesTheEditingButtonsButCanBeBrowsed) {
  const std::string path = MakeCollection("five.mcf", Five());
  struct Case {
    const char* how;
    bool tickBox;
    bool lockElsewhere;
  };
  // There are two routes to a read-only collection: the dialog's read-only box, or an exclusive
  // flock held on another descriptor. The lock must succeed without waiting, or the case tests
  // nothing.
  for (const Case& c :
       {Case{"read-only box ticked", true, false}, Case{"locked by another copy", false, true}}) {
    int other = -1;
    if (c.lockElsewhere) {
      other = ::open(path.c_str(), O_RDWR);
      ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    }
    OpenThroughDialog(path, c.tickBox);
    EXPECT_FALSE(EditingButtonsVisible()) << c.how;
    EXPECT_FALSE(window->imgReadOnly->isHidden()) << c.how;
    ClickRow(2);
    EXPECT_EQ(Melody(), "16e3 ") << c.how;
    // Close stays enabled while read-only. Closing empties the list and brings back the editing
    // buttons, so the next case starts from the same state.
    EXPECT_TRUE(window->btnClose->Enabled());
    Click(window->btnClose);
    EXPECT_TRUE(EditingButtonsVisible()) << c.how;
    EXPECT_TRUE(window->imgReadOnly->isHidden()) << c.how;
    EXPECT_EQ(list->ListCount(), 0);
    if (other >= 0) ::close(other);
  }
  // Opened plainly, the same file is editable again.
  OpenThroughDialog(path);
  EXPECT_TRUE(EditingButtonsVisible());
  EXPECT_TRUE(window->imgReadOnly->isHidden());
}

TEST_F(CollectionPanelTest, AFileWithoutWritePermissionOpensReadOnly) {
  // Root can write every file, so the owner-only permission would not make the file read-only. The
  // program therefore reruns just this test in a child that drops its groups, then its group id,
  // then its user id. Changing the user id last keeps the right to change the group. The child
  // exits with 97 if any step fails, and a pass needs both exit code 0 and gtest's pass line.
  if (::geteuid() == 0) {
    // Root may write every file: the same test runs again in a copy of this program that has
    // given up root for "nobody".
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) GTEST_SKIP() << "no user \"nobody\" to run as";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets HOME set to /tmp and no XDG_RUNTIME_DIR, so it does not use root's folders.
    environment.insert("HOME", "/tmp");
    environment.remove("XDG_RUNTIME_DIR");
    child.setProcessEnvironment(environment);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    child.setChildProcessModifier([uid, gid] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) _exit(97);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=CollectionPanelTest.AFileWithoutWritePermissionOpensReadOnly"});
    // A build inside a folder closed to other users cannot be started as "nobody".
    if (!child.waitForStarted(10000)) GTEST_SKIP() << "\"nobody\" cannot run this program";
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return;
  }
  const std::string path = MakeCollection("five.mcf", Five());
  QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner);
  OpenThroughDialog(path);
  EXPECT_FALSE(EditingButtonsVisible());
  EXPECT_FALSE(window->imgReadOnly->isHidden());
  // It can still be browsed.
  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
}

TEST_F(CollectionPanelTest, AnsweringNoToDiscardKeepsTheRowAndTheEditedText) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  TypeInEditor("8b2");
  const QString edited = Melody();
  // A declined discard keeps row 0 selected and the edited text in the editor; the second click on
  // Close is declined the same way.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  ClickRow(3);
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Melody(), edited);
  EXPECT_TRUE(window->blnItemChanged);
  // Closing is declined the same way.
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  Click(window->btnClose);
  EXPECT_TRUE(window->blnCollectionOpen);
  EXPECT_EQ(list->ListCount(), 5);
  // Yes discards: the other melody is loaded.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  ClickRow(3);
  EXPECT_EQ(Melody(), "2f1 ");
  EXPECT_FALSE(window->blnItemChanged);
}

TEST_F(CollectionPanelTest, NewCollectionThenAddAndNameAMelodyInPlace) {
  // The save form adds the extension to a name typed without one.
  CommonDialog::SetNextFileName(folder.filePath("fresh"));
  Click(window->btnNew);
  const QString path = folder.filePath("fresh.mcf");
  ASSERT_TRUE(QFileInfo::exists(path));
  // The new collection is just the 300-byte header. Add then appends one 150-byte melody to give
  // 450, stored under "Untitled" with the default tempo 100. Runs of spaces are collapsed: "4c1
  // 8#d2 16-" becomes "4c1 8#d2 16- ".
  EXPECT_EQ(QFileInfo(path).size(), 300);
  EXPECT_EQ(States(), "EDDDDDD");

  TypeInEditor("4c1   8#d2 16-");
  EXPECT_EQ(States(), "EEDDDDD");
  Click(window->btnAdd);
  EXPECT_EQ(Rows(), QStringList({"Untitled"}));
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(Melody(), "4c1 8#d2 16- ");
  EXPECT_TRUE(NameEditOpen());
  EXPECT_TRUE(window->blnNamingNewItem);
  EXPECT_EQ(States(), "EDDDDDD");
  EXPECT_EQ(QFileInfo(path).size(), 450);

  // An empty name is refused and the edit stays open.
  list->EditBox()->clear();
  QtMessageBox::PreloadAnswers(1);
  PressEnterInEdit();
  EXPECT_TRUE(NameEditOpen());
  ASSERT_FALSE(QtMessageBox::Answered().empty());
  EXPECT_EQ(QtMessageBox::Answered().back().strTitle, "Melody Name");

  QTest::keyClicks(list->EditBox(), "Morning Bell");
  PressEnterInEdit();
  EXPECT_FALSE(NameEditOpen());
  EXPECT_FALSE(window->blnNamingNewItem);
  EXPECT_EQ(Rows(), QStringList({"Morning Bell"}));
  EXPECT_EQ(StoredNames(), QStringList({"Morning Bell"}));
  // ReadMelody counts from 1, so record 1 is row 0.
  EXPECT_EQ(ReadMelody(1).strMelody, "4c1 8#d2 16- ");
  EXPECT_EQ(ReadMelody(1).bytTempo, 100);
  EXPECT_EQ(States(), "EDDEEDD");
}

TEST_F(CollectionPanelTest, WhileANameIsTypedUpAndDownAreRefusedAndANewAddEndsTheEdit) {
  OpenThroughDialog(MakeCollection("two.mcf", {{"A", "4c1", 100}, {"B", "4d1", 100}}));
  ClickRow(0);
  TypeInEditor(" 8e1");
  Click(window->btnAdd);  // "Untitled" as row 2, named in place
  ASSERT_TRUE(NameEditOpen());
  QTest::keyClicks(list->EditBox(), "Typed");
  // Up is called directly while the name is being typed. It is refused, and the typed "Typed" is
  // not stored either.
  window->btnItemUp_Click();
  EXPECT_EQ(Rows(), QStringList({"A", "B", "Untitled"}));
  EXPECT_EQ(StoredNames(), QStringList({"A", "B", "Untitled"}));

  // Adding again ends the open edit without storing the typed name.
  TypeInEditor(" 8f1");
  Click(window->btnAdd);
  EXPECT_EQ(Rows(), QStringList({"A", "B", "Untitled", "Untitled"}));
  EXPECT_EQ(StoredNames(), Rows());
  // The second Add appends a new row at index 3 and selects it.
  EXPECT_EQ(list->ListIndex(), 3);

  // Closing ends it too, and the next collection starts without an edit box.
  Click(window->btnClose);
  EXPECT_FALSE(NameEditOpen());
  EXPECT_FALSE(window->blnNamingNewItem);
}

TEST_F(CollectionPanelTest, UpdateStoresWithoutAQuestionAndKeepsTheName) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  ClickRow(2);
  RetypeMelody("32a3 4.c1");
  // Update stores the melody without asking: TimesAsked does not change. Row 2 is record 3, which
  // keeps its name "Three" and its tempo 40.
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  Click(window->btnUpdate);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_EQ(Melody(), "32a3 4.c1 ");
  EXPECT_EQ(ReadMelody(3).strMelody, "32a3 4.c1 ");
  EXPECT_EQ(ReadMelody(3).bytTempo, 40);
  EXPECT_EQ(StoredNames()[2], "Three");
  EXPECT_FALSE(window->blnItemChanged);
  EXPECT_EQ(States(), "EDDEEEE");
}

TEST_F(CollectionPanelTest, AMelodyThatFailsTheCheckIsNeitherAddedNorUpdated) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  // "9x9" fails the melody check, so neither Update nor Add writes anything. Both then stay
  // disabled until the text changes again.
  RetypeMelody("4c1 9x9");
  Click(window->btnUpdate);
  EXPECT_EQ(ReadMelody(1).strMelody, "4c1 ");
  Click(window->btnAdd);
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_EQ(glngMelodiesCount, 5);
  EXPECT_EQ(States(), "EDDEEDE");  // Add and Update wait for the next change
}

TEST_F(CollectionPanelTest, RemovingAsksAndTheNeighbourMovesIntoTheRow) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  ClickRow(1);
  frmConfirmRemove::Instance().SetNextAnswer(false);
  // A declined removal leaves all five rows. An accepted one shrinks the file to 300 + 4 × 150 =
  // 900 bytes and loads the next melody, "Three", into row 1.
  Click(window->btnRemove);
  EXPECT_EQ(list->ListCount(), 5);

  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(window->btnRemove);
  EXPECT_EQ(Rows(), QStringList({"One", "Three", "Four", "Five"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 300 + 4 * 150);
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(Melody(), "16e3 ");
  EXPECT_EQ(window->intLoadedItem, 1);

  // Removing the last row selects the row above it.
  ClickRow(3);
  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(window->btnRemove);
  EXPECT_EQ(Rows(), QStringList({"One", "Three", "Four"}));
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(Melody(), "2f1 ");
}

TEST_F(CollectionPanelTest, RemovingTheOnlyMelodyEmptiesTheList) {
  OpenThroughDialog(MakeCollection("one.mcf", {{"Only", "4c1 4d1", 90}}));
  ClickRow(0);
  frmConfirmRemove::Instance().SetNextAnswer(true);
  Click(window->btnRemove);
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_EQ(glngMelodiesCount, 0);
  // With the list empty, no row is loaded (-1). The melody left in the editor can still be added:
  // "EEDDDDD".
  EXPECT_EQ(window->intLoadedItem, -1);
  EXPECT_EQ(States(), "EEDDDDD");  // the editor still holds a melody that can be added
}

TEST_F(CollectionPanelTest, UpAndDownSwapInTheFileAndInTheList) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(1);
  Click(window->btnItemUp);
  EXPECT_EQ(Rows(), QStringList({"Two", "One", "Three", "Four", "Five"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(list->ListIndex(), 0);
  EXPECT_EQ(window->intLoadedItem, 0);
  EXPECT_EQ(Melody(), "8d2 ");
  // After moving up, the row sits at the top, so Up is disabled; a direct call on the first row
  // changes neither the list nor the file.
  EXPECT_FALSE(window->btnItemUp->Enabled());
  // Up on the first row does nothing, even when called directly.
  window->btnItemUp_Click();
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(Rows().first(), "Two");

  ClickRow(3);
  Click(window->btnItemDown);
  EXPECT_EQ(Rows(), QStringList({"Two", "One", "Three", "Five", "Four"}));
  EXPECT_EQ(StoredNames(), Rows());
  EXPECT_EQ(list->ListIndex(), 4);
  EXPECT_EQ(Melody(), "2f1 ");
  window->btnItemDown_Click();
  EXPECT_EQ(StoredNames(), Rows());
}

TEST_F(CollectionPanelTest, AfterCloseAndOpenTheSameRowLoadsTheNewCollection) {
  const std::string first = MakeCollection("first.mcf", Five());
  const std::string second = MakeCollection("second.mcf", {{"Other", "32g3", 56}});
  OpenThroughDialog(first);
  ClickRow(0);
  Click(window->btnClose);
  // Closing resets the loaded row to -1, so row 0 of the next collection loads even though the
  // same index was loaded before.
  EXPECT_EQ(window->intLoadedItem, -1);
  OpenThroughDialog(second);
  ClickRow(0);
  EXPECT_EQ(Melody(), "32g3 ");
  EXPECT_EQ(window->lblTempo->text(), "56");
}

TEST_F(CollectionPanelTest, NewAfterADeclinedQuestionGoesOnWithoutUnstoredChanges) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  ClickRow(0);
  TypeInEditor("4d1");
  frmConfirmDiscard::Instance().SetNextAnswer(false);
  ClickRow(1);
  EXPECT_EQ(list->ListIndex(), 0);
  // Update stores the change that was declined for discard, so New raises no question. New
  // consumes the preloaded file name, leaving none pending.
  Click(window->btnUpdate);  // the change is stored: nothing left to ask about
  const int asked = frmConfirmDiscard::Instance().TimesAsked();
  CommonDialog::SetNextFileName(folder.filePath("next.mcf"));
  Click(window->btnNew);
  EXPECT_EQ(frmConfirmDiscard::Instance().TimesAsked(), asked);
  EXPECT_EQ(CommonDialog::PendingAnswers(), 0);
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_TRUE(QFileInfo::exists(folder.filePath("next.mcf")));
}

TEST_F(CollectionPanelTest, CancellingTheDialogs) {
  OpenThroughDialog(MakeCollection("five.mcf", Five()));
  CommonDialog::SetNextCancel();
  // Cancelling Open keeps the current collection open. New closes the current collection before
  // its dialog, so cancelling it leaves none open.
  Click(window->btnOpen);  // nothing is closed
  EXPECT_EQ(list->ListCount(), 5);
  CommonDialog::SetNextCancel();
  Click(window->btnNew);  // the collection is closed first and stays closed
  EXPECT_EQ(list->ListCount(), 0);
  EXPECT_FALSE(window->blnCollectionOpen);
}

TEST_F(CollectionPanelTest, OnlyADroppedFileEndingInMcfOpens) {
  const std::string five = MakeCollection("five.mcf", Five());
  const std::string upper = MakeCollection("UPPER.MCF", {{"Loud", "4c1", 100}});
  QFile text(folder.filePath("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.close();
  OpenThroughDialog(five);

  QMimeData dragged;
  dragged.setText(QString::fromStdString(upper));
  // Neither dropped text nor a URL to a ".txt" file opens anything. From a URL list, the first
  // file, "UPPER.MCF", opens, so the extension is matched regardless of case.
  window->lstCollection_OLEDragDrop(&dragged);
  QMimeData textFile;
  textFile.setUrls({QUrl::fromLocalFile(text.fileName())});
  window->lstCollection_OLEDragDrop(&textFile);
  EXPECT_EQ(list->ListCount(), 5);

  QMimeData collection;
  collection.setUrls({QUrl::fromLocalFile(QString::fromStdString(upper)),
                      QUrl::fromLocalFile(QString::fromStdString(five))});
  EXPECT_TRUE(window->CheckOLEDrop(&collection));
  window->lstCollection_OLEDragDrop(&collection);
  EXPECT_EQ(Rows(), QStringList({"Loud"}));
  EXPECT_EQ(gstrCollectionFile, upper);
}

TEST_F(CollectionPanelTest, ANotCollectionFileIsReportedAndNothingStaysOpen) {
  QFile junk(folder.filePath("junk.mcf"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // 400 bytes of 'x' are not a collection. The error names the file, nothing stays open, and every
  // button is disabled.
  junk.write(QByteArray(400, 'x'));
  junk.close();
  QtMessageBox::PreloadAnswers(1);
  OpenThroughDialog(junk.fileName().toStdString());
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  EXPECT_EQ(QtMessageBox::Answered()[0].strText, "Can not open (" + junk.fileName().toStdString() +
                                                     ").\r\nIt's format is not understood.");
  EXPECT_FALSE(window->blnCollectionOpen);
  EXPECT_EQ(States(), "DDDDDDD");
}

TEST_F(CollectionPanelTest, TheHandOffOpensAnExistingFileInCollectionMode) {
  const std::string path = MakeCollection("my songs.mcf", Five());
  ASSERT_TRUE(window->btnButtonsPad->ButtonDown());
  // Setting txtOpen's text hands a path over. A missing file is ignored and the text cleared, and
  // the Buttons Pad mode stays. A quoted path containing a space opens the collection, switches to
  // Collection mode and locks that button.
  window->txtOpen->setText(folder.filePath("missing.mcf"));
  EXPECT_EQ(window->txtOpen->text(), "");
  EXPECT_FALSE(window->blnCollectionOpen);
  EXPECT_TRUE(window->btnButtonsPad->ButtonDown());

  window->txtOpen->setText("\"" + QString::fromStdString(path) + "\"");
  EXPECT_EQ(window->txtOpen->text(), "");
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_TRUE(window->btnCollection->ButtonDown());
  EXPECT_TRUE(window->btnCollection->Locked());
  EXPECT_FALSE(window->fraCollection->isHidden());
  EXPECT_TRUE(window->fraButtonsPad->isHidden());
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
  limit.rlim_cur = static_cast<rlim_t>(QFileInfo(QString::fromStdString(path)).size());
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  QtMessageBox::PreloadAnswers(1);
  Click(window->btnAdd);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  // rfind from position 0 only matches at the start, so this checks that the message begins with
  // the given text; the reason follows it.
  EXPECT_EQ(
      QtMessageBox::Answered()[0].strText.rfind("Can not add the melody to (" + path + ").\r\n", 0),
      0u)
      << QtMessageBox::Answered()[0].strText;
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_EQ(StoredNames().size(), 5);
  // After a failed write, the list and the file keep five melodies. The typed melody stays
  // unsaved, Add stays enabled and no name edit opens.
  EXPECT_EQ(Melody(), "4c1 8g1 ");
  EXPECT_TRUE(window->blnItemChanged);
  EXPECT_TRUE(window->btnAdd->Enabled());
  EXPECT_FALSE(NameEditOpen());
}

class CommandLineStartTest : public CollectionPanelTest {
 protected:
  // A main window loaded as the program loads it, with the given command-line text.
  void Restart(const std::string& strCommandLine) {
    // The bindings are released and the old window destroyed before the new one exists and is
    // bound, so nothing stays tied to the old window. EndProgram is replaced by an empty function
    // so that nothing Load triggers ends the test run.
    bindings->UnbindWindows();
    window.reset();
    window = std::make_unique<frmMainGraphics>();
    bindings->BindWindows(window.get(), &player, &reader);
    window->EndProgram = [] {};
    window->strCommandLine = strCommandLine;
    window->Load();
    list = window->lstCollection;
  }
};

TEST_F(CommandLineStartTest, AnExistingCollectionOpensInCollectionModeBeforeTheWindowShows) {
  const std::string path = MakeCollection("start.mcf", Five());
  Restart(path);
  // Load opens the collection from the command line before the window is shown.
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(list->ListCount(), 5);
  EXPECT_TRUE(window->btnCollection->ButtonDown());
  EXPECT_FALSE(window->fraCollection->isHidden());

  for (const std::string& text :
       {folder.filePath("missing.mcf").toStdString(), std::string(), folder.path().toStdString()}) {
    CloseCollection();
    Restart(text);
    EXPECT_FALSE(window->blnCollectionOpen) << text;
    EXPECT_TRUE(window->btnButtonsPad->ButtonDown()) << text;
  }
}

}  // namespace
