// The melody checker: normalises the text in the melody box, splits it into gstrEntries and
// validates every entry. On the first bad entry it reports the error and selects that entry.
#pragma once

#include <string>

#include "notation/MelodyEntries.h"
#include "notation/TextBox.h"

// Normalises txtMelody's text, splits it into entries and checks them. strSeparator empty means
// "/", "\", "|" and "," all separate entries like spaces and line breaks do; otherwise that one
// character is the only extra separator. True when the text holds 1 to 50 valid entries; the
// box then holds the normal form followed by one space. False for an empty text (box emptied, no
// message), more than 50 entries (message, text normalised and not cut) or a bad entry
// (message, that entry selected and focused, text normalised and ending in one space).
bool CheckMelody(ITextBox& txtMelody, const std::string& strSeparator = "");

// Fills gstrEntries and gbytEntriesCount from a normalised text (entries separated by single
// spaces). False when a space still follows the 50th entry; the count is then 50.
bool SplitEntries(const std::string& strText);

// Reports the melody length limit when blnSplitSucceeded is false.
void ReportTooManyEntries(bool blnSplitSucceeded);

// Checks entries 1 to gbytEntriesCount in order; reports and selects the first bad one.
bool ValidateEntries(ITextBox& txtMelody);

void ReportBadEntry(ITextBox& txtMelody, int intEntry);

// Selects entry intEntry of the normal form in the box and gives the box the focus.
void HighlightEntry(ITextBox& txtMelody, int intEntry);
