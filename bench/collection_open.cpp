// Opening a collection of 100,000 melodies in the program, timed from the outside on the X
// display (scripts/bench starts a private Xvfb): the program is started with the collection on
// its command line, which it opens before its window first shows, and the time runs until the
// window is mapped and painted with the collection's rows. Beside it, measured in the same run:
//   - the same start without a collection (the limit: what the opening adds is the difference,
//     reported as open_ms);
//   - `tonvale-cli collection list` of the same file (cli_list_ms), which reads every name too.
// Each start gets a runtime folder of its own, so no earlier copy answers it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/BenchFiles.h"
#include "support/Comparison.h"
#include "support/Spawn.h"
#include "support/WindowWatch.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMelodies = 100000;
constexpr int kWidth = 500;
constexpr int kHeight = 400;
// What the opening may add to the start before the window is painted, in milliseconds.
constexpr double kOpenGoalMs = 300;
// Points whose final colours show a finished paint: the title strip, the left side, the first
// rows of the list and the help strip, clear of the splash in the middle of the screen.
const std::vector<std::pair<int, int>> kProbes = {
    {250, 17}, {60, 100}, {40, 245}, {60, 300}, {250, 390}};

std::string Program() {
  return std::string(TONVALE_BIN_DIR) + "/tonvale";
}
std::string Cli() {
  return std::string(TONVALE_BIN_DIR) + "/tonvale-cli";
}

std::string FreshRuntime() {
  static int count = 0;
  const fs::path folder = BenchFolder() / ("run-" + std::to_string(++count));
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  return "XDG_RUNTIME_DIR=" + folder.string();
}

struct Shown {
  pid_t pid = -1;
  xcb_window_t window = 0;
};

Shown StartShown(WindowWatch& watch, const std::vector<std::string>& arguments) {
  Shown shown;
  shown.pid = StartProgram(Program(), arguments, {"QT_QPA_PLATFORM=xcb", FreshRuntime()});
  shown.window = watch.WaitForMap(kWidth, kHeight, Clock::now() + std::chrono::seconds(30));
  return shown;
}

// The probe colours of the window once it has settled.
std::vector<uint32_t> SettledPixels(WindowWatch& watch, const std::vector<std::string>& arguments) {
  const Shown shown = StartShown(watch, arguments);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  std::vector<uint32_t> pixels;
  if (shown.window) pixels = watch.Pixels(shown.window, kProbes);
  EndProgram(shown.pid);
  return pixels;
}

// Milliseconds from the start to the window showing its settled colours; -1 when it did not.
double TimeToPainted(WindowWatch& watch, const std::vector<std::string>& arguments,
                     const std::vector<uint32_t>& settled) {
  const auto start = Clock::now();
  const Shown shown = StartShown(watch, arguments);
  const bool painted = shown.window && watch.WaitForPixels(shown.window, kProbes, settled,
                                                           Clock::now() + std::chrono::seconds(30));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EndProgram(shown.pid);
  return painted ? ms : -1;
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
  const std::vector<uint32_t> opened = SettledPixels(watch, withCollection);
  const std::vector<uint32_t> empty = SettledPixels(watch, {});
  Comparison comparison;
  std::vector<double> listing;
  for (auto _ : state) {
    const double programMs = TimeToPainted(watch, withCollection, opened);
    const double limitMs = TimeToPainted(watch, {}, empty);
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
  return RunBenchmarksAndClearFolder(argc, argv);
}
