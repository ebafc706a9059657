// The two collection commands a user waits for on a large collection, each timed as a process
// next to the plain copy that bounds it, measured in the same run:
//   - `tonvale-cli collection list` on 100,000 melodies, against `cp` of the file;
//   - `tonvale-cli collection remove FILE 1` on 100,000 melodies, against copying the file and
//     syncing the copy (`dd ... conv=fdatasync`), the least a safe rewrite must do.
// Each benchmark reports the program's median time, the limit's median time and their ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "collections/Collection_Format.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMelodies = 100000;

fs::path Folder() {
  const fs::path folder =
      fs::temp_directory_path() / ("tonvale-bench-speed-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

// The tonvale-cli of this build; TONVALE_CLI names another one (to compare two builds).
std::string Cli() {
  if (const char* other = std::getenv("TONVALE_CLI"); other && *other) return other;
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "tonvale-cli")
      .string();
}

// A collection of kMelodies melodies of 16 entries each.
std::string MakeCollection() {
  const fs::path path = Folder() / "big.mcf";
  CollectionHeader header;
  header.lngMelodiesCount = static_cast<std::int32_t>(kMelodies);
  const HeaderBytes head = HeaderToBytes(header);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  for (std::int64_t i = 1; i <= kMelodies; ++i) {
    MelodyRecord record;
    SetRecordName(record, "Melody " + std::to_string(i));
    record.bytTempo = 100;
    record.bytEntriesCount = 16;
    for (std::size_t e = 0; e < 16; ++e) record.bytEntries[e] = {0x53, 0x08};
    const RecordBytes bytes = RecordToBytes(record);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  return path.string();
}

// Runs a program with its output thrown away; the wall-clock seconds it took.
double RunTimed(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  int status = 0;
  ::waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

void Report(benchmark::State& state, const std::vector<double>& program,
            const std::vector<double>& limit) {
  state.counters["program_ms"] = Median(program) * 1000;
  state.counters["limit_ms"] = Median(limit) * 1000;
  state.counters["ratio"] = Median(program) / Median(limit);
}

void ListAgainstCopy(benchmark::State& state) {
  const std::string path = MakeCollection();
  const std::string copy = path + ".copy";
  std::vector<double> program;
  std::vector<double> limit;
  for (auto _ : state) {
    const double seconds = RunTimed({Cli(), "collection", "list", path});
    state.SetIterationTime(seconds);
    program.push_back(seconds);
    limit.push_back(RunTimed({"cp", path, copy}));
  }
  Report(state, program, limit);
  fs::remove_all(Folder());
}

void RemoveFirstAgainstCopyAndSync(benchmark::State& state) {
  const std::string original = MakeCollection();
  const std::string path = original + ".work";
  const std::string copy = original + ".copy";
  std::vector<double> program;
  std::vector<double> limit;
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(original, path, fs::copy_options::overwrite_existing);
    state.ResumeTiming();
    const double seconds = RunTimed({Cli(), "collection", "remove", path, "1"});
    state.SetIterationTime(seconds);
    program.push_back(seconds);
    limit.push_back(
        RunTimed({"dd", "if=" + original, "of=" + copy, "bs=1M", "conv=fdatasync", "status=none"}));
  }
  Report(state, program, limit);
  fs::remove_all(Folder());
}

BENCHMARK(ListAgainstCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(RemoveFirstAgainstCopyAndSync)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
