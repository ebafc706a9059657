// The longest preview a melody can ask for (50 dotted whole notes at tempo 40, about 20 MB)
// against writing the same number of bytes in one sequential write: how much the builder's
// per-entry work (reading the bank, fading, the header rewrite) costs over the bare disk write.
#include "preview/Preview_File.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/Data_Paths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 50;
constexpr int32_t kBankSamples = 198400;  // long enough for a dotted whole note at tempo 40

fs::path Folder() {
  static const fs::path folder = [] {
    const fs::path f = fs::temp_directory_path() / ("tonvale-bench-" + std::to_string(getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

void PutTag(std::vector<char>& bytes, const char* tag) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

void PutLe32(std::vector<char>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A template and a bank of 37 tones of a simple sawtooth, written once.
void PrepareData() {
  BuildDataPaths(Folder().string(), true, UserPlaces{});
  if (fs::exists(gstrTonesFile)) return;
  std::vector<char> header;
  PutTag(header, "RIFF");
  PutLe32(header, 36);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLe32(header, 16);
  PutLe32(header, 0x00010001);  // PCM, mono
  PutLe32(header, 22100);
  PutLe32(header, 44200);
  PutLe32(header, 0x00100002);  // 2 bytes a frame, 16 bits
  PutTag(header, "data");
  PutLe32(header, 0);
  std::ofstream(gstrMelodyDat, std::ios::binary).write(header.data(), 44);

  std::vector<char> bank;
  const uint32_t toneBytes = kBankSamples * 2;
  for (uint32_t k = 0; k < 37; ++k) {
    PutLe32(bank, 37 * 8 + k * toneBytes + 1);
    PutLe32(bank, toneBytes);
  }
  for (uint32_t k = 0; k < 37; ++k) {
    for (int32_t i = 0; i < kBankSamples; ++i) {
      const auto s = static_cast<uint16_t>(k == 36 ? 0 : (i * 97) % 16000 - 8000);
      bank.push_back(static_cast<char>(s & 0xFF));
      bank.push_back(static_cast<char>(s >> 8));
    }
  }
  std::ofstream(gstrTonesFile, std::ios::binary)
      .write(bank.data(), static_cast<std::streamsize>(bank.size()));
}

std::size_t LongestPreviewBytes() {
  return 44 + kEntries * (2 * static_cast<std::size_t>(ToneSampleCount(40, 1, true)) + 574);
}

void BM_BuildLongestPreview(benchmark::State& state) {
  PrepareData();
  const std::vector<ToneAndLength> entries(kEntries, ToneAndLength{"c1", "1."});
  for (auto _ : state) {
    if (!BuildPreviewFile(40, entries)) state.SkipWithError("the preview was not built");
  }
  if (fs::file_size(gstrMelodyWav) != LongestPreviewBytes()) {
    state.SkipWithError("the preview has the wrong size");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LongestPreviewBytes()));
}
BENCHMARK(BM_BuildLongestPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneSequentialWriteOfTheSameSize(benchmark::State& state) {
  PrepareData();
  const std::vector<char> bytes(LongestPreviewBytes(), 1);
  const fs::path path = Folder() / "sequential.wav";
  for (auto _ : state) {
    fs::remove(path);  // as the builder deletes the old preview first
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) state.SkipWithError("the write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_OneSequentialWriteOfTheSameSize)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(Folder(), error);
  return 0;
}
