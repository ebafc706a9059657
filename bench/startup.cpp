// Starting the program, against Qt programs that do the least such a start can do:
//   - start until the main window is mapped and painted, against limits/minimal_window (one
//     500 x 400 window);
//   - a second start that hands its command line over to the running copy and ends, against
//     limits/bare_application (constructs QApplication and exits).
// Both are watched from outside on the X display (scripts/bench starts a private Xvfb). Each
// start gets a runtime folder of its own, so no earlier copy answers it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Comparison.h"
#include "support/PaintedStart.h"
#include "support/Spawn.h"
#include "support/WindowWatch.h"

namespace {

using namespace painted_start;
// Points of the window whose final colours show that it has been painted: the title strip, the
// left side and the help strip, all clear of the program's splash, which is centred on the
// screen over the middle of the main window until a second after the main window shows.
const std::vector<std::pair<int, int>> kProbes = {{250, 17}, {60, 100}, {60, 300}, {250, 390}};

std::string Program() {
  return std::string(TONVALE_BIN_DIR) + "/tonvale";
}
std::string Limit(const char* name) {
  return std::string(TONVALE_LIMITS_DIR) + "/" + name;
}

void BM_StartToMainWindowPainted(benchmark::State& state) {
  WindowWatch watch;
  if (!watch.Usable()) {
    state.SkipWithError("no X display");
    return;
  }
  const std::vector<uint32_t> program = SettledPixels(watch, Program(), {}, kProbes);
  const std::vector<uint32_t> limit = SettledPixels(watch, Limit("minimal_window"), {}, kProbes);
  Comparison comparison;
  for (auto _ : state) {
    const double programMs = TimeToPainted(watch, Program(), {}, kProbes, program);
    const double limitMs = TimeToPainted(watch, Limit("minimal_window"), {}, kProbes, limit);
    if (programMs < 0 || limitMs < 0) state.SkipWithError("a window was not painted");
    comparison.AddProgram(programMs);
    comparison.AddLimit(limitMs);
  }
  comparison.Report(state, "ms", 1.5);
}
BENCHMARK(BM_StartToMainWindowPainted)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

const std::vector<std::string> kX11 = {"QT_QPA_PLATFORM=xcb"};

void BM_SecondStartHandsOver(benchmark::State& state) {
  const std::string runtime = FreshRuntime();
  std::vector<std::string> environment = kX11;
  environment.push_back(runtime);
  const pid_t first = StartProgram(Program(), {}, environment);
  std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the first copy is up
  Comparison comparison;
  for (auto _ : state) {
    comparison.AddProgram(Comparison::TimeMs([&] {
      if (RunProgram(Program(), {}, environment) != 0)
        state.SkipWithError("the second start failed");
    }));
    comparison.AddLimit(Comparison::TimeMs([&] {
      if (RunProgram(Limit("bare_application"), {}, environment) != 0) {
        state.SkipWithError("bare_application failed");
      }
    }));
  }
  EndProgram(first);
  comparison.Report(state, "ms", 1.2);
}
BENCHMARK(BM_SecondStartHandsOver)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RemoveRuntimes();
  return 0;
}
