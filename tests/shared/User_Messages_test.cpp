/*
 * Checks the four message functions by the icon, title and text each hands to the global
 * gMessageBox, and by what they print to standard error when no box is bound. A Recorder box keeps
 * every call in order, and the fixture binds it before each test and unbinds it after.
 * CauseSentence is checked on its own: it capitalises the first letter of a short cause in ASCII,
 * Latin-1 or Cyrillic, ends it with one full stop, and turns an empty cause into a fixed sentence.
 */
#include "shared/User_Messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/MessageBox.h"

namespace {

struct Shown {
  MessageIcon icon;
  std::string title;
  std::string text;
};

// Keeps each shown box as a Shown entry in call order, so a test can check the boxes by index.
class Recorder : public IMessageBox {
 public:
  void Show(MessageIcon icon, const std::string& strTitle, const std::string& strText) override {
    shown.push_back({icon, strTitle, strText});
  }
  std::vector<Shown> shown;
};

class UserMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { gMessageBox = &recorder_; }
  void TearDown() override { gMessageBox = nullptr; }
  Recorder recorder_;
};

}  // namespace

// The four calls run in a fixed order, so shown[0] to shown[3] belong to them in turn.
TEST_F(UserMessagesTest, EachBoxHasItsTitleIconAndText) {
  const std::string path = "/home/u/My Melodies (old)/tones.dat";
  MsgFileNotFound(path);
  MsgPreviewInterrupted();
  MsgReadingInterrupted();
  MsgCollectionFormatError(path);
  ASSERT_EQ(recorder_.shown.size(), 4u);

  EXPECT_EQ(recorder_.shown[0].icon, MessageIcon::Error);
  EXPECT_EQ(recorder_.shown[0].title, "File Not Found");
  // The whole path sits between the parentheses; a blank before the full stop, a lone CR.
  EXPECT_EQ(recorder_.shown[0].text,
            "Can't find the file (/home/u/My Melodies (old)/tones.dat) .\r"
            "Please, reinstall the program to correct the problem.");

  EXPECT_EQ(recorder_.shown[1].icon, MessageIcon::Information);
  EXPECT_EQ(recorder_.shown[1].title, "Operation Failure");
  EXPECT_EQ(recorder_.shown[1].text,
            "Melody Preview generation process has been interrupted due to file error.");

  EXPECT_EQ(recorder_.shown[2].icon, MessageIcon::Information);
  EXPECT_EQ(recorder_.shown[2].title, "Operation Failure");
  EXPECT_EQ(recorder_.shown[2].text,
            "Reading Keys Sequence has been interrupted due to file error.");

  // Unlike the first message, the path here sits tight inside the parentheses and the break is CR
  // LF.
  EXPECT_EQ(recorder_.shown[3].icon, MessageIcon::Error);
  EXPECT_EQ(recorder_.shown[3].title, "File Error");
  EXPECT_EQ(
      recorder_.shown[3].text,
      "Can not open (/home/u/My Melodies (old)/tones.dat).\r\nIt's format is not understood.");
}

// A plain test, not the fixture, so it unbinds the box itself; the expected output shows the title
// joined to the text by a colon and both the lone CR and the CR LF written as a newline.
TEST(UserMessagesConsole, WithoutABoxTheTextGoesToStandardErrorLineByLine) {
  gMessageBox = nullptr;
  ::testing::internal::CaptureStderr();
  MsgFileNotFound("/x/melody.dat");
  MsgCollectionFormatError("/x/a.mcf");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "File Not Found: Can't find the file (/x/melody.dat) .\n"
            "Please, reinstall the program to correct the problem.\n"
            "File Error: Can not open (/x/a.mcf).\nIt's format is not understood.\n");
}

// A cause comes in a few words, in the user's language, and becomes a sentence of its own: its
// first letter a capital whether it is ASCII, Latin-1 (French, Finnish) or Cyrillic (Russian).
TEST(UserMessagesCause, EachLanguageStartsItsCauseWithACapital) {
  // A trailing full stop is not doubled, and a first character that is no letter, such as the
  // division sign or a digit, stays unchanged.
  const struct {
    std::string cause, sentence;
  } cases[] = {
      {"no permission", "No permission."},
      {"the disk is full.", "The disk is full."},
      {"écriture refusée", "Écriture refusée."},
      {"äänipankki on vahingoittunut", "Äänipankki on vahingoittunut."},
      {"нет прав доступа", "Нет прав доступа."},       // н: the first half
      {"файловая система доступна только для чтения",  // ф: the second half
       "Файловая система доступна только для чтения."},
      {"ёмкость исчерпана", "Ёмкость исчерпана."},
      {"÷ stays", "÷ stays."},
      {"3 files", "3 files."},
      {"", "The file could not be used."},
  };
  for (const auto& expected : cases)
    EXPECT_EQ(CauseSentence(expected.cause), expected.sentence) << expected.cause;
}
