// Collections that other users and other programs touch: a shared collection whose edit by
// another user was killed, a file another program holds for editing, a stale temporary file of
// another user, a collection replaced or deleted behind the program, and a folder the user may
// not write. The other users are made by the test (it runs as the superuser).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "CollectionTestSupport.h"
#include "collections/CollectionFileError.h"
#include "collections/CollectionFormat.h"
#include "collections/CollectionSiblings.h"
#include "support/EditorLockHolder.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kOwner = 2001;   // owns the shared collection
constexpr unsigned kOther = 2002;   // may write it because everyone may
constexpr unsigned kReader = 2003;  // opens it for reading only

std::vector<std::string> Names() {
  struct Collector : ICollectionList {
    std::vector<std::string> names;
    void AddItem(const std::string& s) override { names.push_back(s); }
    void PositionToListTop() override {}
  } collector;
  FillCollectionList(collector);
  return collector.names;
}

std::vector<std::string> Numbered(int intCount, int intLeftOut = 0) {
  std::vector<std::string> names;
  for (int i = 1; i <= intCount; ++i)
    if (i != intLeftOut) names.push_back("M" + std::to_string(i));
  return names;
}

class CollectionShared : public CollectionTest {
 protected:
  std::string MakeNumbered(const std::string& strName, int intCount) {
    const std::string path = PathOf(strName);
    CreateCollectionFile(path);
    for (int i = 1; i <= intCount; ++i) Add("4c1", "M" + std::to_string(i), 100);
    CloseCollection();
    return path;
  }
};

// User A's removal from a collection everyone may write, in a shared folder with the sticky bit,
// is killed before each change it makes. A reader then sees the collection as it was before the
// removal or after it, never half done (melody 20 twice and 5 missing); the owner B, who may
// write it, rolls the edit back and goes on editing, although only A may remove A's journal.
TEST_F(CollectionShared, AnotherUsersKilledEditIsReadThroughAndRolledBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as three users";
  fs::permissions(folder_, fs::perms::all | fs::perms::sticky_bit);
  const std::string path = PathOf("shared.mcf");
  RunAsUser(kOwner, [&] {
    ::umask(0);
    MakeNumbered("shared.mcf", 20);
    ::chmod(path.c_str(), 0666);
  });
  const Bytes initial = FileBytes(path);
  const std::vector<std::string> before = Numbered(20);
  const std::vector<std::string> after = Numbered(20, 5);
  int stops = 0;
  for (int k = 1;; ++k) {
    WriteFileBytes(path, initial);  // in place: the owner and mode stay
    fs::remove(JournalPathOf(path));
    // User A's removal, stopped on the spot before its change k (exit 0), or run to its end.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kOther) != 0 || ::setuid(kOther) != 0)
        ::_exit(2);
      SetFileChangeHook([&, changes = 0](FileChange, std::size_t) mutable {
        if (++changes == k) ::_exit(0);
        return std::optional<std::size_t>();
      });
      try {
        if (!OpenCollection(path)) ::_exit(3);
        RemoveMelody(5);
      } catch (...) {
        ::_exit(4);
      }
      ::_exit(9);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 9) break;  // no change k: every change has been tried
    ASSERT_EQ(WEXITSTATUS(status), 0) << "user A's removal failed before change " << k;
    ++stops;
    RunAsUser(kReader, [&] {
      ASSERT_TRUE(OpenCollection(path, true));
      const std::vector<std::string> seen = Names();
      EXPECT_TRUE(seen == before || seen == after) << "reader, stopped before change " << k;
      CloseCollection();
    });
    RunAsUser(kOwner, [&] {
      ASSERT_TRUE(OpenCollection(path));
      EXPECT_FALSE(gblnCollectionReadOnly) << k;
      const std::vector<std::string> seen = Names();
      EXPECT_TRUE(seen == before || seen == after) << "owner, stopped before change " << k;
      try {
        Add("8d2", "Owner's", 125);
        RenameMelody(1, "First");
      } catch (const CollectionFileError& error) {
        ADD_FAILURE() << "the owner's edit was refused: " << error.Cause();
      }
      CloseCollection();
      ASSERT_TRUE(OpenCollection(path, true));
      EXPECT_EQ(Names().back(), "Owner's");
      CloseCollection();
    });
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(stops, 3);
}

