/*
 * Tests the melody collection file byte by byte and the functions that read and edit it through
 * the open collection they share. A file is a 300-byte header (290 spaces, a six-byte signature, a
 * four-byte count stored low byte first) followed by 150-byte records. Each record is a 48-byte
 * name, a tempo byte, an entry count byte, then 50 tone bytes and 50 length bytes. The helpers
 * build the expected bytes and FileBytes reads the real ones, and each test runs in its own fresh
 * folder from CollectionTest. Later tests check when a collection opens read-only and that a
 * refused edit leaves every file unchanged.
 */
#include "collections/Melodies_Collection_File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "CollectionTestSupport.h"
#include "collections/CollectionFileError.h"
#include "shared/DataPaths.h"

namespace {

namespace fs = std::filesystem;

// Padding used for the header's leading spaces and for the blank tail of record names.
Bytes Spaces(std::size_t n) {
  return Bytes(n, ' ');
}

// Joins the parts in the given order, so Concat({a, b}) is a followed directly by b.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Text(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Only the low byte of the count is settable, which is enough for counts up to 255; for example
// EmptyCollection(4) ends in 04 00 00 00.
Bytes EmptyCollection(std::uint8_t count0 = 0) {
  return Concat({Spaces(290), Text("mcfLNG"), Bytes{count0, 0, 0, 0}});
}

// The record the documented example describes: "Untitled", tempo 100, 8#c2 4.d1 16-.
Bytes UntitledRecord() {
  // Both planes are padded to 50 bytes with zeros, so unused entry slots are zero in a newly added
  // record.
  Bytes tones{0x53, 0x24, 0x08};
  tones.resize(50, 0);
  Bytes lengths{0x08, 0x44, 0x10};
  lengths.resize(50, 0);
  // 8 name characters plus 40 spaces make the 48-byte name, then tempo 0x64 (100) and count 3,
  // giving 48 + 2 + 50 + 50 = 150 bytes.
  return Concat({Text("Untitled"), Spaces(40), Bytes{0x64, 0x03}, tones, lengths});
}

// Keeps every listed name and counts how often the list is moved to its top, so a test can check
// that one fill moves it once.
struct RecordingList : ICollectionList {
  std::vector<std::string> items;
  int topCalls = 0;
  void AddItem(const std::string& strItem) override { items.push_back(strItem); }
  void PositionToListTop() override { ++topCalls; }
};

std::vector<std::string> ListedNames() {
  RecordingList list;
  FillCollectionList(list);
  return list.items;
}

// Opens the file read-only so that reading the names cannot change the file or take a lock, and
// closes it again before returning.
std::vector<std::string> ListedNamesOf(const std::string& strPath) {
  EXPECT_TRUE(OpenCollection(strPath, true));
  std::vector<std::string> names = ListedNames();
  CloseCollection();
  return names;
}

// Record bytes of melody n (1-based) as the file holds them.
Bytes MelodyBytes(const Bytes& file, std::size_t n) {
  // Record n starts right after the 300-byte header, which is two record lengths: n = 1 gives
  // offset 300 and n = 2 gives 450.
  const auto begin = file.begin() + static_cast<std::ptrdiff_t>(150 * (n + 1));
  return Bytes(begin, begin + 150);
}

using CollectionFile = CollectionTest;

TEST_F(CollectionFile, NewCollectionIsTheBareHeader) {
  CreateCollectionFile(PathOf("new.mcf"));
  EXPECT_TRUE(IsCollectionOpen());
  EXPECT_EQ(glngMelodiesCount, 0);
  EXPECT_EQ(gstrCollectionFile, PathOf("new.mcf"));
  // A new collection is exactly the 300-byte header with count zero.
  EXPECT_EQ(FileBytes(PathOf("new.mcf")), EmptyCollection());
  EXPECT_TRUE(ListedNames().empty());
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(CollectionFile, AddAppendsTheDocumentedRecordAndReadsItBack) {
  CreateCollectionFile(PathOf("a.mcf"));
  Add("8#c2 4.d1 16-", "Untitled", 100);
  // The count byte becomes 1 and the record is appended, making the file 450 bytes long.
  EXPECT_EQ(FileBytes(PathOf("a.mcf")), Concat({EmptyCollection(1), UntitledRecord()}));
  EXPECT_EQ(glngMelodiesCount, 1);
  const StoredMelody melody = ReadMelody(1);
  // Each entry read back is followed by a single space, including the last one.
  EXPECT_EQ(melody.strMelody, "8#c2 4.d1 16- ");
  EXPECT_EQ(melody.bytTempo, 100);

  CloseCollection();
  ASSERT_TRUE(OpenCollection(PathOf("a.mcf")));
  EXPECT_EQ(ReadMelody(1).strMelody, "8#c2 4.d1 16- ");
}

TEST_F(CollectionFile, FiftyEntriesFillBothPlanes) {
  std::string melody;
  const char* shapes[] = {"32.#f3", "1a1", "16-", "4.d1", "8#c2"};
  for (int i = 0; i < 50; ++i) melody += std::string(shapes[i % 5]) + " ";
  CreateCollectionFile(PathOf("f.mcf"));
  Add(melody, "Long", 225);
  const Bytes record = MelodyBytes(FileBytes(PathOf("f.mcf")), 1);
  // Byte 49 is the entry count, and 50 entries is as many as the planes hold.
  EXPECT_EQ(record[49], 50);
  // With all 50 slots used, none of bytes 50 to 149 keeps the zero padding of an unused slot.
  for (std::size_t i = 50; i < 150; ++i) EXPECT_NE(record[i], 0) << "byte " << i;
  EXPECT_EQ(ReadMelody(1).strMelody, melody);
}

TEST_F(CollectionFile, UpdateKeepsNameAndStaleTailOfAShorterMelody) {
  CreateCollectionFile(PathOf("u.mcf"));
  // Ten entries are written first so that a three-entry update leaves seven old entries behind it.
  Add("4c1 4d1 4e1 4f1 4g1 4a1 4b1 8c2 8d2 8e2", "Scale", 100);
  const Bytes before = MelodyBytes(FileBytes(PathOf("u.mcf")), 1);
  Update(1, "16- 2.#g3 1b1", 63);
  const Bytes after = MelodyBytes(FileBytes(PathOf("u.mcf")), 1);
  // The 48 name bytes are kept, because an update writes only the tempo, the count and the new
  // entries.
  EXPECT_EQ(Bytes(after.begin(), after.begin() + 48), Bytes(before.begin(), before.begin() + 48));
  EXPECT_EQ(after[48], 63);
  EXPECT_EQ(after[49], 3);
  // These are the first three tone bytes, which the three new entries overwrite.
  EXPECT_EQ((Bytes{after[50], after[51], after[52]}), (Bytes{0x08, 0x77, 0x22}));
  // Entries 4 to 10 keep their former bytes in both planes.
  for (std::size_t i = 3; i < 10; ++i) {
    // Slots 4 to 10 are not cleared: at tone offsets 53 to 59 and length offsets 103 to 109 the
    // old bytes stay, and the count of 3 is what hides them.
    EXPECT_EQ(after[50 + i], before[50 + i]);
    EXPECT_EQ(after[100 + i], before[100 + i]);
  }
  // Reading stops at the stored count, so the stale tail never appears in the melody string.
  EXPECT_EQ(ReadMelody(1).strMelody, "16- 2.#g3 1b1 ");
  EXPECT_EQ(ReadMelody(1).bytTempo, 63);
}

TEST_F(CollectionFile, RenameReplacesOnlyTheNameAndTheListTrimsIt) {
  CreateCollectionFile(PathOf("r.mcf"));
  Add("8#c2 4.d1 16-", "Untitled", 100);
  RenameMelody(1, "  Morning bell ");
  Bytes expected = UntitledRecord();
  // The 15-character name, spaces included, is padded with 33 spaces to fill the 48-byte field;
  // the tempo and both planes stay as before.
  const std::string name = "  Morning bell " + std::string(33, ' ');
  std::copy(name.begin(), name.end(), expected.begin());
  EXPECT_EQ(MelodyBytes(FileBytes(PathOf("r.mcf")), 1), expected);

  CloseCollection();
  ASSERT_TRUE(OpenCollection(PathOf("r.mcf")));
  RecordingList list;
  FillCollectionList(list);
  // Leading and trailing spaces are stored but trimmed from the listed name.
  EXPECT_EQ(list.items, std::vector<std::string>{"Morning bell"});
  EXPECT_EQ(list.topCalls, 1);
}

class RemoveMelodyAt : public CollectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(RemoveMelodyAt, ClosesTheGapAndShortensTheFile) {
  const int removed = GetParam();
  CreateCollectionFile(PathOf("m.mcf"));
  for (int i = 1; i <= 5; ++i)
    Add(std::to_string(1 << (i - 1)) + "c1", "M" + std::to_string(i), 40);
  const Bytes before = FileBytes(PathOf("m.mcf"));
  RemoveMelody(removed);

  // The expected file is the header with count 4 followed by the other records, in order and
  // unchanged.
  Bytes expected = EmptyCollection(4);
  for (int i = 1; i <= 5; ++i) {
    if (i == removed) continue;
    const Bytes record = MelodyBytes(before, static_cast<std::size_t>(i));
    expected.insert(expected.end(), record.begin(), record.end());
  }
  EXPECT_EQ(FileBytes(PathOf("m.mcf")), expected);
  EXPECT_EQ(glngMelodiesCount, 4);
  std::vector<std::string> names{"M1", "M2", "M3", "M4", "M5"};
  // Melody numbers start at 1, so the name to drop is at index removed - 1.
  names.erase(names.begin() + removed - 1);
  EXPECT_EQ(ListedNames(), names);
}

// Removing the first, a middle and the last melody covers a gap before, among and after the
// remaining records.
INSTANTIATE_TEST_SUITE_P(StartMiddleEnd, RemoveMelodyAt, ::testing::Values(1, 2, 5));

TEST_F(CollectionFile, RemovingTheOnlyMelodyLeavesTheBareHeader) {
  CreateCollectionFile(PathOf("o.mcf"));
  Add("4c1", "Only", 40);
  RemoveMelody(1);
  EXPECT_EQ(FileBytes(PathOf("o.mcf")), EmptyCollection());
  Add("4d1", "Next", 45);
  EXPECT_EQ(ReadMelody(1).strMelody, "4d1 ");
}

TEST_F(CollectionFile, SwapTwiceRestoresTheFileByteForByte) {
  CreateCollectionFile(PathOf("s.mcf"));
  for (int i = 1; i <= 5; ++i) Add(std::to_string(i) + "-", "S" + std::to_string(i), 50);
  const Bytes before = FileBytes(PathOf("s.mcf"));
  // The pairs cover neighbours, the two ends and a pair given in descending order.
  for (const auto& [a, b] : {std::pair{2, 3}, std::pair{1, 5}, std::pair{4, 3}}) {
    SwapMelodies(a, b);
    const Bytes once = FileBytes(PathOf("s.mcf"));
    // Only the two records change places, and every other byte of the file is checked after the
    // second swap.
    EXPECT_EQ(MelodyBytes(once, a), MelodyBytes(before, b));
    EXPECT_EQ(MelodyBytes(once, b), MelodyBytes(before, a));
    SwapMelodies(a, b);
    EXPECT_EQ(FileBytes(PathOf("s.mcf")), before);
  }
}

TEST_F(CollectionFile, SignatureNeedsOnlyItsFirstThreeCharacters) {
  const struct {
    const char* signature;
    bool accepted;
  } cases[] = {{"mcfLNG", true},  {"mcfXYZ", true},  {"mcf\0\0\0", true},
               {"mcgLNG", false}, {"MCFLNG", false}, {"xcfLNG", false}};
  for (const auto& c : cases) {
    // The signature goes at bytes 290 to 295; the literal with embedded zero bytes is copied as
    // six bytes, zeros included.
    Bytes file = Concat({Spaces(290), Bytes(c.signature, c.signature + 6), Bytes{0, 0, 0, 0}});
    WriteFileBytes(PathOf("sig.any"), file);
    EXPECT_EQ(OpenCollection(PathOf("sig.any")), c.accepted) << c.signature;
    EXPECT_EQ(IsCollectionOpen(), c.accepted);
    // The file name is recorded even when the file is refused, so a caller can still name the file
    // it tried.
    EXPECT_EQ(gstrCollectionFile, PathOf("sig.any"));
    CloseCollection();
  }
}

// A negative count is refused. A count larger than the records present (a copy cut short)
// opens for reading only with the complete melodies, and says how many are missing.
TEST_F(CollectionFile, CountsTheFileCannotHoldOpenForReadingWhatIsThere) {
  CreateCollectionFile(PathOf("c.mcf"));
  Add("4c1", "One", 40);
  Add("4d1", "Two", 40);
  CloseCollection();
  const Bytes good = FileBytes(PathOf("c.mcf"));
  const struct {
    std::int32_t count;
    std::size_t extraBytes;
    bool accepted;
    std::int32_t complete;
    std::int32_t missing;
  } cases[] = {
      {2, 0, true, 2, 0},
      {1, 0, true, 1, 0},
      {0, 0, true, 0, 0},
      {3, 0, true, 2, 1},
      {-1, 0, false, 0, 0},
      {INT32_MIN, 0, false, 0, 0},
      {INT32_MAX, 0, true, 2, INT32_MAX - 2},
      {2, 149, true, 2, 0},  // longer than its count says: the extra bytes are left alone
      {3, 149, true, 2, 1},  // 149 bytes are no melody
  };
  for (const auto& c : cases) {
    Bytes file = good;
    for (int i = 0; i < 4; ++i)
      file[296 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.count) >> (8 * i));
    // The 0xAB filler makes extra bytes easy to spot if any were changed.
    file.resize(file.size() + c.extraBytes, 0xAB);
    WriteFileBytes(PathOf("count.mcf"), file);
    EXPECT_EQ(OpenCollection(PathOf("count.mcf")), c.accepted) << c.count << "+" << c.extraBytes;
    EXPECT_EQ(IsCollectionOpen(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(glngMelodiesCount, c.complete);
      EXPECT_EQ(glngMissingMelodies, c.missing);
      // A collection is made read-only exactly when melodies are missing, so a cut copy cannot be
      // made worse by edits.
      EXPECT_EQ(gblnCollectionReadOnly, c.missing > 0);
      EXPECT_EQ(ListedNames().size(), static_cast<std::size_t>(c.complete));
      if (c.missing > 0) {
        EXPECT_EQ(ReadMelody(2).strMelody, "4d1 ");
        EXPECT_THROW(Add("4e1", "Three", 40), CollectionFileError);
        EXPECT_THROW(RemoveMelody(1), CollectionFileError);
      }
    }
    CloseCollection();
    // Closing writes nothing, whether the file was accepted, refused or opened read-only.
    EXPECT_EQ(FileBytes(PathOf("count.mcf")), file);
  }
}

TEST_F(CollectionFile, FilesThatAreNoCollectionAreRefused) {
  WriteFileBytes(PathOf("empty.mcf"), {});
  Bytes shortHeader = EmptyCollection();
  // One byte short of the header, 299 bytes, is refused like an empty file.
  shortHeader.pop_back();
  WriteFileBytes(PathOf("short.mcf"), shortHeader);
  fs::create_directory(PathOf("folder.mcf"));
  ASSERT_EQ(::mkfifo(PathOf("pipe.mcf").c_str(), 0600), 0);
  for (const char* name : {"empty.mcf", "short.mcf", "folder.mcf", "pipe.mcf"}) {
    EXPECT_FALSE(OpenCollection(PathOf(name))) << name;
    EXPECT_FALSE(IsCollectionOpen());
  }
  // A missing file is a file-system failure, not a format error, and is not created.
  EXPECT_THROW(OpenCollection(PathOf("missing.mcf")), CollectionFileError);
  EXPECT_FALSE(fs::exists(PathOf("missing.mcf")));
}

TEST_F(CollectionFile, AFileTheUserMayNotWriteOpensReadOnly) {
  CreateCollectionFile(PathOf("ro.mcf"));
  Add("4c1", "One", 40);
  Add("4d1", "Two", 40);
  CloseCollection();
  fs::permissions(PathOf("ro.mcf"),
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Bytes before = FileBytes(PathOf("ro.mcf"));
  RunWithoutWritePermission([&] {
    ASSERT_TRUE(OpenCollection(PathOf("ro.mcf")));
    EXPECT_TRUE(gblnCollectionReadOnly);
    EXPECT_EQ(ReadMelody(2).strMelody, "4d1 ");
    EXPECT_THROW(Add("4e1", "Three", 40), CollectionFileError);
    EXPECT_THROW(RenameMelody(1, "x"), CollectionFileError);
    EXPECT_THROW(SwapMelodies(1, 2), CollectionFileError);
    EXPECT_THROW(RemoveMelody(1), CollectionFileError);
    EXPECT_EQ(glngMelodiesCount, 2);
    CloseCollection();
  });
  EXPECT_EQ(FileBytes(PathOf("ro.mcf")), before);
}

// An installed copy's example collections stay as shipped even for root, who may write them:
// they open for reading only, nothing is written beside them, and no collection is made there,
// through a link from outside neither.
TEST_F(CollectionFile, TheInstalledProgramsCollectionsAreNeverWritten) {
  const fs::path program = fs::path(folder_) / "program";
  fs::create_directories(program / "melodies");
  const std::string shipped = (program / "melodies" / "Examples.mcf").string();
  CreateCollectionFile(shipped);
  Add("4c1", "One", 40);
  CloseCollection();
  fs::create_directory_symlink(program / "melodies", fs::path(folder_) / "link");
  const Bytes before = FileBytes(shipped);
  struct WorkingCopyAfterwards {
    // The destructor resets the data paths to a working copy even when an assertion leaves the
    // test early, so later tests are not affected.
    ~WorkingCopyAfterwards() { BuildDataPaths("", ProgramCopy::Working, {}); }
  } restore;
  BuildDataPaths(program.string(), ProgramCopy::Installed, {PathOf("cache"), PathOf("mine")});

  // The second path reaches the same file through a symlink from outside the program folder, so
  // only a resolved path can tell it is shipped.
  for (const std::string& path : {shipped, PathOf("link/Examples.mcf")}) {
    ASSERT_TRUE(OpenCollection(path)) << path;
    EXPECT_TRUE(gblnCollectionReadOnly) << path;
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"One"});
    try {
      RenameMelody(1, "Mine");
      ADD_FAILURE() << "renamed in " << path;
    } catch (const CollectionFileError& error) {
      EXPECT_NE(std::string(error.what()).find(PathOf("mine")), std::string::npos) << error.what();
    }
    CloseCollection();
  }
  for (const std::string& path :
       {(program / "New.mcf").string(), shipped, PathOf("link/New.mcf")}) {
    EXPECT_THROW(CreateCollectionFile(path), CollectionFileError) << path;
  }
  EXPECT_EQ(FileBytes(shipped), before);
  // Exactly two entries means no journal, temporary file or new collection was left inside the
  // program folder.
  EXPECT_EQ(
      std::distance(fs::recursive_directory_iterator(program), fs::recursive_directory_iterator()),
      2);  // melodies/ and the one collection in it

  // With the same folder marked as a working copy, its collection opens for editing.
  BuildDataPaths(program.string(), ProgramCopy::Working, {});  // a working copy edits its own files
  ASSERT_TRUE(OpenCollection(shipped));
  EXPECT_FALSE(gblnCollectionReadOnly);
  CloseCollection();
}

TEST_F(CollectionFile, NewOverAReadOnlyFileReplacesIt) {
  WriteFileBytes(PathOf("old.mcf"), Bytes(1000, 'x'));
  fs::permissions(PathOf("old.mcf"), fs::perms::owner_read);
  // The old file is replaced, not written in place, so its read-only mode does not stop the new
  // collection.
  CreateCollectionFile(PathOf("old.mcf"));
  EXPECT_FALSE(gblnCollectionReadOnly);
  EXPECT_EQ(FileBytes(PathOf("old.mcf")), EmptyCollection());
  EXPECT_EQ(::access(PathOf("old.mcf").c_str(), W_OK), 0);
  Add("4c1", "One", 40);
  // 300-byte header plus one 150-byte record.
  EXPECT_EQ(FileBytes(PathOf("old.mcf")).size(), 450u);
}

TEST_F(CollectionFile, AFileLockedElsewhereOpensReadOnlyAndIsNotReplaced) {
  CreateCollectionFile(PathOf("l.mcf"));
  Add("4c1", "One", 40);
  CloseCollection();
  const int other = ::open(PathOf("l.mcf").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // The lock is taken through a separate open of the file, so it conflicts with any lock the
  // program tries to take.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  ASSERT_TRUE(OpenCollection(PathOf("l.mcf")));
  EXPECT_TRUE(gblnCollectionReadOnly);
  EXPECT_EQ(ReadMelody(1).strMelody, "4c1 ");
  EXPECT_THROW(RenameMelody(1, "Mine"), CollectionFileError);
  CloseCollection();
  // New is refused too while the lock is held, and the 450-byte file stays as it was.
  EXPECT_THROW(CreateCollectionFile(PathOf("l.mcf")), CollectionFileError);
  EXPECT_EQ(FileBytes(PathOf("l.mcf")).size(), 450u);

  ::close(other);
  ASSERT_TRUE(OpenCollection(PathOf("l.mcf")));
  EXPECT_FALSE(gblnCollectionReadOnly);
  // Now this side holds the lock: another opener is refused the lock.
  const int third = ::open(PathOf("l.mcf").c_str(), O_RDWR);
  // After a read-write open the program holds the exclusive lock, so a nonblocking attempt from
  // another open fails.
  EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0);
  ::close(third);
  CloseCollection();
}

TEST_F(CollectionFile, AskingForReadOnlyTakesNoLockAndRefusesEdits) {
  CreateCollectionFile(PathOf("ask.mcf"));
  Add("4c1", "One", 40);
  CloseCollection();
  ASSERT_TRUE(OpenCollection(PathOf("ask.mcf"), true));
  EXPECT_TRUE(gblnCollectionReadOnly);
  EXPECT_THROW(Update(1, "4d1", 40), CollectionFileError);
  const int other = ::open(PathOf("ask.mcf").c_str(), O_RDWR);
  // A read-only open leaves the file free for another program to lock exclusively.
  EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
}

TEST_F(CollectionFile, MelodyNumbersOutsideTheCollectionAreRefused) {
  CreateCollectionFile(PathOf("n.mcf"));
  Add("4c1", "One", 40);
  const Bytes before = FileBytes(PathOf("n.mcf"));
  // Melody numbers run from 1 to the count, so 0 and count + 1 are both refused.
  EXPECT_THROW(ReadMelody(0), std::out_of_range);
  EXPECT_THROW(ReadMelody(2), std::out_of_range);
  EXPECT_THROW(RemoveMelody(2), std::out_of_range);
  EXPECT_THROW(SwapMelodies(1, 2), std::out_of_range);
  EXPECT_THROW(RenameMelody(-1, "x"), std::out_of_range);
  EXPECT_EQ(FileBytes(PathOf("n.mcf")), before);
  CloseCollection();
  // With no collection open, reading and editing fail with a file error rather than a range error.
  EXPECT_THROW(ReadMelody(1), CollectionFileError);
  EXPECT_THROW(Add("4c1", "x", 40), CollectionFileError);
}

TEST_F(CollectionFile, AFileShortenedUnderneathIsReportedNotCrashedOn) {
  CreateCollectionFile(PathOf("cut.mcf"));
  Add("4c1", "One", 40);
  Add("4d1", "Two", 40);
  CloseCollection();
  ASSERT_TRUE(OpenCollection(PathOf("cut.mcf"), true));
  // 500 bytes is the header, one whole record and 50 bytes of the second, so only melody 1 can
  // still be read.
  fs::resize_file(PathOf("cut.mcf"), 500);
  EXPECT_THROW(ReadMelody(2), CollectionFileError);
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"One"});
}

