// Cost of checking and converting melodies: a full melody through every stage, a pasted
// megabyte through the checker, and the trim against the remove-and-restart procedure it
// replaced.
#include <benchmark/benchmark.h>

#include <string>

#include "keypresses/Prepare_Keys_Seq.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/MelodyText.h"
#include "notation/TonesAndLengths.h"
#include "support/LiteralTrim.h"

namespace {

// Fifty entries taken from a cycle of nine, each followed by one space: 50 = 5 × 9 + 5, so the
// text holds five whole cycles and then "4c1" through "2a1", and it ends with a space.
std::string FiftyEntries() {
  const char* cycle[] = {"4c1", "8.#d2", "16-", "32.#f3", "2a1", "1-", "16b3", "4.g2", "8#c1"};
  std::string strText;
  for (int i = 0; i < 50; ++i) strText += std::string(cycle[i % 9]) + " ";
  return strText;
}

// Valid entries separated by runs of mixed blanks and separators, about intBytes long.
std::string PastedText(size_t intBytes) {
  // Entries cycle by five and gaps by six, so each entry meets each gap once in every 30 steps.
  const char* entries[] = {"8C2", "4.d1", "16_", "32#F3", "2a1"};
  const char* gaps[] = {" ", "  /  ", "\r\n", " , \r\n\r\n ", "|\\", "   \n  "};
  std::string strText;
  // The size is tested only before each entry-and-gap pair, so the text can pass intBytes by up to
  // one entry and one gap: at most 5 + 9 bytes.
  for (size_t i = 0; strText.size() < intBytes; ++i) {
    strText += entries[i % 5];
    strText += gaps[i % 6];
  }
  return strText;
}

void BM_CheckAndKeysOfFiftyEntries(benchmark::State& state) {
  const std::string strMelody = FiftyEntries();
  for (auto _ : state) {
    // The box is built inside the loop, so its construction is timed with each check.
    ConsoleTextBox box(strMelody);
    const bool blnValid = CheckMelody(box);
    // These two stages take no arguments, so they run after the check in every iteration, in the
    // same order: check, then tones and lengths, then keys.
    PrepareTonesAndLengths();
    std::string strKeys = PrepareKeysSeq();
    benchmark::DoNotOptimize(blnValid);
    benchmark::DoNotOptimize(strKeys);
  }
}
BENCHMARK(BM_CheckAndKeysOfFiftyEntries)->Unit(benchmark::kMicrosecond);

void BM_CheckPastedText(benchmark::State& state) {
  const std::string strText = PastedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    ConsoleTextBox box(strText);
    benchmark::DoNotOptimize(CheckMelody(box));
  }
  // Throughput counts the requested 1,048,576 bytes per iteration, not the slightly longer text
  // that PastedText returns.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckPastedText)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_TrimMelodyText(benchmark::State& state) {
  const std::string strText = PastedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TrimMelodyText(strText));
  // With Complexity(), the library fits a growth curve over the sizes 4096, 16384, 65536, 262144
  // and 1048576 (×4 from 1 << 12 to 1 << 20).
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TrimMelodyText)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_LiteralTrim(benchmark::State& state) {
  const std::string strText = PastedText(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(LiteralTrim(strText));
  state.SetComplexityN(state.range(0));
}
// This range stops at 1 << 16, so only 4096, 16384 and 65536 are measured.
BENCHMARK(BM_LiteralTrim)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
