/*
 * Tests CheckMelody, which rewrites a ConsoleTextBox into lower-case entries each followed by one
 * space, stores the entries (CheckedEntries, gbytEntriesCount, gstrEntries) and, on a bad entry,
 * selects it in the box and shows a message through the recording main window. By default slash,
 * backslash, bar, comma, blanks and line feeds separate entries, and "_" becomes "-"; a separator
 * passed by the caller replaces these. Each case builds its own window so that shown holds only
 * that case's messages.
 */
#include "notation/Checking_Melody_Validity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/ConsoleTextBox.h"
#include "notation/MelodyEntries.h"
#include "support/RecordingMainWindow.h"

namespace {

// Both texts are compared exactly with what the window showed; the length message carries a CR LF.
const std::string kBadEntry = "Correct The Highlighted Tone";
const std::string kTooLong = "Melody Length Exceeds\r\n50 Tones Limit";

// Joins the copies with single spaces and no trailing one, e.g. ("8c2", 3) gives "8c2 8c2 8c2".
std::string RepeatEntry(const std::string& strEntry, int intCount) {
  std::string strText;
  for (int i = 0; i < intCount; ++i) strText += (i ? " " : "") + strEntry;
  return strText;
}

TEST(CheckMelody, NormalisesSeparatorsCaseAndBlanks) {
  const struct {
    const char* input;
    const char* normal;
    std::vector<std::string> entries;
  } cases[] = {
      {"8C2 4.D1/16_ ,32#f3", "8c2 4.d1 16- 32#f3 ", {"8c2", "4.d1", "16-", "32#f3"}},
      {"8c2\r\n4d2", "8c2 4d2 ", {"8c2", "4d2"}},
      {"4c1/4d1\\4e1|4f1,4g1", "4c1 4d1 4e1 4f1 4g1 ", {"4c1", "4d1", "4e1", "4f1", "4g1"}},
      {"//4c1,,,| \\ 4d1||", "4c1 4d1 ", {"4c1", "4d1"}},
      {" \r\n  4c1 \n\n \n 4d1  \r\n\n ", "4c1 4d1 ", {"4c1", "4d1"}},
      {"4c1\n\r\n4d1\n", "4c1 4d1 ", {"4c1", "4d1"}},
      {"4c\r1 1\r6-", "4c1 16- ", {"4c1", "16-"}},  // a lone CR joins its neighbours
      {"4_ 32_ 8#G3", "4- 32- 8#g3 ", {"4-", "32-", "8#g3"}},
      {"1a1", "1a1 ", {"1a1"}},
  };
  // "4c\r1 1\r6-", for example, loses both lone CRs and becomes "4c1 16- ".
  for (const auto& c : cases) {
    RecordingMainWindow window;
    ConsoleTextBox box(c.input);
    EXPECT_TRUE(CheckMelody(box, "")) << c.input;
    EXPECT_EQ(box.Text(), c.normal);
    EXPECT_EQ(CheckedEntries(), c.entries);
    EXPECT_TRUE(window.shown.empty());
  }
}

// With ";" given, a slash no longer separates, so "4d1/4e1" stays one 7-character entry at offset
// 4.
TEST(CheckMelody, AGivenSeparatorReplacesTheDefaultOnes) {
  RecordingMainWindow window;
  ConsoleTextBox box("4c1;4d1;4e1");
  EXPECT_TRUE(CheckMelody(box, ";"));
  EXPECT_EQ(box.Text(), "4c1 4d1 4e1 ");

  ConsoleTextBox slashes("4c1;4d1/4e1");
  EXPECT_FALSE(CheckMelody(slashes, ";"));
  EXPECT_EQ(slashes.Text(), "4c1 4d1/4e1 ");
  EXPECT_EQ(slashes.SelStart(), 4);
  EXPECT_EQ(slashes.SelLength(), 7);
}

// Blank input empties the box, shows nothing and leaves the entries from the last successful check
// in place.
TEST(CheckMelody, EmptyOrBlankTextFailsSilentlyAndKeepsTheLastEntries) {
  RecordingMainWindow window;
  ConsoleTextBox first("4c1 8d2");
  ASSERT_TRUE(CheckMelody(first));
  for (const char* text : {"", " ", " \r\n / | \\ , ", "\r", "\n\n\n"}) {
    ConsoleTextBox box(text);
    EXPECT_FALSE(CheckMelody(box)) << '"' << text << '"';
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(CheckedEntries(), (std::vector<std::string>{"4c1", "8d2"}));
  }
  EXPECT_TRUE(window.shown.empty());
}

// The accepted shapes are a length of 1, 2, 4, 8, 16 or 32, an optional dot and sharp, a note a to
// g and an octave 1 to 3, or a rest written "-" or "_".
TEST(CheckMelody, AcceptsEveryShapeOfTheNotation) {
  for (const char* entry :
       {"4-",    "1-",    "2-",    "8-",    "4_",    "16-",    "32-",    "4c1",  "1a1",
        "2g3",   "8b2",   "16c1",  "32e3",  "8#c1",  "1#a3",   "8.c1",   "2.b3", "16#c1",
        "32#g2", "8.#c1", "4.#f2", "16.c1", "32.e3", "16.#d2", "32.#f3", "4C1",  "8.#A2"}) {
    RecordingMainWindow window;
    ConsoleTextBox box(entry);
    EXPECT_TRUE(CheckMelody(box)) << entry;
    EXPECT_TRUE(window.shown.empty()) << entry;
  }
}

TEST(CheckMelody, RejectsEveryTrapOfTheNotation) {
  // The literal is split so that the hex escape ends before the digit 1; the two pieces join into
  // a single entry.
  for (const char* entry : {"8#e2",
                            "16#e1",
                            "8.#b1",
                            "16.#b3",
                            "4#b1",
                            "4.-",
                            "16.-",
                            "32.-",
                            "64c1",
                            "3c1",
                            "8h1",
                            "8c4",
                            "8c0",
                            "8cc1",
                            "8#1",
                            "16#zz",
                            "8.#c9",
                            "8",
                            "-",
                            "c1",
                            "4",
                            "16",
                            "4c",
                            "4c12",
                            "8..c1",
                            "8#.c1",
                            "16c",
                            "1-1",
                            "6-",
                            "12c1",
                            "16##c1",
                            "4c1-",
                            "4-c1",
                            "32.#f3x",
                            "\t4c1",
                            "4c1\t",
                            "4\xc3\xa9"
                            "1",
                            "8#c#1"}) {
    RecordingMainWindow window;
    ConsoleTextBox box(entry);
    EXPECT_FALSE(CheckMelody(box)) << entry;
    EXPECT_EQ(window.shown, std::vector<std::string>{kBadEntry}) << entry;
  }
}

// Offsets are taken in the normal form: "  4C1//16.c2\r\n\r\n8 9" becomes "4c1 16.c2 8 9 ", where
// "8" sits at offset 10 with length 1.
TEST(CheckMelody, SelectsTheFirstBadEntryOfTheNormalForm) {
  const struct {
    const char* input;
    const char* normal;
    long start;
    long length;
  } cases[] = {
      {"8c2 x 4d2", "8c2 x 4d2 ", 4, 1},
      {"4c1 16.c2 8", "4c1 16.c2 8 ", 10, 1},
      {"  4C1//16.c2\r\n\r\n8 9", "4c1 16.c2 8 9 ", 10, 1},
      {"zz 4c1", "zz 4c1 ", 0, 2},
      {"4c1 8d2 32.#f3 4e9 x", "4c1 8d2 32.#f3 4e9 x ", 15, 3},
      // A CR between two spaces, with no line feed anywhere, leaves an empty entry.
      {"4c1 \r 4d1", "4c1  4d1 ", 4, 0},
      // Lengths and offsets count characters, not bytes.
      {"4c1 \xc3\xa9\xc3\xa9 4d1", "4c1 \xc3\xa9\xc3\xa9 4d1 ", 4, 2},
  };
  for (const auto& c : cases) {
    RecordingMainWindow window;
    ConsoleTextBox box(c.input);
    EXPECT_FALSE(CheckMelody(box)) << c.input;
    EXPECT_EQ(box.Text(), c.normal);
    EXPECT_EQ(box.SelStart(), c.start) << c.input;
    EXPECT_EQ(box.SelLength(), c.length) << c.input;
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(window.shown, std::vector<std::string>{kBadEntry});
  }
}

// The fifty-first entry is refused by count before any entry is judged.
TEST(CheckMelody, AcceptsFiftyEntriesAndRefusesFiftyOne) {
  RecordingMainWindow window;
  ConsoleTextBox fifty(RepeatEntry("8c2", 50));
  EXPECT_TRUE(CheckMelody(fifty));
  EXPECT_EQ(gbytEntriesCount, 50);
  EXPECT_EQ(fifty.Text(), RepeatEntry("8c2", 50) + " ");
  EXPECT_TRUE(window.shown.empty());

  // The 51st entry is bad too, but the length is reported first and nothing is selected.
  const std::string strLong = RepeatEntry("8C2", 50) + " x";
  ConsoleTextBox fiftyOne(strLong + "\r\n");
  // A selection start is set beforehand to show that the length error selects nothing.
  fiftyOne.SetSelStart(7);
  EXPECT_FALSE(CheckMelody(fiftyOne));
  // The refused text is still normalised, but it ends without the trailing space.
  EXPECT_EQ(fiftyOne.Text(), RepeatEntry("8c2", 50) + " x");
  EXPECT_EQ(gbytEntriesCount, 50);
  // The entry at index 50 is still an "8c2" and not the "x".
  EXPECT_EQ(gstrEntries[50], "8c2");
  EXPECT_FALSE(fiftyOne.HasFocus());
  EXPECT_EQ(fiftyOne.SelLength(), 0);
  EXPECT_EQ(window.shown, std::vector<std::string>{kTooLong});
}

TEST(CheckMelody, RewritesTheBoxOnlyWhenTheNormalFormDiffers) {
  RecordingMainWindow window;
  ConsoleTextBox box("4C1/8D2\r\n");
  EXPECT_TRUE(CheckMelody(box));
  // Only the first check, which changes the text, counts as a rewrite.
  EXPECT_EQ(box.ChangeCount(), 1);

  // A checked melody checks again without being rewritten.
  EXPECT_TRUE(CheckMelody(box));
  EXPECT_EQ(box.Text(), "4c1 8d2 ");
  EXPECT_EQ(box.ChangeCount(), 1);
}

}  // namespace
