/*
 * Imports RTTTL text. The text is split at its first two colons into name, settings and notes.
 * ParseSettings fills Defaults from d, o and b and records any other settings. ParseNote then
 * reads each comma-separated note with a Cursor, tallying interpreted spellings in NoteCounts.
 * Notes become TuneNote pitches counted from RTTTL octave 5, and the result passes through
 * ReportSpellings, KeepFirstEntries, FitComposerRange, SetMelody and SetTempo in that order. Every
 * error carries a 0-based offset, which Located shows 1-based.
 */
#include <algorithm>
#include <cctype>
#include <optional>

#include "notation/Rtttl.h"
#include "shared/NameText.h"
#include "shared/Translation.h"

namespace {

constexpr int kLowestOctave = 5;  // RTTTL octave of the composer's octave 1
// Digit runs stop growing past this bound.
constexpr long kLargestNumber = 9999;

struct Note {
  int duration = 4;  // 1 .. 32 after the 64th has been lengthened
  bool dotted = false;
  bool rest = false;
  // b# gives 12 rather than wrapping to 0, so the pitch stays one semitone above b.
  int semitone = 0;  // 0 = c .. 11 = b; 12 for b#, the c above
  int octave = 6;    // RTTTL octave
};

struct ParseError {
  size_t position;  // 0-based offset into the whole text
  std::string reason;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// A character as a message shows it: quoted when printable, by its code otherwise.
std::string Shown(char c) {
  const auto code = static_cast<unsigned char>(c);
  // Space and all control or non-ASCII bytes are shown by code, since quoting them would show
  // nothing readable.
  if (code >= 0x21 && code < 0x7f) return std::string("\"") + c + '"';
  return FillIn(Translate("RtttlImport", "the character with code %1"), {std::to_string(code)});
}

bool IsDuration(long value) {
  return value == 1 || value == 2 || value == 4 || value == 8 || value == 16 || value == 32 ||
         value == 64;
}

// Reads characters of one section, skipping blanks, with absolute positions for messages.
class Cursor {
 public:
  // begin and end are absolute offsets into text; end is exclusive.
  Cursor(std::string_view text, size_t begin, size_t end) : text_(text), pos_(begin), end_(end) {}

  // Every reading accessor skips blanks first, so blanks between the parts of a note or setting
  // are ignored: "8 g# 6" reads like "8g#6".
  bool AtEnd() {
    SkipBlanks();
    return pos_ >= end_;
  }
  char Peek() {
    SkipBlanks();
    return pos_ < end_ ? text_[pos_] : '\0';
  }
  size_t Position() {
    SkipBlanks();
    return pos_;
  }
  char Take() {
    SkipBlanks();
    return pos_ < end_ ? text_[pos_++] : '\0';
  }
  static constexpr bool kSaturate = true;
  // Reads a decimal number; nullopt when no digit stands here, an error when it is too large
  // (or, when saturate is set, the largest number read).
  std::optional<long> Number(std::optional<ParseError>& error, bool saturate = false) {
    if (!IsDigit(Peek())) return std::nullopt;
    const size_t start = Position();
    long value = 0;
    while (IsDigit(Peek())) {
      // Once the value passes 9999, the remaining digits are taken too, so the cursor ends after
      // the whole number; e.g. "b=100000" yields 9999 when saturating.
      value = value * 10 + (Take() - '0');
      if (value > kLargestNumber) {
        while (IsDigit(Peek())) Take();
        if (saturate) return kLargestNumber;
        error = ParseError{start, Translate("RtttlImport", "the number is too large")};
        return std::nullopt;
      }
    }
    return value;
  }

