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
#include "support/Spawn.h"
#include "support/WindowWatch.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 500;
constexpr int kHeight = 400;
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

// A fresh private runtime folder, as the environment entry a start needs.
std::string FreshRuntime() {
  static int count = 0;
  const fs::path folder =
      fs::temp_directory_path() /
      ("tonvale-bench-run-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  return "XDG_RUNTIME_DIR=" + folder.string();
}

const std::vector<std::string> kX11 = {"QT_QPA_PLATFORM=xcb"};

struct Shown {
  pid_t pid = -1;
  xcb_window_t window = 0;
};

// Starts a program and waits for its 500 x 400 window to be mapped.
Shown StartShown(WindowWatch& watch, const std::string& program, const std::string& runtime) {
  Shown shown;
  std::vector<std::string> environment = kX11;
  environment.push_back(runtime);
  shown.pid = StartProgram(program, {}, environment);
  shown.window = watch.WaitForMap(kWidth, kHeight, Clock::now() + std::chrono::seconds(20));
  return shown;
}

// The probe colours of a program's window once it has settled.
std::vector<uint32_t> SettledPixels(WindowWatch& watch, const std::string& program) {
  const Shown shown = StartShown(watch, program, FreshRuntime());
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  std::vector<uint32_t> pixels;
  if (shown.window) pixels = watch.Pixels(shown.window, kProbes);
  EndProgram(shown.pid);
  return pixels;
}

// Milliseconds from the start to the window showing its settled colours; -1 when it did not.
double TimeToPainted(WindowWatch& watch, const std::string& program,
                     const std::vector<uint32_t>& settled) {
  const std::string runtime = FreshRuntime();
  const auto start = Clock::now();
  const Shown shown = StartShown(watch, program, runtime);
  const bool painted = shown.window && watch.WaitForPixels(shown.window, kProbes, settled,
                                                           Clock::now() + std::chrono::seconds(20));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EndProgram(shown.pid);
  return painted ? ms : -1;
}

void BM_StartToMainWindowPainted(benchmark::State& state) {
  WindowWatch watch;
  if (!watch.Usable()) {
    state.SkipWithError("no X display");
    return;
  }
  const std::vector<uint32_t> program = SettledPixels(watch, Program());
  const std::vector<uint32_t> limit = SettledPixels(watch, Limit("minimal_window"));
  Comparison comparison;
  for (auto _ : state) {
    const double programMs = TimeToPainted(watch, Program(), program);
    const double limitMs = TimeToPainted(watch, Limit("minimal_window"), limit);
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
  const std::string prefix = "tonvale-bench-run-" + std::to_string(getpid()) + "-";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(entry.path(), error);
  }
  return 0;
}
