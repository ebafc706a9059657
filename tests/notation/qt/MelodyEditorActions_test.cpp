#include "notation/qt/MelodyEditorActions.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QUrl>
#include <optional>

#include "collections/qt/CommonDialog.h"
#include "notation/Midi.h"
#include "notation/Ott.h"
#include "notation/qt/TuneFileActions.h"
#include "preview/PreviewFile.h"
#include "support/MainWindowFixture.h"

namespace {

class MelodyEditorActionsTest : public MainWindowTest {
 protected:
  MelodyEditorActions& Actions() { return *window->findChild<MelodyEditorActions*>(); }

  // The real tone bank and template, so that a preview can be built.
  void UseBuiltData() {
    for (const char* name : {"tones.dat", "melody.dat"}) {
      QFile::remove(folder.filePath(name));
      ASSERT_TRUE(QFile::copy(QString(TONVALE_BIN_DIR "/") + name, folder.filePath(name)));
    }
  }

  // A drag as a file manager offers a file: its address as a URL and as text.
  static std::unique_ptr<QMimeData> FileDrag(const QString& path) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setText(QUrl::fromLocalFile(path).toString());
    return data;
  }

  // Drags data over the editor and drops it there (at its centre unless told); true when the
  // editor took the drag.
  bool DragAndDrop(const QMimeData& data, std::optional<QPoint> where = std::nullopt) {
    QWidget* viewport = Find<QPlainTextEdit>("txtMelody")->viewport();
    const QPoint at = where.value_or(viewport->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return enter.isAccepted() && move.isAccepted();
  }

  void Drop(const QString& path) { EXPECT_TRUE(DragAndDrop(*FileDrag(path))); }

  void WriteBytes(const QString& name, const std::string& bytes) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  TuneFileActions& TuneFiles() { return *Actions().tuneFiles; }
};

TEST_F(MelodyEditorActionsTest, PasteConvertsAsAUserEditAndShowsTheTempo) {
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

TEST_F(MelodyEditorActionsTest, PasteOfSomethingElseExplainsAndKeepsTheMelody) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("4c1");
  QtMessageBox::PreloadAnswers(1);
  EXPECT_FALSE(Actions().PasteRtttl("hello world"));
  EXPECT_EQ(Melody(), "4c1");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "100");
  ASSERT_EQ(QtMessageBox::Answered().size(), 1u);
  EXPECT_EQ(QtMessageBox::Answered()[0].icon, MessageIcon::Error);
  EXPECT_NE(QtMessageBox::Answered()[0].strText.find("colon is missing"), std::string::npos);
}

TEST_F(MelodyEditorActionsTest, CopyChecksTheMelodyAndWritesRtttl) {
  Find<QPlainTextEdit>("txtMelody")->setPlainText("8#C2 4.d1/16_");
  ASSERT_TRUE(Actions().CopyAsRtttl());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Tonvale:d=4,o=5,b=100:8c#6,d.,16p");
  EXPECT_EQ(Melody(), "8#c2 4.d1 16- ");  // normalised, as Generate leaves it

  QGuiApplication::clipboard()->setText("unchanged");
  Find<QPlainTextEdit>("txtMelody")->setPlainText("8#c2 x");
  EXPECT_FALSE(Actions().CopyAsRtttl());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "unchanged");
  EXPECT_EQ(Find<QPlainTextEdit>("txtMelody")->textCursor().selectedText(), "x");
}

TEST_F(MelodyEditorActionsTest, SavePreviewBuildsTheWaveAtTheTempoShown) {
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
  EXPECT_FALSE(Preview()->SavePreviewTo(folder.filePath("broken.wav")));
  EXPECT_FALSE(QFile::exists(folder.filePath("broken.wav")));
  EXPECT_FALSE(QFile::exists(folder.filePath("broken.wav.part")));
}

TEST_F(MelodyEditorActionsTest, DroppedRtttlFileIsPasted) {
  const QString path = folder.filePath("tune.RTTTL");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\n  first:d=8,o=6,b=100:c,d\nsecond:d=4,o=5,b=40:e\n");
  file.close();
  Drop(path);
  EXPECT_EQ(Melody(), "8c2 8d2");
}

TEST_F(MelodyEditorActionsTest, MenuOffersTheActionsOnlyWhileTheMelodyCanChange) {
  std::unique_ptr<QMenu> menu(Actions().CreateMenu({1, 1}));
  EXPECT_TRUE(menu->actions().contains(Actions().actPasteRtttl));
  EXPECT_TRUE(Actions().actCopyAsRtttl->isEnabled());
  Find<QPlainTextEdit>("txtMelody")->setReadOnly(true);
  menu.reset(Actions().CreateMenu({1, 1}));
  EXPECT_FALSE(Actions().actPasteRtttl->isEnabled());
  EXPECT_FALSE(Actions().actSavePreviewAs->isEnabled());
  EXPECT_FALSE(Actions().PasteRtttl("x:d=4:c"));
  EXPECT_EQ(Melody(), "");
  EXPECT_TRUE(menu->actions().contains(TuneFiles().actImportTune));
  EXPECT_TRUE(menu->actions().contains(TuneFiles().actExportTune));
  EXPECT_FALSE(TuneFiles().actImportTune->isEnabled());
  EXPECT_FALSE(TuneFiles().actExportTune->isEnabled());
  Find<QPlainTextEdit>("txtMelody")->setReadOnly(false);
  menu.reset(Actions().CreateMenu({1, 1}));
  EXPECT_TRUE(TuneFiles().actImportTune->isEnabled());
  EXPECT_TRUE(TuneFiles().actExportTune->isEnabled());
}

