// Memory while the longest preview (50 dotted whole notes "1.c1" at tempo 40, about 20 MB) is
// opened and plays through the sound server, as the preview player plays it: how much the
// resident set grows from idle (the sound output already warmed up by a short sound) to its peak
// while opening and playing, against
// the goal of 2 MB plus a quarter of the file's size. Needs a sound server (scripts/bench starts a
// private one).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "preview/PreviewFile.h"
#include "preview/qt/AMovie.h"
#include "preview/qt/SoundServices.h"
#include "shared/DataPaths.h"
#include "support/BenchFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;

// A field of /proc/self/status in bytes: "VmRSS:" (resident now) or "VmHWM:" (the peak).
double StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      double kib = 0;
      status >> kib;
      return kib * 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// Starts counting the peak resident set afresh from the present one.
void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs the event loop for ms milliseconds.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Builds a preview of the entries with the program's tone bank; returns its path.
std::string BuildPreview(const std::string& name, int tempo,
                         const std::vector<ToneAndLength>& entries) {
  PrepareBenchData();
  if (!BuildPreviewFile(gstrMelodyWav, static_cast<int16_t>(tempo), entries)) return "";
  const fs::path path = BenchFolder() / name;
  fs::rename(gstrMelodyWav, path);
  return path.string();
}

void BM_MemoryWhilePlayingLongestPreview(benchmark::State& state) {
  const std::string shortSound = BuildPreview("short.wav", 225, {{"c1", "8"}});
  const std::string longest =
      BuildPreview("longest.wav", 40, std::vector<ToneAndLength>(50, ToneAndLength{"c1", "1."}));
  if (shortSound.empty() || longest.empty()) {
    state.SkipWithError("the previews were not built");
    return;
  }
  const double fileBytes = static_cast<double>(fs::file_size(longest));
  double growth = 0;
  for (auto _ : state) {
    {
      AMovie warmUp;
      warmUp.SetFileName(shortSound);
      warmUp.Run();
      Wait(600);
    }
    Wait(200);
    const double idle = StatusBytes("VmRSS:");
    ResetPeak();
    AMovie movie;
    movie.SetFileName(longest);
    movie.Run();
    Wait(2000);
    if (movie.State() != 1) state.SkipWithError("the preview is not playing");
    growth = std::max(growth, StatusBytes("VmHWM:") - idle);
    movie.StopPlayback();
  }
  const double limit = 2 * kMiB + fileBytes / 4;
  state.counters["program_MiB"] = growth / kMiB;
  state.counters["limit_MiB"] = limit / kMiB;
  state.counters["ratio"] = growth / limit;
  state.counters["goal"] = 1.0;
}
BENCHMARK(BM_MemoryWhilePlayingLongestPreview)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallSoundServices();
  return RunBenchmarksAndClearFolder(argc, argv);
}
