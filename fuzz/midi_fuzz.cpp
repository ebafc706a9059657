// libFuzzer target for the MIDI reader: any input must be read without a crash, a hang or
// undefined behaviour, and whatever it accepts must survive a trip through the writer: the same
// melody at the same tempo.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TuneRoundTrip.h"
#include "notation/Midi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckTuneRoundTrip(ImportMidi(bytes), [](const auto& name, auto tempo, const auto& entries) {
    return ImportMidi(ExportMidi(name, tempo, entries));
  });
  return 0;
}
