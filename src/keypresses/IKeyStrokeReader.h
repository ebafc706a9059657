// The key-stroke reader window (frmPronounceKeyStrokesAMovie) as the reader command drives it,
// and the numbered command that reaches it.
#pragma once

#include <cstdint>
#include <string>

class IKeyStrokeReader {
 public:
  virtual ~IKeyStrokeReader() = default;
  virtual void PlayPronouncing(int16_t KeyStrokeBegin) = 0;
  virtual void ResumePronouncing() = 0;
  virtual void PasuePronouncing() = 0;
  virtual void StopPronouncing() = 0;
  virtual void PronouncingSpeed(int16_t Speed) = 0;
};

// Bound at start-up. While it is not bound, PronounceKeyStrokesCommand does nothing.
extern IKeyStrokeReader* gfrmPronounceKeyStrokesAMovie;

// The numbers of PronounceKeyStrokesCommand. Play and Speed take the number of the argument.
inline constexpr int32_t kReaderPlay = 0;
inline constexpr int32_t kReaderResume = 1;
inline constexpr int32_t kReaderPause = 2;
inline constexpr int32_t kReaderStop = 3;
inline constexpr int32_t kReaderSpeed = 5;

// Runs the reader operation of the number; any other number does nothing.
void PronounceKeyStrokesCommand(int32_t lngCommand, const std::string& strArgument);

// The number of an argument text: leading blanks skipped, the longest leading decimal number
// read (sign, digits, fraction, exponent), rounded half to even and narrowed to 16 bits; a text
// without a number gives 0.
int16_t ArgumentNumber(const std::string& strArgument);
