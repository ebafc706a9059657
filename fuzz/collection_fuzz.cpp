// libFuzzer target for the collection reader: any file must be opened (or refused) and read
// without a crash, a hang or undefined behaviour, and never show more melodies than it holds.
// Every melody goes down the export paths of "collection export" and "export-rtttl": a record the
// record check passes must become a file of each tune format that reads back as a tune, and its
// entries must split into the tones and lengths a WAV preview is built from; a record it refuses
// is not exported.
// The same bytes, taken as a rollback journal, must be refused or read back exactly.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "collections/CollectionFileError.h"
#include "collections/CollectionFormat.h"
#include "collections/CollectionJournal.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/MelodyEntryCodec.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/MelodyEntries.h"
#include "notation/Rtttl.h"
#include "notation/TonesAndLengths.h"
#include "notation/TuneFormats.h"

namespace {

const std::string& CollectionPath() {
  static const std::string path = [] {
    char folder[] = "/tmp/tonvale-fuzz-XXXXXX";
    if (!::mkdtemp(folder)) std::abort();
    return std::string(folder) + "/c.mcf";
  }();
  return path;
}

void WriteFile(const std::string& strPath, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  ::close(fd);
}

// The export paths of one melody given as its record's bytes.
void ExportMelody(std::span<const std::uint8_t> bytes, const std::string& strName) {
  std::string text;
  AppendRecordMelody(bytes, text);
  if (!RecordProblem(bytes).empty()) return;
  // A sound record is a valid melody, or none at all (no entries: nothing to export).
  if (text.empty()) return;
  ConsoleTextBox box(text);
  if (!CheckMelody(box)) std::abort();
  const std::vector<std::string> entries = SplitMelodyText(text);
  for (const TuneFormat format : {TuneFormat::Rtttl, TuneFormat::Midi, TuneFormat::Ott}) {
    const TuneExport exported = ExportTune(format, strName, bytes[kTempoOffset], entries);
    // Read back by the reader of its own format (content detection takes an RTTTL text whose
    // name begins "MThd" for a MIDI file).
    const bool blnReadBack = format == TuneFormat::Rtttl ? ImportRtttl(exported.bytes).ok
                                                         : ImportTune(exported.bytes).ok;
    if (!entries.empty() && !blnReadBack) std::abort();
  }
  PrepareTonesAndLengths();  // what the WAV export builds its samples from
  for (int i = 1; i <= gbytEntriesCount; ++i)
    if (gstrTones[i].empty() || gstrLengths[i].empty()) std::abort();
}

void ReadCollection(std::size_t size) {
  if (!OpenCollection(CollectionPath(), true)) return;
  const std::int64_t records = (static_cast<std::int64_t>(size) - kHeaderSize) / kRecordSize;
  if (glngMelodiesCount < 0 || glngMelodiesCount > records) std::abort();
  std::int32_t seen = 0;
  bool blnLastDamaged = false;
  ForEachMelody([&](std::int32_t n, std::span<const std::uint8_t> bytes) {
    if (n != ++seen || bytes.size() != kRecordSize) std::abort();
    blnLastDamaged = !RecordProblem(bytes).empty();
    const MelodyRecord record = RecordFromBytes(bytes.first<kRecordSize>());
    JoinEntries(FormatEntries(DecodeEntries(record, record.bytEntriesCount)));
    ExportMelody(bytes, TrimmedRecordName(record));
  });
  if (seen != glngMelodiesCount) std::abort();
  // The window's reader refuses exactly the records the record check refuses.
  if (glngMelodiesCount > 0) {
    bool blnRefused = false;
    try {
      ReadMelody(glngMelodiesCount);
    } catch (const CollectionFileError&) {
      blnRefused = true;
    }
    if (blnRefused != blnLastDamaged) std::abort();
  }
  CloseCollection();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const std::optional<CollectionJournal> journal = JournalFromBytes(bytes)) {
    const std::vector<std::uint8_t> again = JournalToBytes(*journal);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  }
  WriteFile(CollectionPath(), bytes);
  ReadCollection(size);
  return 0;
}
