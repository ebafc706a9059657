// A collection must survive a crash or a failed write at any instant. These tests stop an edit
// before each change it makes to the file (in a child process that then dies on the spot), or
// fail that change (with a torn write for a write), and look at what the file holds afterwards.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "CollectionTestSupport.h"
#include "collections/CollectionFileError.h"
#include "collections/CollectionFormat.h"

namespace {

namespace fs = std::filesystem;

using Melodies = std::vector<Bytes>;

struct Step {
  std::string name;
  std::function<void()> run;
};

// The melodies a file shows (records 1 to its header count). An opener that may not write reads
// through what an interrupted edit left; the next opener that may write puts the file itself in
// order, and both must see the same. A file that does not open as a collection fails the test.
Melodies VisibleMelodies(const std::string& strPath) {
  EXPECT_TRUE(OpenCollection(strPath, true)) << strPath << " no longer opens";
  Melodies readThrough;
  ForEachMelody([&](std::int32_t, std::span<const std::uint8_t> record) {
    readThrough.emplace_back(record.begin(), record.end());
  });
  CloseCollection();
  EXPECT_TRUE(OpenCollection(strPath)) << strPath << " no longer opens";
  const std::int32_t count = glngMelodiesCount;
  CloseCollection();
  const Bytes file = FileBytes(strPath);
  Melodies melodies;
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto begin = file.begin() + MelodyOffset(n);
    melodies.emplace_back(begin, begin + kRecordSize);
  }
  EXPECT_EQ(melodies, readThrough) << "a reader saw something else than the file now holds";
  return melodies;
}

// Counts the changes each step makes, and records what the file shows after it.
struct DryRun {
  std::vector<int> firstChange;  // number of the first change of each step (1-based)
  std::vector<Melodies> states;  // states[i] before step i; states.back() after the last
  int totalChanges = 0;
};

DryRun RunCounting(const std::string& strPath, const std::vector<Step>& steps) {
  DryRun dry;
  int changes = 0;
  SetFileChangeHook([&](FileChange, std::size_t) -> std::optional<std::size_t> {
    ++changes;
    return std::nullopt;
  });
  dry.states.push_back(VisibleMelodies(strPath));
  EXPECT_TRUE(OpenCollection(strPath));
  for (const Step& step : steps) {
    dry.firstChange.push_back(changes + 1);
    step.run();
    CloseCollection();
    dry.states.push_back(VisibleMelodies(strPath));
    EXPECT_TRUE(OpenCollection(strPath));
  }
  CloseCollection();
  SetFileChangeHook(nullptr);
  dry.totalChanges = changes;
  return dry;
}

// Index of the step that makes change number k.
std::size_t StepOfChange(const DryRun& dry, int k) {
  std::size_t step = 0;
  while (step + 1 < dry.firstChange.size() && dry.firstChange[step + 1] <= k) ++step;
  return step;
}

// Runs the steps in a child process that dies just before change k.
void CrashBeforeChange(const std::string& strPath, const std::vector<Step>& steps, int k) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int changes = 0;
    SetFileChangeHook([&](FileChange, std::size_t) -> std::optional<std::size_t> {
      if (++changes == k) ::_exit(0);
      return std::nullopt;
    });
    try {
      if (!OpenCollection(strPath)) ::_exit(3);
      for (const Step& step : steps) step.run();
    } catch (...) {
      ::_exit(4);
    }
    ::_exit(5);  // never stopped: the dry run counted more changes than there are
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child ended unexpectedly at change " << k;
}

class CollectionCrash : public CollectionTest {
 protected:
  // A collection of named melodies, written with the unit itself.
  void MakeCollection(const std::string& strPath, int intCount) {
    CreateCollectionFile(strPath);
    for (int i = 1; i <= intCount; ++i)
      Add(std::to_string(1 << (i % 6)) + "c" + std::to_string(1 + i % 3), "M" + std::to_string(i),
          static_cast<std::uint8_t>(40 + i));
    CloseCollection();
  }

