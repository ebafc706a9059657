// The reader's pace on each sound-server setup beside PipeWire's: the time from one key clip's
// stream appearing on the server to the next (the server's own events, `pactl subscribe`), for
// the melody "4c1 4e1 4g1 2c2" read at each speed. Setups: PipeWire with nothing else connected;
// PulseAudio with a sink that does not rewind; PulseAudio with a plain null sink (it renders
// ahead and rewinds, as a desktop's sinks do) alone, and beside a monitor recorder asking for
// 400 ms and for 2 s of latency. Each reading runs in a child process of its own, on a null
// sink of its own, since a process speaks to one sound server. Needs the private sound servers
// that scripts/bench starts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "keypresses/ReadingSpeed.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSink.h"
#include "support/SinkInputWatch.h"
#include "support/SinkReading.h"

namespace {

constexpr const char* kMelody = "4c1 4e1 4g1 2c2";

struct Setup {
  const char* name;
  bool pipewire;
  SinkKind sink;
  int recorderMs;  // 0: nothing else connected
};

const std::vector<Setup> kSetups = {
    {"PipeWire, nothing else", true, SinkKind::Plain, 0},
    {"PulseAudio, norewinds=1 sink, nothing else", false, SinkKind::SampleExact, 0},
    {"PulseAudio, plain sink, recorder at 400 ms", false, SinkKind::Plain, 400},
    {"PulseAudio, plain sink, nothing else", false, SinkKind::Plain, 0},
    {"PulseAudio, plain sink, recorder at 2000 ms", false, SinkKind::Plain, 2000},
};

// The child: one reading on a sink of its own; prints each clip-to-clip time (ms) on a line.
int ReadOnce(int argc, char** argv, SinkKind kind, int recorderMs, int16_t speed) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrivateSink sink(kind);
  if (!sink.Loaded() || !sink.WaitUntilQtSeesIt(5000)) return 2;
  QElapsedTimer clock;
  clock.start();
  SinkReading reading(sink.Name());
  const std::vector<std::string> clips = reading.SetMelody(kMelody);
  std::unique_ptr<MonitorRecorder> recorder;
  if (recorderMs > 0) {
    recorder = std::make_unique<MonitorRecorder>(sink.Monitor(), 22050, 1, clock, recorderMs);
    if (!recorder->WaitUntilRecording(recorderMs + 5000)) return 3;
  }
  SinkInputWatch watch(sink.Name(), clock);
  if (!watch.Ready() || !reading.Read(speed, 30000) || !watch.Settle(10000)) return 4;
  // The clips' streams; the silent stream that keeps the sink low is left out.
  const std::vector<double> starts = watch.NewOnSink("22050Hz");
  if (starts.size() != clips.size()) return 5;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i)
    std::printf("%.1f\n", starts[i + 1] - starts[i]);
  // The measurement is done: the child ends here, without taking down the sink, the streams that
  // still play out on it and the application one by one (not what is measured).
  std::fflush(stdout);
  std::_Exit(0);
}

// Runs one reading in a child process on the setup's server; its clip-to-clip times (ms).
std::vector<double> Reading(const Setup& setup, int16_t speed, std::string& error) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (setup.pipewire) {
    if (!env.contains("TONVALE_PIPEWIRE_SERVER")) {
      error = "PipeWire is not running (TONVALE_PIPEWIRE_SERVER is unset)";
      return {};
    }
    env.insert("PULSE_SERVER", env.value("TONVALE_PIPEWIRE_SERVER"));
  }
  child.setProcessEnvironment(env);
  child.start(QString::fromLocal8Bit(qgetenv("TONVALE_BENCH_SELF")),
              {"--child", QString::number(setup.sink == SinkKind::Plain ? 0 : 1),
               QString::number(setup.recorderMs), QString::number(speed)});
  if (!child.waitForFinished(120000) || child.exitCode() != 0) {
    error = "the reading failed (exit " + std::to_string(child.exitCode()) + ")";
    return {};
  }
  std::vector<double> times;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
    if (!line.trimmed().isEmpty()) times.push_back(line.toDouble());
  return times;
}

double Mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// Mean clip-to-clip time per setup and speed, for the table at the end.
std::map<std::pair<int, int16_t>, std::vector<double>>& Results() {
  static std::map<std::pair<int, int16_t>, std::vector<double>> results;
  return results;
}

void BM_ClipToClip(benchmark::State& state) {
  const int setupIndex = static_cast<int>(state.range(0));
  const auto speed = static_cast<int16_t>(state.range(1));
  const Setup& setup = kSetups[static_cast<std::size_t>(setupIndex)];
  state.SetLabel(std::string(setup.name) + ", " +
                 PrepareSpeedArray()[static_cast<std::size_t>(speed) + 1]);
  std::vector<double> all;
  for (auto _ : state) {
    std::string error;
    const std::vector<double> times = Reading(setup, speed, error);
    if (times.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    all.insert(all.end(), times.begin(), times.end());
    state.SetIterationTime(Mean(times) / 1000.0);
  }
  auto& kept = Results()[{setupIndex, speed}];
  kept.insert(kept.end(), all.begin(), all.end());
  state.counters["min_ms"] = *std::min_element(all.begin(), all.end());
  state.counters["max_ms"] = *std::max_element(all.begin(), all.end());
  state.counters["pause_ms"] = PronouncingInterval(speed);
}

void Arguments(benchmark::internal::Benchmark* b) {
  for (int setup = 0; setup < static_cast<int>(kSetups.size()); ++setup)
    for (int speed = 0; speed < 5; ++speed) b->Args({setup, speed});
}
BENCHMARK(BM_ClipToClip)
    ->Apply(Arguments)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Each setup's mean clip-to-clip time beside PipeWire's, per speed.
void PrintTable() {
  if (Results().empty()) return;
  std::cout << "\nclip to clip (mean over the readings' steps), beside PipeWire's:\n";
  for (int16_t speed = 0; speed < 5; ++speed) {
    const auto pipewire = Results().find({0, speed});
    for (const auto& [key, times] : Results()) {
      if (key.second != speed || times.empty()) continue;
      std::printf("  %-8s %-46s %7.0f ms  [%5.0f .. %5.0f]",
                  PrepareSpeedArray()[static_cast<std::size_t>(speed) + 1].c_str(),
                  kSetups[static_cast<std::size_t>(key.first)].name, Mean(times),
                  *std::min_element(times.begin(), times.end()),
                  *std::max_element(times.begin(), times.end()));
      if (pipewire != Results().end() && !pipewire->second.empty())
        std::printf("  %+6.0f ms beside PipeWire", Mean(times) - Mean(pipewire->second));
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--child") {
    return ReadOnce(argc, argv, std::atoi(argv[2]) == 0 ? SinkKind::Plain : SinkKind::SampleExact,
                    std::atoi(argv[3]), static_cast<int16_t>(std::atoi(argv[4])));
  }
  qputenv("TONVALE_BENCH_SELF",
          QByteArray::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintTable();
  return 0;
}
