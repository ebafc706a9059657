// Melody names travel as UTF-8 inside the program. Files keep them one byte per character: a
// collection in Windows-1252 (the Western Windows code page of the files' origin), a Smart
// Messaging title in Latin-1. These conversions are the only place where the forms meet; every
// path that stores or reads a name goes through them.
#pragma once

#include <string>
#include <string_view>

struct SingleByteName {
  std::string bytes;   // one byte per character; a character the set lacks is "?"
  std::string unheld;  // the characters the set lacks, each once, in UTF-8 ("" when none)
};

// UTF-8 to Windows-1252 (0x80 to 0x9F hold the euro sign, curly quotes, dashes and the like).
// Every byte of a malformed UTF-8 sequence counts as U+FFFD, which the set lacks.
SingleByteName Utf8ToWindows1252(std::string_view strUtf8);
// UTF-8 to Latin-1 (ISO 8859-1), as for Windows-1252.
SingleByteName Utf8ToLatin1(std::string_view strUtf8);

// Windows-1252 to UTF-8; every byte is a character (the five bytes the code page leaves unused
// stand for the control characters of the same number), so nothing is lost.
std::string Windows1252ToUtf8(std::string_view strBytes);
// Latin-1 to UTF-8; every byte is a character.
std::string Latin1ToUtf8(std::string_view strBytes);

// Appends one character, given by its code point, in UTF-8.
void AppendUtf8(std::string& strText, char32_t code);

// A name read from a file that does not say its encoding (a MIDI track name, an RTTTL title):
// kept when it is valid UTF-8, read as Windows-1252 otherwise.
std::string NameBytesToUtf8(std::string_view strBytes);
