// Edits on an open collection of 100, 10,000 and 100,000 melodies. Every edit syncs the file
// before it returns, so the times are wall-clock times.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "collections/Melodies_Collection_File.h"
#include "notation/MelodyEntries.h"
#include "support/BenchFiles.h"

namespace {

namespace fs = std::filesystem;

// Writes a collection of lngCount melodies of 16 entries each, straight to the file.
std::string MakeCollection(std::int64_t lngCount) {
  // Naming the file after the count gives each size a file of its own, e.g. "bench-10000.mcf".
  const fs::path path = BenchFolder() / ("bench-" + std::to_string(lngCount) + ".mcf");
  WriteCollection(path, lngCount);
  return path.string();
}

// strEntries is filled from index 1, and bytCount says how many of those slots hold an entry.
struct Melody {
  MelodyStrings strEntries;
  std::uint8_t bytCount = 0;
};

Melody SixteenEntries() {
  Melody melody;
  const char* entries[] = {"8#c2", "4.d1", "16-", "32.#f3"};
  // Entry i takes entries[i % 4], so entry 1 is "4.d1", entry 4 is "8#c2" and entry 16 is "8#c2";
  // index 0 is left as constructed.
  for (int i = 1; i <= 16; ++i) melody.strEntries[static_cast<std::size_t>(i)] = entries[i % 4];
  melody.bytCount = 16;
  return melody;
}

// Before each run, SetUp writes and opens a collection of range(0) melodies; after it, TearDown
// closes and deletes that collection. The edit calls take no collection argument, so they all work
// on the one collection opened here. If the open fails, the whole process aborts.
class OpenCollectionFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State& state) override {
    strPath_ = MakeCollection(state.range(0));
    if (!OpenCollection(strPath_)) std::abort();
  }
  void TearDown(const benchmark::State&) override {
    CloseCollection();
    fs::remove(strPath_);
  }

 protected:
  std::string strPath_;
  Melody melody_ = SixteenEntries();
};

// Only the total length of the listed names is kept. The list step does its work without storing
// the strings, and count gives DoNotOptimize something to hold.
struct CountingList : ICollectionList {
  std::size_t count = 0;
  void AddItem(const std::string& strItem) override { count += strItem.size(); }
  void PositionToListTop() override {}
};

BENCHMARK_DEFINE_F(OpenCollectionFixture, Add)(benchmark::State& state) {
  for (auto _ : state) {
    AddMelody(melody_.strEntries, melody_.bytCount, "Added", 100);
    state.PauseTiming();
    RemoveMelody(glngMelodiesCount);  // the last one: keeps the size without moving records
    state.ResumeTiming();
  }
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, Update)(benchmark::State& state) {
  // The middle melody, e.g. 5000 of 10,000 or 50 of 100.
  const auto n = static_cast<std::int32_t>(state.range(0) / 2);
  for (auto _ : state) UpdateMelody(n, melody_.strEntries, melody_.bytCount, 125);
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, Rename)(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0) / 2);
  for (auto _ : state) RenameMelody(n, "Renamed melody");
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, SwapNeighbours)(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0) / 2);
  // Each swap undoes the one before, so after every two iterations the collection is back where it
  // started.
  for (auto _ : state) SwapMelodies(n, n + 1);
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, SwapFirstAndLast)(benchmark::State& state) {
  // Each swap exchanges the records at the two ends of the collection.
  for (auto _ : state) SwapMelodies(1, glngMelodiesCount);
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, RemoveFirst)(benchmark::State& state) {
  for (auto _ : state) {
    // Only the removal is timed. The untimed add puts a melody at the end, so the count stays at
    // range(0) and the next iteration again has a first melody to remove.
    RemoveMelody(1);
    state.PauseTiming();
    AddMelody(melody_.strEntries, melody_.bytCount, "Again", 100);
    state.ResumeTiming();
  }
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, OpenAndList)(benchmark::State& state) {
  for (auto _ : state) {
    // Closing and reopening in each iteration times the open from the file together with the
    // listing. The collection is left open for TearDown to close.
    CloseCollection();
    if (!OpenCollection(strPath_)) std::abort();
    CountingList list;
    FillCollectionList(list);
    benchmark::DoNotOptimize(list.count);
  }
}

// For comparison with RemoveFirst: copying the whole file once, and the same made durable.
BENCHMARK_DEFINE_F(OpenCollectionFixture, CopyFile)(benchmark::State& state) {
  const std::string strCopy = strPath_ + ".copy";
  for (auto _ : state) fs::copy_file(strPath_, strCopy, fs::copy_options::overwrite_existing);
  fs::remove(strCopy);
}

BENCHMARK_DEFINE_F(OpenCollectionFixture, CopyFileAndSync)(benchmark::State& state) {
  const std::string strCopy = strPath_ + ".copy";
  for (auto _ : state) {
    fs::copy_file(strPath_, strCopy, fs::copy_options::overwrite_existing);
    // fdatasync waits until the copied data is on the disk, as each synced edit does, so this time
    // is the one to set beside RemoveFirst.
    const int fd = ::open(strCopy.c_str(), O_WRONLY);
    ::fdatasync(fd);
    ::close(fd);
  }
  fs::remove(strCopy);
}

// Appended to each registration: three sizes, timed in wall-clock time because the syncs wait on
// the disk, not on the CPU.
#define COLLECTION_SIZES \
  ->Arg(100)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond)

BENCHMARK_REGISTER_F(OpenCollectionFixture, Add) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, Update) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, Rename) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, SwapNeighbours) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, SwapFirstAndLast) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, RemoveFirst) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, OpenAndList) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, CopyFile) COLLECTION_SIZES;
BENCHMARK_REGISTER_F(OpenCollectionFixture, CopyFileAndSync) COLLECTION_SIZES;

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksAndClearFolder(argc, argv);
}