// The temporary file of New has a short name of its own, so any legal name works; one left by a
// killed run is cleared away; a replaced file keeps its mode (made writable for its owner).
TEST_F(CollectionFile, NewWorksForLongNamesKeepsTheModeAndClearsWhatAKillLeft) {
  // A name of 255 characters, the usual limit, leaves no room to add anything to it for a
  // temporary name.
  for (const std::size_t length : {std::size_t{245}, std::size_t{255}}) {
    const std::string path = PathOf(std::string(length - 4, 'n') + ".mcf");
    CreateCollectionFile(path);
    Add("4c1", "One", 40);
    RemoveMelody(1);
    CloseCollection();
    EXPECT_EQ(FileBytes(path), EmptyCollection()) << length;
    fs::remove(path);
  }

  const std::string path = PathOf("private.mcf");
  WriteFileBytes(path, EmptyCollection());
  fs::permissions(path, fs::perms::owner_read);
  const std::string stale = PathOf(".private.mcf.tonvale-new");
  WriteFileBytes(stale, Text("half a collection"));
  CreateCollectionFile(path);
  CloseCollection();
  // The replacing file keeps the old owner-only read mode and adds owner write, making 0600.
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(stale));
  // Only the collection itself remains, so the stale temporary file was removed and no new one was
  // left.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

  // A removal that rewrites the file keeps its mode too.
  ASSERT_TRUE(OpenCollection(path));
  Add("4c1", "One", 40);
  Add("4d1", "Two", 40);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  RemoveMelody(1);
  CloseCollection();
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ListedNamesOf(path), std::vector<std::string>{"Two"});
}

