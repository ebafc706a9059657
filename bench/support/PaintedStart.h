// Starting a program on the X display and timing it until its 500 x 400 window is mapped and
// painted: the painted window is known by the colours of chosen points once it has settled. Used
// the same way for the program and for the limits it is set beside.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Spawn.h"
#include "support/WindowWatch.h"

namespace painted_start {

using Clock = std::chrono::steady_clock;
using Probes = std::vector<std::pair<int, int>>;

constexpr int kWidth = 500;
constexpr int kHeight = 400;

// A fresh private runtime folder under the temporary folder, as the environment entry a start
// needs: no earlier copy of the program answers a start made with it.
inline std::string FreshRuntime() {
  static int count = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("tonvale-bench-run-" + std::to_string(getpid()) + "-" + std::to_string(++count));
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  return "XDG_RUNTIME_DIR=" + folder.string();
}

// Removes the runtime folders FreshRuntime made in this process.
inline void RemoveRuntimes() {
  const std::string prefix = "tonvale-bench-run-" + std::to_string(getpid()) + "-";
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0)
      std::filesystem::remove_all(entry.path(), error);
  }
}

struct Shown {
  pid_t pid = -1;
  xcb_window_t window = 0;
};

// Starts a program on X with a runtime folder of its own and waits for its window to be mapped.
inline Shown StartShown(WindowWatch& watch, const std::string& program,
                        const std::vector<std::string>& arguments) {
  Shown shown;
  shown.pid = StartProgram(program, arguments, {"QT_QPA_PLATFORM=xcb", FreshRuntime()});
  shown.window = watch.WaitForMap(kWidth, kHeight, Clock::now() + std::chrono::seconds(30));
  return shown;
}

// The colours at the probes once the program's window has settled.
inline std::vector<uint32_t> SettledPixels(WindowWatch& watch, const std::string& program,
                                           const std::vector<std::string>& arguments,
                                           const Probes& probes) {
  const Shown shown = StartShown(watch, program, arguments);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  std::vector<uint32_t> pixels;
  if (shown.window) pixels = watch.Pixels(shown.window, probes);
  EndProgram(shown.pid);
  return pixels;
}

// Milliseconds from the start to the window showing its settled colours; -1 when it did not.
inline double TimeToPainted(WindowWatch& watch, const std::string& program,
                            const std::vector<std::string>& arguments, const Probes& probes,
                            const std::vector<uint32_t>& settled) {
  const auto start = Clock::now();
  const Shown shown = StartShown(watch, program, arguments);
  const bool painted = shown.window && watch.WaitForPixels(shown.window, probes, settled,
                                                           Clock::now() + std::chrono::seconds(30));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EndProgram(shown.pid);
  return painted ? ms : -1;
}

}  // namespace painted_start