 private:
  void SkipBlanks() {
    while (pos_ < end_ && IsBlank(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  size_t pos_;
  size_t end_;
};

struct Defaults {
  long duration = 4;
  long octave = 6;
  long bpm = 63;
  // Each ignored setting is stored without its blanks, e.g. "l = 15" becomes "l=15".
  std::vector<std::string> ignored;  // settings other than d, o and b, as written ("s=1")
};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A setting the composer has no use for ("s=1", "l=15", "style=2"): its name and value are kept
// for the report and skipped up to the next comma.
void SkipOtherSetting(std::string_view text, size_t keyPosition, size_t end, size_t& next,
                      Defaults& defaults) {
  // The search is bounded by end, so a comma among the notes never counts; with no comma before
  // end, the setting runs to the end of the section.
  size_t stop = text.find(',', keyPosition);
  if (stop == std::string_view::npos || stop > end) stop = end;
  std::string written;
  for (size_t i = keyPosition; i < stop; ++i) {
    if (!IsBlank(text[i])) written += text[i];
  }
  defaults.ignored.push_back(written);
  next = stop;
}

std::optional<ParseError> ParseSettings(std::string_view text, size_t begin, size_t end,
                                        Defaults& defaults) {
  Cursor cursor(text, begin, end);
  std::optional<ParseError> error;
  while (!cursor.AtEnd()) {
    // Stray or repeated commas are skipped.
    if (cursor.Peek() == ',') {
      cursor.Take();
      continue;
    }
    const size_t keyPosition = cursor.Position();
    if (!IsLetter(text[keyPosition])) {
      return ParseError{keyPosition,
                        FillIn(Translate("RtttlImport", "%1 is not the name of a setting"),
                               {Shown(text[keyPosition])})};
    }
    const char key = Lower(cursor.Take());
    // Only a single-letter d, o or b is a setting that is read; longer names starting with those
    // letters, such as "dur", are skipped like any other.
    if ((key != 'd' && key != 'o' && key != 'b') || IsLetter(cursor.Peek())) {
      size_t next = end;
      SkipOtherSetting(text, keyPosition, end, next, defaults);
      // A fresh cursor resumes at the comma or the section end that SkipOtherSetting found.
      cursor = Cursor(text, next, end);
      continue;
    }
    if (cursor.Take() != '=') {
      return ParseError{keyPosition,
                        FillIn(Translate("RtttlImport", "the setting %1 needs \"=\" and a value"),
                               {std::string(1, key)})};
    }
    const size_t valuePosition = cursor.Position();
    // A tempo of any size is read: one out of range becomes the nearest of the table.
    const std::optional<long> value =
        key == 'b' ? cursor.Number(error, Cursor::kSaturate) : cursor.Number(error);
    if (error) return error;
    if (!value)
      return ParseError{
          valuePosition,
          FillIn(Translate("RtttlImport", "the setting %1 needs a number"), {std::string(1, key)})};
    if (key == 'd' && !IsDuration(*value)) {
      return ParseError{valuePosition,
                        Translate("RtttlImport", "d must be 1, 2, 4, 8, 16, 32 or 64")};
    }
    // Number reads digits only, so o cannot be negative; only the upper bound needs checking.
    if (key == 'o' && *value > 9)
      return ParseError{valuePosition, Translate("RtttlImport", "o must be one digit")};
    (key == 'd' ? defaults.duration : key == 'o' ? defaults.octave : defaults.bpm) = *value;
    if (!cursor.AtEnd() && cursor.Peek() != ',') {
      return ParseError{cursor.Position(),
                        Translate("RtttlImport", "settings are separated by commas")};
    }
  }
  return std::nullopt;
}

int SemitoneOf(char letter) {
  switch (letter) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    // The caller passes only a to h here, so the default covers b and h.
    default:  // 'b' and 'h'
      return 11;
  }
}

// Each counter feeds one report line; a zero adds none.
struct NoteCounts {
  int shortened64 = 0;
  int sharpened = 0;           // e# and b#
  int underscores = 0;         // "f_": a sharp written as "_"
  int flats = 0;               // "db"
  int sharpsBeforeLetter = 0;  // "#f"
  int sharpsAfterOctave = 0;   // "a5#"
};

bool IsSharpSign(char c) {
  return c == '#' || c == '_';
}

// Reads a sharp sign ("#", or "_" as some archives write it) where one may stand; true if read.
bool TakeSharp(Cursor& cursor, NoteCounts& counts) {
  if (!IsSharpSign(cursor.Peek())) return false;
  if (cursor.Take() == '_') ++counts.underscores;
  return true;
}

// One note: [duration] [.] [#] letter [# or b] [.] [octave] [#] [.], at most one dot and one
// sharp or flat.
std::optional<ParseError> ParseNote(Cursor& cursor, const Defaults& defaults, Note& note,
                                    NoteCounts& counts) {
  std::optional<ParseError> error;
  int dots = 0;
  // Dots may stand after the duration, after the letter or after the octave; all of them add to
  // one count that is checked at the end.
  auto takeDot = [&]() {
    while (cursor.Peek() == '.') {
      cursor.Take();
      ++dots;
    }
  };
  const size_t start = cursor.Position();
  const std::optional<long> duration = cursor.Number(error);
  if (error) return error;
  if (duration && !IsDuration(*duration)) {
    return ParseError{start,
                      Translate("RtttlImport", "a duration must be 1, 2, 4, 8, 16, 32 or 64")};
  }
  long length = duration.value_or(defaults.duration);
  takeDot();
  const size_t sharpBeforePosition = cursor.Position();
  const bool sharpBefore = TakeSharp(cursor, counts);
  const size_t letterPosition = cursor.Position();
  // Lower keeps '\0', which Take returns at the end, so the missing letter is caught.
  const char letter = Lower(cursor.Take());
  if (letter == '\0')
    return ParseError{letterPosition, Translate("RtttlImport", "a note letter is missing")};
  if (letter == 'p') {
    if (sharpBefore)
      return ParseError{sharpBeforePosition, Translate("RtttlImport", "a rest cannot be sharp")};
    note.rest = true;
  } else if ((letter >= 'a' && letter <= 'g') || letter == 'h') {
    note.semitone = SemitoneOf(letter);
  } else {
    return ParseError{letterPosition,
                      FillIn(Translate("RtttlImport", "%1 is not a note (a to h, or p for a rest)"),
                             {Shown(letter)})};
  }
  int accidental = sharpBefore ? 1 : 0;
  counts.sharpsBeforeLetter += accidental;
  const size_t signPosition = cursor.Position();
  // Only one accidental is taken: the checks after the letter and after the octave run only when
  // none was read yet.
  if (accidental == 0 && TakeSharp(cursor, counts)) {
    accidental = 1;
  } else if (accidental == 0 && Lower(cursor.Peek()) == 'b') {
    cursor.Take();
    accidental = -1;
    ++counts.flats;
  }
  takeDot();
  long octave = defaults.octave;
  if (IsDigit(cursor.Peek())) {
    const size_t octavePosition = cursor.Position();
    octave = cursor.Take() - '0';
    // A second digit is an error, so "a55" fails at its first 5.
    if (IsDigit(cursor.Peek()))
      return ParseError{octavePosition, Translate("RtttlImport", "an octave is one digit")};
    if (accidental == 0 && TakeSharp(cursor, counts)) {
      accidental = 1;
      ++counts.sharpsAfterOctave;
    }
  }
  takeDot();
  // Rest errors for signs after the letter point at signPosition; a sharp before the p was already
  // reported at its own position.
  if (accidental != 0 && note.rest) {
    return ParseError{signPosition, accidental > 0
                                        ? Translate("RtttlImport", "a rest cannot be sharp")
                                        : Translate("RtttlImport", "a rest cannot be flat")};
  }
  if (dots > 1) return ParseError{start, Translate("RtttlImport", "a note has at most one dot")};
  // e# becomes semitone 5, the f, and b# or h# becomes 12.
  if (accidental > 0 && (letter == 'e' || letter == 'b' || letter == 'h')) ++counts.sharpened;
  note.semitone += accidental;
  if (length == 64) {
    length = 32;
    ++counts.shortened64;
  }
  note.duration = static_cast<int>(length);
  note.dotted = dots == 1;
  note.octave = static_cast<int>(octave);
  return std::nullopt;
}

// One line for each way of writing the notes that the reader had to interpret.
void ReportSpellings(const NoteCounts& counts, const Defaults& defaults,
                     std::vector<std::string>& report) {
  if (!defaults.ignored.empty()) {
    std::string settings;
    for (const std::string& setting : defaults.ignored) {
      settings += (settings.empty() ? "" : ", ") + setting;
    }
    report.push_back(FillIn(
        defaults.ignored.size() == 1
            ? Translate("RtttlImport", "The setting %1 was ignored: only d, o and b are read.")
            : Translate("RtttlImport", "The settings %1 were ignored: only d, o and b are read."),
        {settings}));
  }
  // Lines are added only for nonzero counts and in a fixed order.
  const auto add = [&report](int count, std::string text) {
    if (count > 0) report.push_back(std::move(text));
  };
  add(counts.underscores,
      Translate("RtttlImport", "%n sharps written as \"_\" were read as \"#\".",
                "%n sharp written as \"_\" was read as \"#\".", counts.underscores));
  add(counts.flats,
      Translate("RtttlImport", "%n flats (\"db\") were read as the note a semitone lower.",
                "%n flat (\"db\") was read as the note a semitone lower.", counts.flats));
  add(counts.sharpsBeforeLetter,
      Translate("RtttlImport",
                "%n sharps written before their letters (\"#f\") were read as sharps.",
                "%n sharp written before its letter (\"#f\") was read as sharps.",
                counts.sharpsBeforeLetter));
  add(counts.sharpsAfterOctave,
      Translate("RtttlImport", "%n sharps written after the octave (\"a5#\") were read as sharps.",
                "%n sharp written after the octave (\"a5#\") was read as sharps.",
                counts.sharpsAfterOctave));
  add(counts.sharpened, Translate("RtttlImport", "%n e# or b# were written as f or c.",
                                  "%n e# or b# was written as f or c.", counts.sharpened));
  add(counts.shortened64, Translate("RtttlImport", "%n 64th notes lengthened to a 32nd.",
                                    "%n 64th note lengthened to a 32nd.", counts.shortened64));
}

std::string Located(const ParseError& error) {
  return FillIn(Translate("RtttlImport", "Not a valid RTTTL text: at position %1, %2."),
                {std::to_string(error.position + 1), error.reason});
}

}  // namespace

RtttlImport ImportRtttl(std::string_view text) {
  RtttlImport result;
  const size_t firstColon = text.find(':');
  const size_t secondColon =
      firstColon == std::string_view::npos ? firstColon : text.find(':', firstColon + 1);
  // With no first colon the error points at the text's end, otherwise at the first colon.
  if (secondColon == std::string_view::npos) {
    result.error =
        Located({firstColon == std::string_view::npos ? text.size() : firstColon,
                 Translate("RtttlImport", "a colon is missing (RTTTL is name:settings:notes)")});
    return result;
  }
  std::string name(text.substr(0, firstColon));
  // Blanks around the name are trimmed before its bytes are converted by NameBytesToUtf8.
  name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), IsBlank));
  name.erase(std::find_if_not(name.rbegin(), name.rend(), IsBlank).base(), name.end());
  result.name = NameBytesToUtf8(name);

