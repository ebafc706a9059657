// Normalising steps applied to the melody text before it is split into entries.
#pragma once

#include <string>

// Every occurrence of chrFind becomes a single space.
std::string ReplaceWithSpace(const std::string& strText, char chrFind);

// Trims spaces and line breaks at both ends, collapses runs of spaces, drops carriage returns
// and turns line feeds into spaces. When the text held a line feed, the whole trim runs once more
// on the result. A carriage return between two spaces therefore leaves both spaces when the text
// has no line feed: the result is exactly that of the repeated remove-and-restart procedure this
// replaces, in one pass over the text.
std::string TrimMelodyText(const std::string& strText);

// Upper-case ASCII letters become lower case; every other byte stays as it is.
std::string LowerCaseMelodyText(const std::string& strText);

// Every "_" becomes "-" (the rest sign); the length does not change.
std::string ConvertUnderscores(const std::string& strText);
