// Builds the preview melody.wav: the template melody.dat, then for every entry of the melody the
// entry's tone cut to the note's length at the tempo, faded in and out, and a short silent gap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kGapSamples = 287;
inline constexpr int16_t kRestTone = 37;

// Silence written after every entry.
extern std::array<int16_t, kGapSamples> gintGap;

// One entry of a split melody: its tone text ("-", "c1", "#f2") and length text ("16", "4.").
struct ToneAndLength {
  std::string strTone;
  std::string strLength;
};

// Builds the preview file strPath (the program's is gstrMelodyWav) from gstrMelodyDat and
// gstrTonesFile for the last split melody (gstrTones and gstrLengths, 1 to gbytEntriesCount) at
// the tempo in beats per minute (1 to 255). True when built; false after the user has seen why
// not.
bool BuildPreviewFile(const std::string& strPath, int16_t intTempo);

// The same for entries given directly.
bool BuildPreviewFile(const std::string& strPath, int16_t intTempo,
                      const std::vector<ToneAndLength>& entries);

// The last split melody (gstrTones and gstrLengths, 1 to gbytEntriesCount) as entries.
std::vector<ToneAndLength> SplitMelodyEntries();

// Writes the same preview into fd, an empty file open for reading and writing, instead of a
// file it makes; strName names it in messages. True when written; false after the user has seen
// why not.
bool WritePreview(int fd, const std::string& strName, int16_t intTempo,
                  const std::vector<ToneAndLength>& entries);

// Replaces strPath by a copy of gstrMelodyDat. False (after a message) when the template is
// missing or the copy fails.
bool CopyPreviewTemplate(const std::string& strPath);

// The text of the message that ends a failed build: the fixed sentence, then on a line of its
// own the cause (a damaged tone bank, a full disk, a folder in the way).
std::string PreviewFailureText(const std::string& strCause);

// 1 for "c1" up to 36 for "b3", 37 for the rest "-"; 0 for a text that names no tone.
int16_t ToneNumber(const std::string& strTone);

// Number of samples (at 22100 per second) of a note of duration value bytDuration (1 whole,
// 2 half ... 32), dotted or not, at bytTempo beats per minute. 0 for a tempo of 0.
int32_t ToneSampleCount(uint8_t bytTempo, uint8_t bytDuration, bool blnDotted);

// The open bank and preview of one build, and the sample buffer that every entry reuses.
struct PreviewFiles {
  int tones = -1;            // tones.dat, read only
  int wav = -1;              // melody.wav, read and write
  uint32_t lngDataSize = 0;  // the header's data size as last written
  uint32_t lngRiffSize = 0;  // the header's RIFF size as last written
  // Tone intSamplesTone's first lngSamplesHeld samples as the bank holds them (little-endian),
  // so a tone repeated in the melody is read once for as far as it has been used. The buffer
  // grows to the longest entry so far and never shrinks.
  std::vector<int16_t> intSamples;
  int16_t intSamplesTone = 0;
  std::size_t lngSamplesHeld = 0;
  std::vector<int16_t> intEnds;  // a tone's first and last samples, shaped
  std::string strPreviewName;    // the preview as messages name it
  std::string strCause;          // why the last AppendTone failed, for the message
};

// Appends tone k (lngSamples samples, fewer when the bank holds fewer) and the gap to the preview
// at the 1-based byte position lngWrite, then grows the header's two size fields. lngSamples ends
// as the count written and lngWrite as the position after the gap. False when the bank or the
// preview cannot be read or written or holds a damaged entry (files.strCause then says which);
// nothing is then written outside the tone's place in the file.
bool AppendTone(PreviewFiles& files, int16_t k, int32_t& lngSamples, int32_t& lngWrite);

// Linear fade over the first and the last 200 samples of x[0..n); needs at least 201 samples.
void ShapeTone(std::vector<int16_t>& x, int32_t n);

void ClearGapBuffer();