  Defaults defaults;
  if (auto error = ParseSettings(text, firstColon + 1, secondColon, defaults)) {
    result.error = Located(*error);
    return result;
  }

  std::vector<Note> notes;
  NoteCounts counts;
  Cursor cursor(text, secondColon + 1, text.size());
  while (!cursor.AtEnd()) {
    if (cursor.Peek() == ',') {
      cursor.Take();
      continue;
    }
    Note note;
    if (auto error = ParseNote(cursor, defaults, note, counts)) {
      result.error = Located(*error);
      return result;
    }
    // After each note, the next non-blank character must be a comma or the end.
    if (!cursor.AtEnd() && cursor.Peek() != ',') {
      result.error = Located({cursor.Position(), FillIn(Translate("RtttlImport", "unexpected %1"),
                                                        {Shown(cursor.Peek())})});
      return result;
    }
    notes.push_back(note);
  }
  if (notes.empty()) {
    result.error = Located({secondColon + 1, Translate("RtttlImport", "the notes part is empty")});
    return result;
  }

  std::vector<TuneNote> tuneNotes;
  tuneNotes.reserve(notes.size());
  for (const Note& note : notes) {
    // E.g. "8g#6" gives octave 6 and semitone 8, so pitch (6 - 5) * 12 + 8 = 20.
    tuneNotes.push_back({static_cast<int>(note.duration), note.dotted, note.rest,
                         (note.octave - kLowestOctave) * 12 + note.semitone});
  }
  ReportSpellings(counts, defaults, result.report);
  // The spelling report is written first; the count returned here is handed to SetMelody as its
  // total.
  const size_t total = KeepFirstEntries(tuneNotes);
  FitComposerRange(tuneNotes, result.report);
  SetMelody(result, ComposerEntries(tuneNotes, result.report), total);
  SetTempo(result, defaults.bpm);
  result.ok = true;
  return result;
}
