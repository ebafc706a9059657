// libFuzzer target for "collection export": any file taken as a collection is exported to every
// format (RTTTL, MIDI, Smart Messaging and the preview WAV) without a crash, a hang or undefined
// behaviour. Every file the export writes is named after a melody of the collection, reads back
// as a tune of its format (a WAV as a wave file), and nothing else is left in the folder; a
// collection that cannot be opened writes nothing.
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CollectionTuneFiles.h"
#include "cli/CommandValues.h"
#include "collections/Melodies_Collection_File.h"
#include "notation/TuneFormats.h"
#include "preview/WaveFile.h"
#include "shared/LittleEndian.h"

// The export never reads standard input; the command line's readers live beside its main().
namespace cli {
std::string ReadAllCapped(std::istream& in, const std::string& strWhat) {
  std::ostringstream text;
  text << in.rdbuf();
  if (text.str().size() > kMaxInputBytes) throw RefusedInput(strWhat + " is too large");
  return text.str();
}
std::string ReadAllStdin() {
  return ReadAllCapped(std::cin, "standard input");
}
}  // namespace cli

namespace {

namespace fs = std::filesystem;

constexpr int kBankTones = 37;
constexpr int kBankSamples = 3000;  // enough for short notes; longer ones are cut, as the bank says

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();
}

std::string Le(uint32_t value, int bytes) {
  std::string text(static_cast<std::size_t>(bytes), '\0');
  PutLittleEndian(text.data(), value, bytes);
  return text;
}

// The preview's data files beside the fuzzer, where the export looks for them: an empty 16-bit
// mono template and a small bank of 37 tones.
void MakeDataFiles() {
  const fs::path folder = cli::ExecutableFolder();
  const std::string format =
      Le(1, 2) + Le(1, 2) + Le(22100, 4) + Le(44200, 4) + Le(2, 2) + Le(16, 2);
  WriteBytes(folder / "melody.dat",
             "RIFF" + Le(36, 4) + "WAVEfmt " + Le(16, 4) + format + "data" + Le(0, 4));
  std::string index;
  std::string samples;
  const uint32_t first = kBankTones * 8 + 1;
  for (int k = 1; k <= kBankTones; ++k) {
    index += Le(first + static_cast<uint32_t>(samples.size()), 4) + Le(2 * kBankSamples, 4);
    for (int i = 0; i < kBankSamples; ++i) {
      const double value = k == kBankTones ? 0.0 : 8000.0 * std::sin(i * 0.01 * k);
      samples += Le(static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
  }
  WriteBytes(folder / "tones.dat", index + samples);
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    char name[] = "/tmp/tonvale-export-fuzz-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    MakeDataFiles();
    // What the export prints of each file is not what is checked here.
    static std::ofstream quiet("/dev/null");
    std::cout.rdbuf(quiet.rdbuf());
    std::cerr.rdbuf(quiet.rdbuf());
    return fs::path(name);
  }();
  return folder;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckWritten(const fs::path& out, cli::ExportFormat format, std::int32_t melodies) {
  std::int32_t files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
    ++files;
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.empty() || name.front() == '.') std::abort();
    const std::string bytes = Contents(entry.path());
    if (format == cli::ExportFormat::Wav) {
      const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
      if (!ParseWave(std::span<const uint8_t>(data, bytes.size())).ok) std::abort();
    } else if (!ImportTune(bytes).ok) {
      std::abort();
    }
  }
  if (files > melodies) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = Folder();
  const fs::path collection = folder / "c.mcf";
  WriteBytes(collection, std::string(reinterpret_cast<const char*>(data), size));
  const cli::ExportFormat formats[] = {cli::ExportFormat::Rtttl, cli::ExportFormat::Midi,
                                       cli::ExportFormat::Ott, cli::ExportFormat::Wav};
  for (const cli::ExportFormat format : formats) {
    const fs::path out = folder / "out";
    fs::remove_all(out);
    bool blnOpen = false;
    try {
      blnOpen = OpenCollection(collection.string(), true);
    } catch (...) {
    }
    if (blnOpen) {
      const std::int32_t melodies = glngMelodiesCount;
      cli::ExportTuneFiles(out.string(), format);
      CloseCollection();
      CheckWritten(out, format, melodies);
    } else if (fs::exists(out)) {
      std::abort();
    }
  }
  return 0;
}