// A reader waits for an edit under way; one that waits too long says the file is busy, and the
// file is never read half changed.
TEST_F(CollectionFile, AReaderKeptWaitingByAnEditSaysTheFileIsBusy) {
  CreateCollectionFile(PathOf("busy.mcf"));
  Add("4c1", "One", 40);
  CloseCollection();
  const int editor = ::open(PathOf("busy.mcf").c_str(), O_RDWR);
  // The zeroed struct gives a length of 0, which locks the whole file; an open-file-description
  // lock is separate from the flock lock used above.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(editor, F_OFD_SETLK, &whole), 0);
  try {
    OpenCollection(PathOf("busy.mcf"), true);
    ADD_FAILURE() << "the reader did not wait for the edit";
  } catch (const CollectionFileError& error) {
    // The read-only open waits for the write lock and then fails with this exact message instead
    // of reading the file mid-edit.
    EXPECT_EQ(error.Cause(), "the file is busy: another program is reading or changing it");
  }
  EXPECT_FALSE(IsCollectionOpen());
  ::close(editor);
  ASSERT_TRUE(OpenCollection(PathOf("busy.mcf"), true));
  EXPECT_EQ(ListedNames(), std::vector<std::string>{"One"});
}

// Only this program's own journal is rolled back or removed: a file of the user's that happens
// to sit where the journal goes is never touched, and an edit that would overwrite it is refused.
// A journal cut short by a kill (a beginning of the mark, or nothing) is cleared.
TEST_F(CollectionFile, AFileInTheJournalsPlaceThatIsNotAJournalIsLeftAlone) {
  const std::string path = PathOf("diary");
  // The journal's place is the collection path followed by -journal.
  const std::string journal = PathOf("diary-journal");
  CreateCollectionFile(path);
  Add("4c1", "One", 40);
  CloseCollection();
  const Bytes before = FileBytes(path);
  WriteFileBytes(journal, Text("Dear diary, today I wrote a melody."));

  // Seen at open time: the collection opens for reading only, and says why without advising
  // the user to move anything away or naming the file.
  ASSERT_TRUE(OpenCollection(path));
  EXPECT_TRUE(gblnCollectionReadOnly);
  try {
    Add("4d1", "Two", 40);
    ADD_FAILURE() << "the edit overwrote a file that is not its journal";
  } catch (const CollectionFileError& error) {
    EXPECT_NE(error.Cause().find("not this program's"), std::string::npos) << error.Cause();
    EXPECT_EQ(error.Cause().find("journal"), std::string::npos) << error.Cause();
    EXPECT_EQ(error.Cause().find("move"), std::string::npos) << error.Cause();
  }
  CloseCollection();
  EXPECT_EQ(FileBytes(journal), Text("Dear diary, today I wrote a melody."));
  EXPECT_EQ(FileBytes(path), before);
  // New replaces the collection but does not touch the unrelated file in the journal's place.
  CreateCollectionFile(path);  // New over it leaves the user's file too
  CloseCollection();
  EXPECT_EQ(FileBytes(journal), Text("Dear diary, today I wrote a melody."));

  // An empty file and the start of the journal mark stand for journals cut short; each is removed
  // on open and the edit then goes through.
  for (const std::string& cutShort : {std::string(), std::string("Tonvale jou")}) {
    WriteFileBytes(journal, Text(cutShort));
    ASSERT_TRUE(OpenCollection(path));
    EXPECT_FALSE(fs::exists(journal)) << "'" << cutShort << "'";
    Add("4d1", "Two", 40);
    CloseCollection();
    EXPECT_EQ(ListedNamesOf(path).back(), "Two");
    EXPECT_FALSE(fs::exists(journal));
  }
}

}  // namespace
