// The collection panel and the file behind it: the file replaced, deleted or changed by another
// program while the window shows it, a file another program holds for a moment, and a folder the
// user may not write.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "shared/User_Messages.h"
#include "support/CollectionPanelFixture.h"
#include "support/EditorLockHolder.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CollectionOnDiskTest : public CollectionPanelTest {
 protected:
  std::vector<FixtureMelody> Two() const { return {{"Alpha", "4c1", 100}, {"Beta", "8d2", 125}}; }

  // Runs tonvale-cli as another program would.
  static int RunCli(const QStringList& args) {
    QProcess cli;
    cli.start(QString(TONVALE_BIN_DIR) + "/tonvale-cli", args);
    if (!cli.waitForFinished(30000)) return -1;
    return cli.exitCode();
  }

  // Lets the window see what happened to its file.
  static void LetTheWindowLook() { QTest::qWait(400); }
  // Lets the window work until the condition holds (true) or five seconds have passed (false).
  template <typename Condition>
  static bool Eventually(Condition condition) {
    return QTest::qWaitFor(condition, 5000);
  }
};

// Replaced behind the window (a rename over its path) before the window has noticed: the edit is
// refused with a message, neither file is written, the melody stays in the editor unstored, and
// editing is no longer offered. "Open Again" then shows what the path now holds.
TEST_F(CollectionOnDiskTest, AnEditOfACollectionReplacedBehindTheWindowIsRefusedAndReopenable) {
  const std::string path = MakeCollection("five.mcf", Five());
  const std::string other = MakeCollection("other.mcf", Two());
  const std::string kept = folder.filePath("opened.mcf").toStdString();
  OpenThroughDialog(path);
  ASSERT_EQ(::link(path.c_str(), kept.c_str()), 0);  // keeps the opened file to look at
  const std::string opened = Bytes(path);
  const std::string replacement = Bytes(other);
  ClickRow(0);
  TypeInEditor(" 8g1");

  ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
  QtMessageBox::PreloadOfferAnswers({false});
  Click(Find<Button>("btnAdd"));
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "File Error");
  EXPECT_EQ(QtMessageBox::Answered()[0].strText, CollectionGoneText(path));
  EXPECT_EQ(Bytes(kept), opened);
  EXPECT_EQ(Bytes(path), replacement);
  EXPECT_EQ(Melody(), "4c1 8g1 ");
  EXPECT_TRUE(Collection()->ItemChanged());
  EXPECT_FALSE(EditingButtonsVisible());
  EXPECT_FALSE(Find<QLabel>("imgReadOnly")->isHidden());
  EXPECT_EQ(Rows(), QStringList({"One", "Two", "Three", "Four", "Five"}));
  LetTheWindowLook();
  EXPECT_EQ(QtMessageBox::Answered().size(), 1u) << "said twice";

  // Later the user takes the offer: the unstored melody is asked about first.
  frmConfirmDiscard::Instance().SetNextAnswer(true);
  Click(Find<Button>("btnClose"));  // asks first: the melody in the editor was not stored
  OpenThroughDialog(path);
  EXPECT_EQ(Rows(), QStringList({"Alpha", "Beta"}));
  EXPECT_TRUE(EditingButtonsVisible());
}

// Replaced while the window just shows it: the window notices by itself, says so and offers to
// open the path again; taken, the list shows the new file, and edits go into it.
TEST_F(CollectionOnDiskTest, TheWindowNoticesAReplacedCollectionAndOpensItAgain) {
  const std::string path = MakeCollection("five.mcf", Five());
  const std::string other = MakeCollection("other.mcf", Two());
  OpenThroughDialog(path);
  QtMessageBox::PreloadOfferAnswers({true});
  ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
  ASSERT_TRUE(Eventually([] { return QtMessageBox::Answered().size() == 1; }));
  EXPECT_EQ(QtMessageBox::Answered()[0].strText, CollectionGoneText(path));
  EXPECT_EQ(Rows(), QStringList({"Alpha", "Beta"}));
  EXPECT_TRUE(EditingButtonsVisible());
  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
  Click(Find<Button>("btnRename"));
  list->EditBox()->setText("Gamma");
  PressEnterInEdit();
  EXPECT_EQ(StoredNames(), QStringList({"Alpha", "Gamma"}));
}

// Deleted behind the window: it says so (there is nothing to open again) and offers no editing;
// nothing is created at the path.
TEST_F(CollectionOnDiskTest, TheWindowNoticesADeletedCollection) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path);
  QtMessageBox::PreloadAnswers(1);
  ASSERT_EQ(::unlink(path.c_str()), 0);
  ASSERT_TRUE(Eventually([] { return QtMessageBox::Answered().size() == 1; }));
  EXPECT_EQ(QtMessageBox::Answered()[0].strText, CollectionGoneText(path));
  EXPECT_FALSE(EditingButtonsVisible());
  ClickRow(2);
  EXPECT_EQ(Melody(), "16e3 ");  // the melodies it showed can still be read
  EXPECT_FALSE(fs::exists(path));
}

