/*
 * Tests TuneFileActions against a bare QPlainTextEdit, building its Editor from lambdas that read
 * and write the fixture's fields. Every call the actions make to the panel (tempo, melody check,
 * name, preview save, file dialogs) lands where a test can read it. File dialogs answer with
 * nextPath_, and message boxes go through a QtMessageBox whose answers are preloaded and whose
 * shown boxes are recorded. The tests cover import by file content, export by the chosen
 * extension, the reports about tempo and name, and which file names count as tunes.
 */
#include "notation/qt/TuneFileActions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "notation/Checking_Melody_Validity.h"
#include "notation/Midi.h"
#include "notation/Ott.h"
#include "notation/TuneFormats.h"
#include "notation/qt/PlainTextBox.h"
#include "shell/qt/QtMessageBox.h"

namespace {

// The actions on a bare editor: the panel's parts they call are recorded here.
class TuneFileActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The box pointer is set before the actions are made, and Reset empties the record so each
    // test starts with no boxes shown.
    gMessageBox = &messages_;
    QtMessageBox::Reset();
    TuneFileActions::Editor editor;
    editor.txtMelody = &txtMelody_;
    editor.tempo = [this] { return tempo_; };
    editor.showTempo = [this](uint8_t tempo) { tempo_ = tempo; };
    // A PlainTextBox is wrapped around the edit on every call, so CheckMelody sees the text as it
    // is at that moment.
    editor.checkMelody = [this] {
      PlainTextBox box(&txtMelody_);
      return CheckMelody(box);
    };
    editor.melodyName = [this] { return name_; };
    editor.savePreview = [this](const QString& path) {
      previews_.push_back(path);
      return true;
    };
    // The open dialog records only its title. The save dialog also records the suggested name,
    // which is how a test sees "Export Tune Tune.rtttl".
    editor.askOpenPath = [this](const QString& title, const QString&) {
      asked_.push_back(title);
      return nextPath_;
    };
    editor.askSavePath = [this](const QString& title, const QString&, const QString& suggested) {
      asked_.push_back(title + " " + suggested);
      return nextPath_;
    };
    actions_ = std::make_unique<TuneFileActions>(&owner_, editor);
  }
  void TearDown() override {
    // The actions are destroyed while gMessageBox still points at messages_; only then is the
    // pointer cleared and the record reset.
    actions_.reset();
    gMessageBox = nullptr;
    QtMessageBox::Reset();
  }

  QString Path(const QString& name) const { return folder_.filePath(name); }
  // The bytes go in raw, with no text conversion. The ASSERT leaves only this helper, not the
  // test.
  void Write(const QString& name, const std::string& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  // This uses EXPECT rather than ASSERT because gtest's ASSERT macros need a function that returns
  // void.
  std::string Read(const QString& name) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }

  QTemporaryDir folder_;
  QWidget owner_;
  QPlainTextEdit txtMelody_;
  QtMessageBox messages_;
  int tempo_ = 100;
  std::string name_ = "Tune";  // the loaded item's name, in UTF-8 as the list gives it
  std::vector<QString> previews_;
  QString nextPath_;            // the dialogs' answer; empty cancels
  std::vector<QString> asked_;  // the dialogs shown
  std::unique_ptr<TuneFileActions> actions_;
};

TEST_F(TuneFileActionsTest, ImportsEachFormatByContentAsOneUndoableEdit) {
  txtMelody_.setPlainText("4a1");
  // The three files hold different melodies and tempos, so each case shows which file was read.
  Write("tune.mid", ExportMidi("x", 140, {"8c1", "8d1"}));
  Write("tune.ott", ExportOtt("x", 80, {"4.e2", "16-"}).bytes);
  Write("tune.rtttl", "x:d=4,o=5,b=63:c,d\n");
  const struct {
    const char* file;
    const char* melody;
    int tempo;
  } cases[] = {
      {"tune.mid", "8c1 8d1", 140}, {"tune.ott", "4.e2 16-", 80}, {"tune.rtttl", "4c1 4d1", 63}};
  for (const auto& c : cases) {
    nextPath_ = Path(c.file);
    actions_->actImportTune->trigger();
    EXPECT_EQ(txtMelody_.toPlainText().toStdString(), c.melody) << c.file;
    EXPECT_EQ(tempo_, c.tempo) << c.file;
  }
  EXPECT_TRUE(QtMessageBox::Answered().empty());
  // Three undo steps go back past three imports to the first text, so each import is a single undo
  // step.
  for (int i = 0; i < 3; ++i) txtMelody_.undo();
  EXPECT_EQ(txtMelody_.toPlainText(), "4a1");
  // A cancelled dialog changes nothing.
  nextPath_.clear();
  // An empty path, as from a cancelled dialog, returns false and leaves the text alone.
  EXPECT_FALSE(actions_->ImportTune());
  EXPECT_EQ(txtMelody_.toPlainText(), "4a1");
}

TEST_F(TuneFileActionsTest, ImportShowsWhatChangedOrWhyTheFileIsNoTune) {
  txtMelody_.setPlainText("4a1");
  Write("fast.ott", ExportOtt("x", 250, {"4c1"}).bytes);
  Write("broken.mid", "MThd");
  // Three boxes are expected: one tempo report and two errors.
  QtMessageBox::PreloadAnswers(3);
  EXPECT_TRUE(actions_->ImportTuneFile(Path("fast.ott")));
  // 250 is not an available tempo, and 225 is the nearest one.
  EXPECT_EQ(tempo_, 225);
  // "MThd" is a MIDI header tag with nothing after it, so the import fails with an error box.
  EXPECT_FALSE(actions_->ImportTuneFile(Path("broken.mid")));
  EXPECT_FALSE(actions_->ImportTuneFile(Path("missing.ott")));
  // The text is still the tune from fast.ott, because neither failed import changed it.
  EXPECT_EQ(txtMelody_.toPlainText(), "4c1");
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(shown[0].strTitle, "Import Tune");
  EXPECT_EQ(shown[0].strText, "Tempo 250 became 225, the nearest tempo available.");
  EXPECT_EQ(shown[1].icon, MessageIcon::Error);
  EXPECT_NE(shown[1].strText.find("Not a valid MIDI file"), std::string::npos);
  EXPECT_NE(shown[2].strText.find("Cannot read"), std::string::npos);

  // A read-only editor (key presses shown, a preview playing) takes nothing.
  txtMelody_.setReadOnly(true);
  EXPECT_FALSE(actions_->ImportTuneFile(Path("fast.ott")));
}

