// The program's words in the user's language. The core units keep their texts in English and
// hand each one, with the name of the table it belongs to (its context), to Translate. The
// program binds Translate to Qt's translators (the catalogues built from translations/*.ts);
// tonvale-cli binds it to a catalogue made from the same files when it is built. Unbound, every
// text stays English, byte for byte.
//
// The catalogue tools (lupdate) find texts by the calls below: Translate stands for
// QCoreApplication::translate, TR_NOOP for QT_TRANSLATE_NOOP and TR_N_NOOP for
// QT_TRANSLATE_N_NOOP3 (scripts/update-translations).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

// Marks an English text of a table for the catalogues; the table's user translates it later.
#define TR_NOOP(context, text) text
// Marks an English text with a count ("%n") in a table: its plural, then its singular, which the
// catalogues keep as its comment. Stands for the two texts, in that order; the table's user
// passes both to Translate with the count.
#define TR_N_NOOP(context, plural, singular) plural, singular

// Looks a text up in the bound catalogue: strContext and strSource as marked, strComment the
// marker's note (null when none), n the count of a text with plural forms (-1 when none).
// Returns the translation in UTF-8, or nothing when the catalogue has none.
using TranslateFunction = std::optional<std::string> (*)(const char* strContext,
                                                         const char* strSource,
                                                         const char* strComment, int n);

// Binds the catalogue; null unbinds it.
void BindTranslation(TranslateFunction translate);

// The text in the user's language, else the English source; every "%n" in it becomes n when n is
// not negative. A text with plural forms gives its English plural as the source and its English
// singular as the comment (the catalogues then tell the two apart by it as well): English takes
// the singular for n = 1, a translation its language's own form for n.
std::string Translate(const char* strContext, const char* strSource,
                      const char* strComment = nullptr, int n = -1);

// strText with each "%1" to "%9" replaced by the argument of that number, all in one pass, so
// that an argument holding "%2" stays as it is.
std::string FillIn(const std::string& strText, std::initializer_list<std::string> args);