// A collection opened for reading only follows the changes another program makes: the list shows
// what the file holds, and a click loads the melody the row shows.
TEST_F(CollectionOnDiskTest, AReadOnlyCollectionFollowsChangesMadeBehindIt) {
  const std::string path = MakeCollection("five.mcf", Five());
  OpenThroughDialog(path, true);
  ASSERT_EQ(RunCli({"collection", "remove", QString::fromStdString(path), "1"}), 0);
  EXPECT_TRUE(Eventually([&] {
    return Rows() == QStringList({"Two", "Three", "Four", "Five"});
  })) << Rows().join(",").toStdString();
  ClickRow(0);
  EXPECT_EQ(Melody(), "8d2 ");
  ASSERT_EQ(RunCli({"collection", "rename", QString::fromStdString(path), "2", "Drei"}), 0);
  EXPECT_TRUE(Eventually([&] {
    return Rows() == QStringList({"Two", "Drei", "Four", "Five"});
  })) << Rows().join(",").toStdString();
  // Replaced as a whole (a new collection over it): the list shows the new one.
  ASSERT_EQ(RunCli({"collection", "new", QString::fromStdString(path)}), 0);
  EXPECT_TRUE(Eventually([&] { return Rows() == QStringList(); }))
      << Rows().join(",").toStdString();
  EXPECT_TRUE(QtMessageBox::Answered().empty());
}

// A window opened while another program edits the file waits a little; still held, the
// collection opens for reading only, the window says why (naming the holder) and offers to try
// again; tried again once the other program is done, it may be edited.
TEST_F(CollectionOnDiskTest, ABusyCollectionSaysWhyItIsReadOnlyAndCanBeTriedAgain) {
  const std::string path = MakeCollection("five.mcf", Five());
  EditorLockHolder holder(path, std::chrono::seconds(3));
  ASSERT_GT(holder.Pid(), 0);
  QtMessageBox::PreloadOfferAnswers({true});
  const std::string process = "process " + std::to_string(holder.Pid()) + " of user";
  OpenThroughDialog(path);  // waits 2 s, says why, tries again and waits for the holder's end
  holder.Wait();
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, kReadOnlyTitle);
  const std::string& text = QtMessageBox::Answered()[0].strText;
  EXPECT_NE(text.find("is opened as a read-only collection"), std::string::npos) << text;
  EXPECT_NE(text.find(process), std::string::npos) << text;
  EXPECT_TRUE(EditingButtonsVisible());
  EXPECT_EQ(Rows().size(), 5);
}

// A writable collection in a folder the user may not write (another user's 0666 file in that
// user's 0755 folder) opens for reading only and says why in the words of the read-only sign,
// naming no file the program keeps beside it. Run as "nobody" on a collection the superuser made.
TEST_F(CollectionOnDiskTest, AWritableCollectionInAnUnwritableFolderOpensReadOnlyAndSaysWhy) {
  const char* given = std::getenv("TONVALE_TEST_THEIRS");
  if (::geteuid() == 0) {
    char theirs[] = "/tmp/tonvale-theirs-XXXXXX";
    ASSERT_NE(::mkdtemp(theirs), nullptr);
    const std::string path = std::string(theirs) + "/theirs.mcf";
    const std::string made = MakeCollection("theirs.mcf", Five());
    fs::copy_file(made, path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(theirs, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::string before = Bytes(path);
    QProcessEnvironment extra;
    extra.insert("TONVALE_TEST_THEIRS", QString::fromStdString(path));
    const bool blnRan = RerunAsNobody(extra);
    EXPECT_EQ(Bytes(path), before);
    fs::remove_all(theirs);
    if (!blnRan) GTEST_SKIP() << "\"nobody\" cannot run this program";
    return;
  }
  if (given == nullptr) GTEST_SKIP() << "runs as another user on a collection the superuser made";
  const std::string path = given;
  QtMessageBox::PreloadAnswers(1);
  OpenThroughDialog(path);
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  const auto& said = QtMessageBox::Answered()[0];
  EXPECT_EQ(said.strTitle, kReadOnlyTitle);
  EXPECT_NE(said.strText.find("is opened as a read-only collection"), std::string::npos);
  EXPECT_NE(said.strText.find("folder cannot be written"), std::string::npos) << said.strText;
  EXPECT_EQ(said.strText.find("journal"), std::string::npos) << said.strText;
  EXPECT_FALSE(EditingButtonsVisible());
  EXPECT_FALSE(Find<QLabel>("imgReadOnly")->isHidden());
  EXPECT_FALSE(Find<QLabel>("imgReadOnly")->toolTip().isEmpty());
  ClickRow(1);
  EXPECT_EQ(Melody(), "8d2 ");
}

}  // namespace
