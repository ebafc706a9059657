// libFuzzer target for the MIDI reader: any input must be read without a crash, a hang or
// undefined behaviour, whatever it accepts must be valid notation, and the writer's form of it
// must read back as a melody. (That it reads back as the same melody and tempo is checked for
// the melodies the tests write: fuzzed files exist whose written form the reader takes at another
// beat, from its note spacing.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/Midi.h"
#include "notation/Rtttl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TuneImport first = ImportMidi(bytes);
  if (!first.ok) {
    if (first.error.empty()) std::abort();
    return 0;
  }
  const std::vector<std::string> entries = SplitMelodyText(first.melody);
  if (entries.empty() || entries.size() > 50) std::abort();
  ConsoleTextBox box(first.melody);
  if (!CheckMelody(box)) std::abort();  // every converted melody is valid notation
  const TuneImport again = ImportMidi(ExportMidi(first.name, first.tempo, entries));
  if (!again.ok) std::abort();
  return 0;
}
