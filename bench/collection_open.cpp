// Opening a collection of 100,000 melodies in the program, timed from the outside on the X
// display (scripts/bench starts a private Xvfb): the program is started with the collection on
// its command line, which it opens before its window first shows, and the time runs until the
// window is mapped and painted with the collection's rows. Beside it, measured in the same run:
//   - the same start without a collection (the limit: what the opening adds is the difference,
//     reported as open_ms);
//   - `tonvale-cli collection list` of the same file (cli_list_ms), which reads every name too.
// Each start gets a runtime folder of its own, so no earlier copy answers it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/BenchFiles.h"
#include "support/Comparison.h"
#include "support/PaintedStart.h"
#include "support/Spawn.h"
#include "support/WindowWatch.h"

namespace {

namespace fs = std::filesystem;
using namespace painted_start;

constexpr std::int64_t kMelodies = 100000;
// What the opening may add to the start before the window is painted, in milliseconds.
constexpr double kOpenGoalMs = 300;
// Points whose final colours show a finished paint: the title strip, the left side, the first
// rows of the list and the help strip, clear of the splash in the middle of the screen.
const Probes kProbes = {{250, 17}, {60, 100}, {40, 245}, {60, 300}, {250, 390}};

std::string Program() {
  return std::string(TONVALE_BIN_DIR) + "/tonvale";
}
std::string Cli() {
  return std::string(TONVALE_BIN_DIR) + "/tonvale-cli";
}

void BM_OpenLargeCollectionToPainted(benchmark::State& state) {
  WindowWatch watch;
  if (!watch.Usable()) {
    state.SkipWithError("no X display");
    return;
  }
  const fs::path path = BenchFolder() / "big.mcf";
  WriteCollection(path, kMelodies);
  const std::vector<std::string> withCollection = {path.string()};
  const std::vector<uint32_t> opened = SettledPixels(watch, Program(), withCollection, kProbes);
  const std::vector<uint32_t> empty = SettledPixels(watch, Program(), {}, kProbes);
  Comparison comparison;
  std::vector<double> listing;
  for (auto _ : state) {
    const double programMs = TimeToPainted(watch, Program(), withCollection, kProbes, opened);
    const double limitMs = TimeToPainted(watch, Program(), {}, kProbes, empty);
    if (programMs < 0 || limitMs < 0) state.SkipWithError("a window was not painted");
    comparison.AddProgram(programMs);
    comparison.AddLimit(limitMs);
    listing.push_back(Comparison::TimeMs([&] {
      if (RunProgram(Cli(), {"collection", "list", path.string()}) != 0)
        state.SkipWithError("collection list failed");
    }));
  }
  comparison.Report(state, "ms", 1.0);
  Comparison::ReportOther(state, "cli_list", "ms", comparison.ProgramMedian(), listing);
  // The goal: the opening adds at most kOpenGoalMs to the start.
  const double limitMs = state.counters["limit_ms"].value;
  state.counters["goal"] = limitMs > 0 ? (limitMs + kOpenGoalMs) / limitMs : 0;
  state.counters["open_ms"] = comparison.ProgramMedian() - limitMs;
  state.counters["open_goal_ms"] = kOpenGoalMs;
  fs::remove_all(BenchFolder());
}
BENCHMARK(BM_OpenLargeCollectionToPainted)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  const int result = RunBenchmarksAndClearFolder(argc, argv);
  RemoveRuntimes();
  return result;
}
