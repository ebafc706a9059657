// The longest preview a melody can ask for (50 dotted whole notes "1.c1" at tempo 40, about
// 20 MB), built by the builder in this process (as Generate does) and by tonvale-cli wav, each
// against writing the same number of bytes to the same folder in plain blocks (in this process,
// and by the limit program block_copy).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "limits/BlockCopy.h"
#include "preview/PreviewFile.h"
#include "shared/DataPaths.h"
#include "support/BenchFiles.h"
#include "support/Comparison.h"
#include "support/Spawn.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 50;
constexpr double kGoalRatio = 1.5;

std::size_t LongestPreviewBytes() {
  return 44 + kEntries * (2 * static_cast<std::size_t>(ToneSampleCount(40, 1, true)) + 574);
}

void BM_GenerateLongestPreview(benchmark::State& state) {
  PrepareBenchData();
  const std::vector<ToneAndLength> entries(kEntries, ToneAndLength{"c1", "1."});
  const std::string copy = (BenchFolder() / "block-copy.wav").string();
  Comparison comparison;
  for (auto _ : state) {
    comparison.AddProgram(Comparison::TimeMs([&] {
      if (!BuildPreviewFile(gstrMelodyWav, 40, entries))
        state.SkipWithError("the preview was not built");
    }));
    comparison.AddLimit(Comparison::TimeMs([&] {
      if (!WriteBlocks(copy, LongestPreviewBytes())) state.SkipWithError("the copy failed");
    }));
  }
  if (fs::file_size(gstrMelodyWav) != LongestPreviewBytes()) {
    state.SkipWithError("the preview has the wrong size");
  }
  comparison.Report(state, "ms", kGoalRatio);
}
BENCHMARK(BM_GenerateLongestPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliWavLongestPreview(benchmark::State& state) {
  std::string melody;
  for (int i = 0; i < kEntries; ++i) melody += "1.c1 ";
  const std::string bin = TONVALE_BIN_DIR;
  const std::string out = (BenchFolder() / "cli.wav").string();
  const std::string copy = (BenchFolder() / "cli-block-copy.wav").string();
  const std::string bytes = std::to_string(LongestPreviewBytes());
  Comparison comparison;
  // The command syncs the built file before it replaces OUT (OUT is whole after a crash), so it
  // is also set beside a block copy that syncs.
  std::vector<double> durable;
  for (auto _ : state) {
    comparison.AddProgram(Comparison::TimeMs([&] {
      if (RunProgram(bin + "/tonvale-cli", {"wav", "--tempo", "40", "-o", out, melody}) != 0) {
        state.SkipWithError("tonvale-cli wav failed");
      }
    }));
    comparison.AddLimit(Comparison::TimeMs([&] {
      if (RunProgram(std::string(TONVALE_LIMITS_DIR) + "/block_copy", {bytes, copy}) != 0) {
        state.SkipWithError("block_copy failed");
      }
    }));
    durable.push_back(Comparison::TimeMs([&] {
      if (RunProgram(std::string(TONVALE_LIMITS_DIR) + "/block_copy", {"--sync", bytes, copy}) !=
          0) {
        state.SkipWithError("block_copy --sync failed");
      }
    }));
  }
  if (fs::file_size(out) != LongestPreviewBytes()) state.SkipWithError("wrong preview size");
  comparison.Report(state, "ms", kGoalRatio);
  Comparison::ReportOther(state, "synced_limit", "ms", comparison.ProgramMedian(), durable);
}
BENCHMARK(BM_CliWavLongestPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksAndClearFolder(argc, argv);
}
