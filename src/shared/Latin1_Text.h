// Melody names are stored one byte per character in Latin-1; the rest of the program speaks
// UTF-8. These two conversions are the only place where the two meet.
#pragma once

#include <string>

// UTF-8 to Latin-1. A character outside Latin-1, and every byte of a malformed UTF-8 sequence,
// becomes "?".
std::string Utf8ToLatin1(const std::string& strUtf8);

// Latin-1 to UTF-8; every byte is a character, so nothing is lost.
std::string Latin1ToUtf8(const std::string& strLatin1);
