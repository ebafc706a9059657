// Kills a process at random instants while it edits a collection (with SIGKILL, nothing caught)
// and checks that the collection read back afterwards is exactly the one before the edit or
// exactly the one after it. Every kind of edit runs on collections of 10, 1,000 and 100,000
// melodies; the instants are spread evenly over the whole edit, as long as it takes there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <random>

#include "CollectionTestSupport.h"
#include "collections/CollectionFormat.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a collection shows: its count, then every melody's record, as the unit reads them.
Bytes Shown(const std::string& strPath, bool blnReadOnly) {
  if (!OpenCollection(strPath, blnReadOnly)) return Bytes{0xFF};  // no count starts so
  Bytes shown;
  const auto count = static_cast<std::uint32_t>(glngMelodiesCount);
  for (int i = 0; i < 4; ++i) shown.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
  ForEachMelody([&](std::int32_t, std::span<const std::uint8_t> record) {
    shown.insert(shown.end(), record.begin(), record.end());
  });
  CloseCollection();
  return shown;
}

struct Edit {
  std::string name;
  std::function<void(const std::string& strPath)> run;  // on the open collection
};

std::vector<Edit> Edits() {
  return {
      {"new over it", [](const std::string& strPath) { CreateCollectionFile(strPath); }},
      {"add", [](const std::string&) { Add("8#c2 4.d1 16-", "Added", 100); }},
      {"update", [](const std::string&) { Update(glngMelodiesCount / 2, "32.#f3 1a1", 225); }},
      {"rename", [](const std::string&) { RenameMelody(glngMelodiesCount / 2 + 1, "Renamed"); }},
      {"remove first", [](const std::string&) { RemoveMelody(1); }},
      {"remove last", [](const std::string&) { RemoveMelody(glngMelodiesCount); }},
      {"swap first and last", [](const std::string&) { SwapMelodies(1, glngMelodiesCount); }},
  };
}

// Runs the edit in a child process and returns how long the edit itself took; with a delay,
// kills the child that long after the edit began and tells whether it was still running.
struct Outcome {
  Clock::duration took{};
  bool blnKilled = false;
};

Outcome RunEdit(const std::string& strPath, const Edit& edit,
                std::optional<Clock::duration> killAfter) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    bool blnOpen = false;
    try {
      blnOpen = OpenCollection(strPath);
    } catch (...) {
    }
    if (!blnOpen) ::_exit(3);
    const char go = 'g';
    if (::write(ready[1], &go, 1) != 1) ::_exit(4);
    try {
      edit.run(strPath);
    } catch (...) {
      ::_exit(5);
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  char go = 0;
  const bool blnStarted = ::read(ready[0], &go, 1) == 1;
  const Clock::time_point start = Clock::now();
  ::close(ready[0]);
  Outcome outcome;
  if (blnStarted && killAfter) {
    while (Clock::now() - start < *killAfter) {
    }
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.took = Clock::now() - start;
  outcome.blnKilled = WIFSIGNALED(status);
  EXPECT_TRUE(blnStarted && (outcome.blnKilled || (WIFEXITED(status) && WEXITSTATUS(status) == 0)))
      << edit.name << ": the editing process failed on its own";
  return outcome;
}

// Collection files written straight, melody i named "Melody i" with its number in its bytes.
void MakeCollection(const std::string& strPath, int intCount) {
  CollectionHeader header;
  header.lngMelodiesCount = intCount;
  const HeaderBytes head = HeaderToBytes(header);
  Bytes file(head.begin(), head.end());
  file.reserve(static_cast<std::size_t>(CollectionSize(intCount)));
  for (int i = 1; i <= intCount; ++i) {
    MelodyRecord record;
    SetRecordName(record, "Melody " + std::to_string(i));
    record.bytTempo = static_cast<std::uint8_t>(i);
    record.bytEntriesCount = 2;
    record.bytEntries[0] = {static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)};
    record.bytEntries[1] = {static_cast<std::uint8_t>(i >> 16), 0x10};
    const RecordBytes bytes = RecordToBytes(record);
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  WriteFileBytes(strPath, file);
}

class CollectionKill : public CollectionTest {
 protected:
  // Kills each edit intKills times at instants spread over 0 to 1.2 times its own duration.
  void KillEveryEdit(int intMelodies, int intKills) {
    const std::string initial = PathOf("initial.mcf");
    const std::string path = PathOf("c.mcf");
    MakeCollection(initial, intMelodies);
    const Bytes before = Shown(initial, true);
    std::mt19937_64 random(static_cast<std::uint64_t>(intMelodies));
    int killedMidway = 0;
    for (const Edit& edit : Edits()) {
      fs::copy_file(initial, path, fs::copy_options::overwrite_existing);
      const Outcome full = RunEdit(path, edit, std::nullopt);
      const Bytes after = Shown(path, false);
      ASSERT_NE(after, before) << edit.name << " changed nothing";
      std::uniform_int_distribution<Clock::rep> instant(0, full.took.count() * 6 / 5);
      for (int k = 0; k < intKills; ++k) {
        fs::copy_file(initial, path, fs::copy_options::overwrite_existing);
        const Clock::duration delay(instant(random));
        const Outcome outcome = RunEdit(path, edit, delay);
        if (outcome.blnKilled) ++killedMidway;
        // A reader that may not write reads through what the killed edit left; the next
        // opener that may write puts the collection in order. Both see the same whole state.
        const Bytes readOnly = Shown(path, true);
        const Bytes writable = Shown(path, false);
        const auto when = std::chrono::duration_cast<std::chrono::microseconds>(delay).count();
        EXPECT_TRUE(readOnly == before || readOnly == after)
            << edit.name << " killed after " << when << " us: a reader sees a mixed collection";
        EXPECT_TRUE(writable == before || writable == after)
            << edit.name << " killed after " << when << " us: a mixed collection";
        EXPECT_EQ(readOnly, writable) << edit.name << " killed after " << when << " us";
        // Nothing of the edit is left beside the collection once it has been opened again.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2)
            << edit.name << " killed after " << when << " us left a file behind";
        if (HasFailure()) return;
      }
    }
    // Enough instants must fall inside the edits, or the test shows nothing. (Most do; the
    // bound is loose because an edit's length varies from run to run on a busy machine.)
    EXPECT_GT(killedMidway, static_cast<int>(Edits().size()) * intKills / 4);
    std::cout << intMelodies << " melodies: " << killedMidway << " of "
              << Edits().size() * static_cast<std::size_t>(intKills)
              << " kills stopped an edit under way\n";
  }
};

TEST_F(CollectionKill, TenMelodies) {
  KillEveryEdit(10, 20);
}

TEST_F(CollectionKill, AThousandMelodies) {
  KillEveryEdit(1000, 20);
}

// Each edit of a large collection writes and syncs megabytes; a few kills each keep the time
// bounded (fewer still under the sanitizers, which slow every read and copy).
TEST_F(CollectionKill, AHundredThousandMelodies) {
#if defined(__SANITIZE_ADDRESS__)
  KillEveryEdit(100000, 3);
#else
  KillEveryEdit(100000, 5);
#endif
}

}  // namespace