TEST_F(MelodyEditorActionsTest, ImportAndExportTuneGoThroughTheFileDialog) {
  WriteBytes("in.mid", ExportMidi("x", 140, {"8c1", "8d1"}));
  CommonDialog::SetNextFileName(folder.filePath("in.mid"));
  TuneFiles().actImportTune->trigger();
  EXPECT_EQ(Melody(), "8c1 8d1");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "140");
  EXPECT_TRUE(Collection()->ItemChanged());  // the user's edit

  CommonDialog::SetNextFileName(folder.filePath("out.ott"));
  TuneFiles().actExportTune->trigger();
  QFile out(folder.filePath("out.ott"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll().toStdString(), ExportOtt("", 140, {"8c1", "8d1"}).bytes);
  EXPECT_EQ(CommonDialog::PendingAnswers(), 0);
}

TEST_F(MelodyEditorActionsTest, DroppedMidiAndOttFilesAreImported) {
  WriteBytes("a.mid", ExportMidi("x", 140, {"8c1", "8d1"}));
  WriteBytes("b.OTT", ExportOtt("x", 80, {"4.e2", "16-"}).bytes);
  Drop(folder.filePath("a.mid"));
  EXPECT_EQ(Melody(), "8c1 8d1");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "140");
  Drop(folder.filePath("b.OTT"));
  EXPECT_EQ(Melody(), "4.e2 16-");
  EXPECT_EQ(Find<QLabel>("lblTempo")->text(), "80");
}

// A collection, any other file, several files or text dropped on the editor used to land in the
// melody as its address or its text and mark the melody changed.
TEST_F(MelodyEditorActionsTest, TheEditorRefusesWhatItCannotImport) {
  WriteBytes("a.mcf", "mcfLNG");
  WriteBytes("b.wav", "RIFF");
  WriteBytes("c.mid", ExportMidi("x", 140, {"8c1"}));
  auto link = std::make_unique<QMimeData>();
  link->setUrls({QUrl("https://example.org/tune.txt")});
  link->setText("https://example.org/tune.txt");
  auto two = FileDrag(folder.filePath("c.mid"));
  two->setUrls({QUrl::fromLocalFile(folder.filePath("c.mid")),
                QUrl::fromLocalFile(folder.filePath("c.mid"))});
  const std::pair<const char*, std::unique_ptr<QMimeData>> drags[] = {
      {"a collection", FileDrag(folder.filePath("a.mcf"))},
      {"a wave file", FileDrag(folder.filePath("b.wav"))},
      {"two files", std::move(two)},
      {"a link", std::move(link)},
  };
  ShowMelodyAsLoaded("4a1");
  for (const auto& [what, data] : drags) {
    EXPECT_FALSE(DragAndDrop(*data)) << what;
    EXPECT_EQ(Melody(), "4a1") << what;
    EXPECT_FALSE(Collection()->ItemChanged()) << what;
  }
  // While the melody cannot change, not even a tune file is taken.
  Find<QPlainTextEdit>("txtMelody")->setReadOnly(true);
  EXPECT_FALSE(DragAndDrop(*FileDrag(folder.filePath("c.mid"))));
  EXPECT_EQ(Melody(), "4a1");
}

// Text moves and drops as in any text box: text dragged from the editor itself or from another
// program (plain text, no addresses) lands where it is dropped, as the user's edit; a read-only
// editor takes none.
TEST_F(MelodyEditorActionsTest, PlainTextDropsWhereItFallsAsTheUsersEdit) {
  auto* text = Find<QPlainTextEdit>("txtMelody");
  ShowMelodyAsLoaded("4a1 4b1");
  QTextCursor afterFirst(text->document());
  afterFirst.setPosition(3);
  const QPoint at = text->cursorRect(afterFirst).center();
  QMimeData dragged;
  dragged.setText(" 8c2");
  EXPECT_TRUE(DragAndDrop(dragged, at));
  EXPECT_EQ(Melody(), "4a1 8c2 4b1");
  EXPECT_TRUE(Collection()->ItemChanged());

  text->setReadOnly(true);
  EXPECT_FALSE(DragAndDrop(dragged, at));
  EXPECT_EQ(Melody(), "4a1 8c2 4b1");
}

}  // namespace