// A file another program holds for editing is waited for a little, as a busy database is; when
// it is still held, it opens for reading only, and the reason names who holds it.
TEST_F(CollectionShared, ABusyFileIsWaitedForThenItsHolderIsNamed) {
  const std::string path = MakeNumbered("busy.mcf", 2);
  {
    EditorLockHolder brief(path, std::chrono::milliseconds(300));
    ASSERT_GT(brief.Pid(), 0);
    ASSERT_TRUE(OpenCollection(path));
    EXPECT_FALSE(gblnCollectionReadOnly) << "an edit of 0.3 s made the collection read-only";
    Add("8d2", "Third", 125);
    CloseCollection();
  }

  EditorLockHolder holder(path, std::chrono::minutes(5));
  ASSERT_GT(holder.Pid(), 0);
  ASSERT_TRUE(OpenCollection(path));
  EXPECT_TRUE(gblnCollectionReadOnly);
  EXPECT_EQ(gReadOnlyReason, ReadOnlyReason::Busy);
  const std::string process = "process " + std::to_string(holder.Pid()) + " of user root";
  EXPECT_NE(ReadOnlyCause().find(process), std::string::npos) << ReadOnlyCause();
  try {
    Add("4c1", "Refused", 40);
    ADD_FAILURE() << "an edit went into a file another program holds";
  } catch (const CollectionFileError& error) {
    EXPECT_NE(error.Cause().find(process), std::string::npos) << error.Cause();
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"M1", "M2", "Third"}));
  CloseCollection();
}

// Only the program's own stale temporary files are removed: the superuser leaves another user's
// file at the temporary name alone, and a file of the user's that holds something else too.
TEST_F(CollectionShared, OnlyTheProgramsOwnStaleTemporaryFileIsRemoved) {
  const std::string path = MakeNumbered("v.mcf", 1);
  const std::string temporary = TemporaryPathOf(path);
  Bytes header(kHeaderSize, ' ');
  header[290] = 'm', header[291] = 'c', header[292] = 'f';

  WriteFileBytes(temporary, header);
  ASSERT_EQ(::chown(temporary.c_str(), kOther, kOther), 0);
  ASSERT_TRUE(OpenCollection(path));
  CloseCollection();
  EXPECT_TRUE(fs::exists(temporary)) << "another user's file was removed";
  EXPECT_EQ(FileBytes(temporary), header);

  ASSERT_EQ(::chown(temporary.c_str(), ::geteuid(), ::getegid()), 0);
  WriteFileBytes(temporary, Bytes(400, 'x'));  // long enough for a header, and none
  ASSERT_TRUE(OpenCollection(path));
  CloseCollection();
  EXPECT_TRUE(fs::exists(temporary)) << "a file that is not a collection was removed";

  WriteFileBytes(temporary, header);
  ASSERT_TRUE(OpenCollection(path));
  CloseCollection();
  EXPECT_FALSE(fs::exists(temporary)) << "the program's own stale file stayed";
}

