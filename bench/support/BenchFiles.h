// Files the benchmarks work on: a private folder for the run, and collections written straight
// to disk without going through the program.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "collections/CollectionFormat.h"

// The benchmark's own folder under the temporary folder, made again when a benchmark before
// removed it.
inline std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tonvale-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes a collection of lngCount melodies of 16 entries each to path.
inline void WriteCollection(const std::filesystem::path& path, std::int64_t lngCount) {
  CollectionHeader header;
  header.lngMelodiesCount = static_cast<std::int32_t>(lngCount);
  const HeaderBytes head = HeaderToBytes(header);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  for (std::int64_t i = 1; i <= lngCount; ++i) {
    MelodyRecord record;
    SetRecordName(record, "Melody " + std::to_string(i));
    record.bytTempo = 100;
    record.bytEntriesCount = 16;
    for (std::size_t e = 0; e < 16; ++e) record.bytEntries[e] = {0x53, 0x08};
    const RecordBytes bytes = RecordToBytes(record);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
}

#include "shared/DataPaths.h"

// The program's own tone bank and template copied into the benchmark's folder, and the data
// paths pointed there, so the preview builds as the program builds it.
inline void PrepareBenchData() {
  BuildDataPaths(BenchFolder().string(), ProgramCopy::Working, UserPlaces{});
  for (const char* name : {"tones.dat", "melody.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(TONVALE_BIN_DIR) / name, BenchFolder() / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Runs the benchmarks named on the command line, then removes the benchmark's folder.
inline int RunBenchmarksAndClearFolder(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  std::filesystem::remove_all(BenchFolder(), error);
  return 0;
}