TEST_F(TuneFileActionsTest, ExportWritesTheTypeOfTheChosenExtension) {
  txtMelody_.setPlainText("8#c2 4.d1 16-");
  tempo_ = 140;
  nextPath_ = Path("a.mid");
  actions_->actExportTune->trigger();
  // The offered name is the melody name with ".rtttl" added. The type written follows the
  // extension of the path chosen, here ".mid".
  EXPECT_EQ(asked_, std::vector<QString>{QString::fromUtf8("Export Tune Tune.rtttl")});
  EXPECT_EQ(Read("a.mid"), ExportMidi("Tune", 140, {"8#c2", "4.d1", "16-"}));
  EXPECT_TRUE(actions_->ExportTuneTo(Path("a.ott")));
  EXPECT_EQ(Read("a.ott"), ExportOtt("Tune", 140, {"8#c2", "4.d1", "16-"}).bytes);
  EXPECT_TRUE(actions_->ExportTuneTo(Path("a.rtttl")));
  // "8#c2" becomes "8c#6". "4.d1" becomes "d." because the default duration and octave are left
  // out. The rest "16-" becomes "16p".
  EXPECT_EQ(Read("a.rtttl"), "Tune:d=4,o=5,b=140:8c#6,d.,16p\n");
  // A ".wav" path is handed to savePreview rather than written by the actions.
  EXPECT_TRUE(actions_->ExportTuneTo(Path("a.wav")));
  ASSERT_EQ(previews_.size(), 1u);
  EXPECT_EQ(previews_[0], Path("a.wav"));
  EXPECT_TRUE(QtMessageBox::Answered().empty());

  // The format's tempo is told; a bad melody is not written (the editor marks the entry); a
  // folder that is missing is told.
  QtMessageBox::PreloadAnswers(2);
  // Ringing tones take 125 in place of 130, and one information box says so.
  tempo_ = 130;
  EXPECT_TRUE(actions_->ExportTuneTo(Path("b.ott")));
  txtMelody_.setPlainText("8#c2 x");
  // A melody that fails the check writes no file and shows no box. Only two boxes are expected in
  // all.
  EXPECT_FALSE(actions_->ExportTuneTo(Path("c.mid")));
  EXPECT_FALSE(QFile::exists(Path("c.mid")));
  txtMelody_.setPlainText("4c1");
  // A missing folder is reported under the "Export Tune" title.
  EXPECT_FALSE(actions_->ExportTuneTo(Path("no/such/d.mid")));
  const auto& shown = QtMessageBox::Answered();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].strText, "Tempo 130 became 125, the nearest tempo of the format.");
  EXPECT_EQ(shown[1].strTitle, "Export Tune");
  EXPECT_NE(shown[1].strText.find("could not be saved"), std::string::npos);
}

// A name in another script reaches every format whole: each file reads back with it, and the
// file name offered is the name.
TEST_F(TuneFileActionsTest, ExportKeepsANameThatIsNotAscii) {
  // A UTF-8 name with letters outside ASCII and curly quotes, as the comment above says.
  name_ = "Caf\xC3\xA9 \xE2\x80\x9CK\xC3\xB6ln\xE2\x80\x9D";
  txtMelody_.setPlainText("8#c2 4.d1 16-");
  nextPath_ = Path("n.rtttl");
  actions_->actExportTune->trigger();
  EXPECT_EQ(asked_,
            std::vector<QString>{"Export Tune " + QString::fromStdString(name_) + ".rtttl"});
  // RTTTL and MIDI read back with the whole name, byte for byte.
  EXPECT_EQ(ImportTune(Read("n.rtttl")).name, name_);
  EXPECT_TRUE(actions_->ExportTuneTo(Path("n.mid")));
  EXPECT_EQ(ImportTune(Read("n.mid")).name, name_);
  // A ringing tone's title is Latin-1: the curly quotes become "?", and the report says so.
  QtMessageBox::PreloadAnswers(1);
  EXPECT_TRUE(actions_->ExportTuneTo(Path("n.ott")));
  // Only the quotes are lost. The accented letters exist in Latin-1 and survive.
  EXPECT_EQ(ImportTune(Read("n.ott")).name, "Caf\xC3\xA9 ?K\xC3\xB6ln?");
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_NE(QtMessageBox::Answered()[0].strText.find("Latin-1"), std::string::npos);
}

TEST_F(TuneFileActionsTest, KnowsTheFilesItImports) {
  // The extension match ignores case ("b.TXT"), and both ".mid" and ".midi" count.
  for (const char* name : {"a.rtttl", "b.TXT", "c.mid", "d.midi", "e.ott"}) {
    EXPECT_TRUE(TuneFileActions::IsTuneFile(name)) << name;
  }
  // Only the last extension counts ("d.mid.bak"), and a name with no extension is refused.
  for (const char* name : {"a.mcf", "b.wav", "c", "d.mid.bak"}) {
    EXPECT_FALSE(TuneFileActions::IsTuneFile(name)) << name;
  }
}

}  // namespace