// The open collection replaced (a rename over its path) or deleted behind the program: every
// edit is refused with a message, and neither the old file nor the new one is written.
TEST_F(CollectionShared, EditsOfAFileReplacedOrDeletedBehindTheProgramAreRefused) {
  const std::string path = MakeNumbered("m.mcf", 3);
  const std::string other = MakeNumbered("other.mcf", 2);
  const std::string kept = PathOf("old-name.mcf");  // a second name of the opened file
  ASSERT_TRUE(OpenCollection(path));
  fs::create_hard_link(path, kept);
  const Bytes opened = FileBytes(path);
  const Bytes replacement = FileBytes(other);
  EXPECT_TRUE(CollectionStillOnDisk());
  fs::rename(other, path);
  EXPECT_FALSE(CollectionStillOnDisk());

  const std::vector<std::pair<const char*, std::function<void()>>> edits{
      {"add", [] { Add("8d2", "Lost", 125); }},    {"update", [] { Update(1, "8d2", 125); }},
      {"rename", [] { RenameMelody(1, "Lost"); }}, {"swap", [] { SwapMelodies(1, 2); }},
      {"remove first", [] { RemoveMelody(1); }},   {"remove last", [] { RemoveMelody(3); }},
  };
  for (const auto& [name, edit] : edits) {
    try {
      edit();
      ADD_FAILURE() << name << " wrote into a file that is no longer the collection";
    } catch (const CollectionFileError& error) {
      EXPECT_NE(error.Cause().find("replaced, moved or deleted"), std::string::npos)
          << name << ": " << error.Cause();
    }
  }
  EXPECT_EQ(FileBytes(kept), opened);
  EXPECT_EQ(FileBytes(path), replacement);

  fs::remove(path);
  EXPECT_FALSE(CollectionStillOnDisk());
  EXPECT_THROW(Add("8d2", "Lost", 125), CollectionFileError);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(FileBytes(kept), opened);
  CloseCollection();
}

// A collection the user may write in a folder the user may not (another user's 0666 file in
// that user's 0755 folder) opens for reading only, saying why without naming the journal.
TEST_F(CollectionShared, AWritableFileInAFolderTheUserMayNotWriteOpensReadOnly) {
  const std::string path = MakeNumbered("theirs.mcf", 2);
  fs::permissions(path, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                           fs::perms::others_exec));
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  const Bytes before = FileBytes(path);
  RunAsUser(kOther, [&] {
    ASSERT_TRUE(OpenCollection(path));
    EXPECT_TRUE(gblnCollectionReadOnly);
    EXPECT_EQ(gReadOnlyReason, ReadOnlyReason::NoSafeEdit);
    EXPECT_EQ(ReadOnlyCause().find("journal"), std::string::npos) << ReadOnlyCause();
    EXPECT_NE(ReadOnlyCause().find("folder cannot be written"), std::string::npos);
    try {
      Add("8d2", "Mine", 125);
      ADD_FAILURE() << "the edit was not refused";
    } catch (const CollectionFileError& error) {
      EXPECT_EQ(error.Path(), path);
      EXPECT_EQ(error.Cause().find("journal"), std::string::npos) << error.Cause();
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"M1", "M2"}));
    CloseCollection();
  });
  EXPECT_EQ(FileBytes(path), before);
}

// Many melodies added as one edit go in whole or not at all, whichever change is stopped.
TEST_F(CollectionShared, MelodiesAddedAsOneEditGoInWholeOrNotAtAll) {
  const std::string path = MakeNumbered("batch.mcf", 3);
  const Bytes initial = FileBytes(path);
  std::vector<MelodyRecord> records;
  for (int i = 4; i <= 500; ++i) {
    const Entries entries = Split("8d2 4.e1");
    records.push_back(
        NewMelodyRecord(entries.strEntries, entries.bytCount, "M" + std::to_string(i), 125));
  }
  for (int k = 1;; ++k) {
    WriteFileBytes(path, initial);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetFileChangeHook([&, changes = 0](FileChange, std::size_t) mutable {
        if (++changes == k) ::_exit(0);
        return std::optional<std::size_t>();
      });
      if (!OpenCollection(path)) ::_exit(3);
      AddMelodyRecords(records);
      ::_exit(9);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(OpenCollection(path));
    const std::vector<std::string> seen = Names();
    CloseCollection();
    if (WEXITSTATUS(status) == 9) {
      EXPECT_EQ(seen, Numbered(500));
      break;
    }
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(seen == Numbered(3) || seen == Numbered(500)) << "stopped before change " << k;
  }
}

}  // namespace