  // A big collection written directly, so that a gap is closed in several blocks.
  void MakeBigCollection(const std::string& strPath, int intCount) {
    CollectionHeader header;
    header.lngMelodiesCount = intCount;
    const HeaderBytes head = HeaderToBytes(header);
    Bytes file(head.begin(), head.end());
    for (int i = 1; i <= intCount; ++i) {
      MelodyRecord record;
      SetRecordName(record, "Melody " + std::to_string(i));
      record.bytTempo = static_cast<std::uint8_t>(i);
      record.bytEntriesCount = 1;
      record.bytEntries[0] = {static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i)};
      const RecordBytes bytes = RecordToBytes(record);
      file.insert(file.end(), bytes.begin(), bytes.end());
    }
    WriteFileBytes(strPath, file);
  }

  std::vector<Step> EditSequence() {
    const std::string path = PathOf("c.mcf");
    return {
        {"add", [] { Add("8#c2 4.d1 16-", "Seven", 100); }},
        {"update", [] { Update(2, "32.#f3 1a1", 225); }},
        {"rename", [] { RenameMelody(3, "Third"); }},
        {"swap neighbours", [] { SwapMelodies(1, 2); }},
        {"swap far apart", [] { SwapMelodies(6, 2); }},
        {"remove first", [] { RemoveMelody(1); }},
        {"remove middle", [] { RemoveMelody(3); }},
        {"remove last", [] { RemoveMelody(glngMelodiesCount); }},
        {"new over it", [path] { CreateCollectionFile(path); }},
        {"add to the new", [] { Add("4c1", "Fresh", 40); }},
    };
  }

  // Stops the steps before every change in turn, the next run starting from the same file.
  void CheckCrashAtEveryChange(const std::string& strInitial, const std::vector<Step>& steps) {
    const std::string path = PathOf("c.mcf");
    fs::copy_file(strInitial, path, fs::copy_options::overwrite_existing);
    const DryRun dry = RunCounting(path, steps);
    ASSERT_GT(dry.totalChanges, 0);
    for (int k = 1; k <= dry.totalChanges; ++k) {
      fs::copy_file(strInitial, path, fs::copy_options::overwrite_existing);
      CrashBeforeChange(path, steps, k);
      const std::size_t s = StepOfChange(dry, k);
      const Melodies seen = VisibleMelodies(path);
      const Melodies& before = dry.states[s];
      const Melodies& after = dry.states[s + 1];
      EXPECT_TRUE(seen == before || seen == after)
          << "stopped before change " << k << " in step \"" << steps[s].name << "\"";
    }
  }
};

TEST_F(CollectionCrash, EveryMelodySurvivesAStopBeforeAnyChange) {
  MakeCollection(PathOf("initial.mcf"), 6);
  CheckCrashAtEveryChange(PathOf("initial.mcf"), EditSequence());
}

TEST_F(CollectionCrash, RemovalsFromABigCollectionSurviveAStopBeforeAnyChange) {
  MakeBigCollection(PathOf("initial.mcf"), 2500);
  const std::vector<Step> steps{{"remove first", [] { RemoveMelody(1); }},
                                {"remove middle", [] { RemoveMelody(1200); }},
                                {"remove near the end", [] { RemoveMelody(2000); }}};
  CheckCrashAtEveryChange(PathOf("initial.mcf"), steps);
}

// Fails change k (a write lets half its bytes through first), then lets every later change
// happen. The failing step must report the failure and leave the file as it was before it; the
// steps after it must still work.
void CheckFailureAtEveryChange(const std::string& strInitial, const std::string& strPath,
                               const std::vector<Step>& steps) {
  fs::copy_file(strInitial, strPath, fs::copy_options::overwrite_existing);
  const DryRun dry = RunCounting(strPath, steps);
  for (int k = 1; k <= dry.totalChanges; ++k) {
    fs::copy_file(strInitial, strPath, fs::copy_options::overwrite_existing);
    int changes = 0;
    SetFileChangeHook([&](FileChange, std::size_t bytes) -> std::optional<std::size_t> {
      if (++changes == k) return bytes / 2;
      return std::nullopt;
    });
    ASSERT_TRUE(OpenCollection(strPath));
    const std::size_t s = StepOfChange(dry, k);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      bool blnFailed = false;
      try {
        steps[i].run();
      } catch (const CollectionFileError&) {
        blnFailed = true;
      }
      EXPECT_EQ(blnFailed, i == s) << "step " << steps[i].name;
      // A failed New leaves nothing open; otherwise the count follows the file.
      const std::int32_t lngCountSeen = IsCollectionOpen() ? glngMelodiesCount : -1;
      CloseCollection();
      const Melodies seen = VisibleMelodies(strPath);
      const Melodies& expected = blnFailed ? dry.states[i] : dry.states[i + 1];
      EXPECT_EQ(seen, expected) << "change " << k << " failed, after step \"" << steps[i].name
                                << "\"";
      if (lngCountSeen >= 0) {
        EXPECT_EQ(static_cast<std::size_t>(lngCountSeen), seen.size());
      }
      ASSERT_TRUE(OpenCollection(strPath));
      if (blnFailed) {
        // The program goes on: the same step now succeeds, and the later steps meet the file
        // they expect.
        steps[i].run();
        EXPECT_EQ(glngMelodiesCount, static_cast<std::int32_t>(dry.states[i + 1].size()));
      }
    }
    CloseCollection();
    SetFileChangeHook(nullptr);
  }
}

TEST_F(CollectionCrash, AFailedChangeIsReportedAndLosesNothing) {
  MakeCollection(PathOf("initial.mcf"), 6);
  CheckFailureAtEveryChange(PathOf("initial.mcf"), PathOf("c.mcf"), EditSequence());
}

TEST_F(CollectionCrash, AFailedChangeWhileClosingABigGapIsUndone) {
  MakeBigCollection(PathOf("initial.mcf"), 2500);
  const std::vector<Step> steps{{"remove first", [] { RemoveMelody(1); }},
                                {"swap far apart", [] { SwapMelodies(10, 2400); }},
                                {"remove near the end", [] { RemoveMelody(2000); }}};
  CheckFailureAtEveryChange(PathOf("initial.mcf"), PathOf("c.mcf"), steps);
}

}  // namespace
