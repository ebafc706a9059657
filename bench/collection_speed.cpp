// The two collection commands a user waits for on a large collection, each timed as a process
// next to the plain copy that bounds it, measured in the same run:
//   - `tonvale-cli collection list` on 100,000 melodies, against `cp` of the file;
//   - `tonvale-cli collection remove FILE 1` on 100,000 melodies, against copying the file and
//     syncing the copy (`dd ... conv=fdatasync`), the least a safe rewrite must do;
//   - `tonvale-cli collection import-rtttl FILE TUNES` of 20,000 short RTTTL tunes into a new
//     collection (one edit: one journal, one sync), against reading the tunes and writing and
//     syncing the collection it makes (`dd ... conv=fdatasync` of each); its goal is a few
//     seconds in all (goal_ms), whatever the limit.
// Each benchmark reports the program's median time, the limit's median time and their ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/BenchFiles.h"
#include "support/Comparison.h"
#include "support/Spawn.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMelodies = 100000;
constexpr double kListGoal = 3.0;
constexpr double kRemoveGoal = 1.5;
// The import converts and checks every tune, which a copy does not: the ratio is large; what
// counts for the user is the time, a few seconds for 20,000 tunes.
constexpr double kImportGoal = 100.0;
constexpr double kImportGoalMs = 3000.0;

// The tonvale-cli of this build; TONVALE_CLI names another one (to compare two builds).
std::string Cli() {
  if (const char* other = std::getenv("TONVALE_CLI"); other && *other) return other;
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "tonvale-cli")
      .string();
}

// A collection of kMelodies melodies of 16 entries each.
std::string MakeCollection() {
  const fs::path path = BenchFolder() / "big.mcf";
  WriteCollection(path, kMelodies);
  return path.string();
}

// Runs a program with its output thrown away; the wall-clock milliseconds it took. A failed run
// ends the benchmark: its time would mean nothing.
double RunTimed(const std::vector<std::string>& args) {
  int status = 0;
  const double ms = Comparison::TimeMs([&] {
    status = RunProgram(args.front(), std::vector<std::string>(args.begin() + 1, args.end()));
  });
  if (status != 0) std::abort();
  return ms;
}

void ListAgainstCopy(benchmark::State& state) {
  const std::string path = MakeCollection();
  const std::string copy = path + ".copy";
  Comparison comparison;
  for (auto _ : state) {
    const double ms = RunTimed({Cli(), "collection", "list", path});
    state.SetIterationTime(ms / 1000);
    comparison.AddProgram(ms);
    comparison.AddLimit(RunTimed({"cp", path, copy}));
  }
  comparison.Report(state, "ms", kListGoal);
  fs::remove_all(BenchFolder());
}

void RemoveFirstAgainstCopyAndSync(benchmark::State& state) {
  const std::string original = MakeCollection();
  const std::string path = original + ".work";
  const std::string copy = original + ".copy";
  Comparison comparison;
  for (auto _ : state) {
    fs::copy_file(original, path, fs::copy_options::overwrite_existing);
    const double ms = RunTimed({Cli(), "collection", "remove", path, "1"});
    state.SetIterationTime(ms / 1000);
    comparison.AddProgram(ms);
    comparison.AddLimit(
        RunTimed({"dd", "if=" + original, "of=" + copy, "bs=1M", "conv=fdatasync", "status=none"}));
  }
  comparison.Report(state, "ms", kRemoveGoal);
  fs::remove_all(BenchFolder());
}

void ImportTwentyThousandTunes(benchmark::State& state) {
  constexpr int kTunes = 20000;
  const fs::path tunes = BenchFolder() / "tunes.txt";
  {
    std::ofstream text(tunes);
    for (int i = 1; i <= kTunes; ++i) text << "Tune " << i << ":d=8,o=6,b=140:c,d,e,4g,p,2c7\n";
  }
  const std::string path = (BenchFolder() / "imported.mcf").string();
  const std::string copy = path + ".copy";
  Comparison comparison;
  for (auto _ : state) {
    fs::remove(path);
    RunTimed({Cli(), "collection", "new", path});
    const double ms = RunTimed({Cli(), "collection", "import-rtttl", path, tunes.string()});
    state.SetIterationTime(ms / 1000);
    comparison.AddProgram(ms);
    comparison.AddLimit(
        RunTimed({"dd", "if=" + path, "of=" + copy, "bs=1M", "conv=fdatasync", "status=none"}) +
        RunTimed({"dd", "if=" + tunes.string(), "of=/dev/null", "bs=1M", "status=none"}));
  }
  comparison.Report(state, "ms", kImportGoal);
  state.counters["goal_ms"] = kImportGoalMs;
  fs::remove_all(BenchFolder());
}

BENCHMARK(ListAgainstCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(RemoveFirstAgainstCopyAndSync)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK(ImportTwentyThousandTunes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
