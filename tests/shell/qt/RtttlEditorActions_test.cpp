/*
 * These tests cover the RTTTL actions attached to the main window's melody editor. Paste converts
 * clipboard text into the program's notation, copy writes the checked melody as RTTTL, and save
 * writes a preview WAV. Dropping a file pastes it, and a context menu enables the actions only
 * while the editor is writable. They run on the loaded main window and use its temporary folder
 * and helpers. Message boxes are answered through preloaded answers so that nothing blocks.
 */
#include "shell/qt/RtttlEditorActions.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "collections/qt/CommonDialog.h"
#include "preview/Preview_File.h"
#include "support/MainWindowFixture.h"

namespace {

class RtttlEditorActionsTest : public MainWindowTest {
 protected:
  // The action object is looked up as a child of the window and dereferenced directly, so the
  // window must have created it.
  RtttlEditorActions& Actions() { return *window->findChild<RtttlEditorActions*>(); }

  // The real tone bank and template, so that a preview can be built.
  void UseBuiltData() {
    // QFile::copy does not overwrite an existing file, so each data file is removed before the
    // built copy is put in its place.
    for (const char* name : {"tones.dat", "melody.dat"}) {
      QFile::remove(folder.filePath(name));
      ASSERT_TRUE(QFile::copy(QString(TONVALE_BIN_DIR "/") + name, folder.filePath(name)));
    }
  }

  // A drag-enter and then a drop are sent to the editor's viewport, the widget that receives real
  // drags. The enter must be accepted before a real drop would be delivered. The events only
  // borrow the mime data, so the test deletes it after both are sent.
  void Drop(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    QWidget* viewport = Find<QPlainTextEdit>("txtMelody")->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    delete data;
  }
};

// RTTTL octave 5 maps to octave 1 here, and the default d=4 fills the pause. So "8g#,8e,p" becomes
// "8#g1 8e1 4-". b=130 has no exact entry in the tempo table, so the nearest, 125, is used, and a
// message records the change.
TEST_F(RtttlEditorActionsTest, PasteConvertsAsAUserEditAndShowsTheTempo) {
  QtMessageBox::PreloadAnswers(1);
  QGuiApplication::clipboard()->setText("Tune:d=4,o=5,b=130:8g#,8e,p");
  Actions().actPasteRtttl->trigger();
  EXPECT_EQ(Melody(), "8#g1 8e1 4-");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "125");
  EXPECT_EQ(PrepareTempoArray()[static_cast<size_t>(Preview()->TempoIndex())], 125);
  // The edit counts as the user's: Generate is offered for the new melody.
  EXPECT_TRUE(Find<Button>("btnPreview")->isVisible());
  EXPECT_TRUE(Find<Button>("btnPreview")->Enabled());
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strText,
            "Tempo 130 became 125, the nearest tempo available.");
  // Undo brings the text back in one step.
  Find<QPlainTextEdit>("txtMelody")->undo();
  EXPECT_EQ(Melody(), "");
}

// Text without the name:settings:notes colons is rejected with an error. The melody and the tempo
// label keep their earlier values.
TEST_F(RtttlEditorActionsTest, PasteOfSomethingElseExplainsAndKeepsTheMelody) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1");
  QtMessageBox::PreloadAnswers(1);
  EXPECT_FALSE(Actions().PasteRtttl("hello world"));
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "100");
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].icon, MessageIcon::Error);
  EXPECT_NE(QtMessageBox::Answered()[0].strText.find("colon is missing"), std::string::npos);
}

// The worked mapping runs the other way from paste. Octave 2 becomes 6 and octave 1, the default
// o=5, is left out. The note "4.d1" at the default d=4 becomes "d.", and "16_" becomes "16p".
TEST_F(RtttlEditorActionsTest, CopyChecksTheMelodyAndWritesRtttl) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("8#C2 4.d1/16_");
  ASSERT_TRUE(Actions().CopyAsRtttl());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Tonvale:d=4,o=5,b=100:8c#6,d.,16p");
  EXPECT_EQ(Melody(), "8#c2 4.d1 16- ");  // normalised, as Generate leaves it

  QGuiApplication::clipboard()->setText("unchanged");
  // When the check fails, the clipboard keeps its old text and the offending note "x" is selected
  // in the editor.
  Find<QPlainTextEdit>("txtMelody")->setPlainText("8#c2 x");
  EXPECT_FALSE(Actions().CopyAsRtttl());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "unchanged");
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->textCursor().selectedText(), "x");
}

// The WAV file is a 44-byte header followed by two notes of 16-bit samples, each with the gap
// after it: 44 + 2 × 2 × (quarter + kGapSamples) bytes. No ".part" file may remain after a
// successful save.
TEST_F(RtttlEditorActionsTest, SavePreviewBuildsTheWaveAtTheTempoShown) {
  UseBuiltData();
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1 4-");
  const QString path = folder.filePath("saved.wav");
  CommonDialog::SetNextFileName(path);
  ASSERT_TRUE(Actions().SavePreviewAs());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  EXPECT_TRUE(bytes.startsWith("RIFF"));
  // Two quarter notes at 100 beats per minute, each followed by the gap, as 16-bit samples.
  const int quarter = ToneSampleCount(100, 4, false);
  EXPECT_EQ(bytes.size(), 44 + 2 * 2 * (quarter + kGapSamples));
  EXPECT_FALSE(QFile::exists(path + ".part"));
  EXPECT_EQ(gstrMelodyWav, folder.filePath("melody.wav").toStdString());

  // A damaged tone bank: the builder's message, and no file left behind.
  QFile::remove(folder.filePath("tones.dat"));
  WriteFile("tones.dat");
  QtMessageBox::PreloadAnswers(1);
  EXPECT_FALSE(Actions().SavePreviewTo(folder.filePath("broken.wav")));
  EXPECT_FALSE(QFile::exists(folder.filePath("broken.wav")));
  EXPECT_FALSE(QFile::exists(folder.filePath("broken.wav.part")));
}

// The extension is matched regardless of case, and leading blank space is skipped. Only the first
// tune is taken: d=8 and o=6 turn "c,d" into "8c2 8d2".
TEST_F(RtttlEditorActionsTest, DroppedRtttlFileIsPasted) {
  const QString path = folder.filePath("tune.RTTTL");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\n  first:d=8,o=6,b=100:c,d\nsecond:d=4,o=5,b=40:e\n");
  file.close();
  Drop(path);
  EXPECT_EQ(Melody(), "8c2 8d2");
}

// Building the menu refreshes the actions' enabled state. With the editor read-only, paste and
// save preview are disabled, and a direct PasteRtttl call also refuses and leaves the melody
// empty.
TEST_F(RtttlEditorActionsTest, MenuOffersTheActionsOnlyWhileTheMelodyCanChange) {
  std::unique_ptr<QMenu> menu(Actions().CreateMenu({1, 1}));
  EXPECT_TRUE(menu->actions().contains(Actions().actPasteRtttl));
  EXPECT_TRUE(Actions().actCopyAsRtttl->isEnabled());
  Find<QPlainTextEdit>("txtMelody")->setReadOnly(true);
  menu.reset(Actions().CreateMenu({1, 1}));
  EXPECT_FALSE(Actions().actPasteRtttl->isEnabled());
  EXPECT_FALSE(Actions().actSavePreviewAs->isEnabled());
  EXPECT_FALSE(Actions().PasteRtttl("x:d=4:c"));
  EXPECT_EQ(Melody(), "");
}

}  // namespace
