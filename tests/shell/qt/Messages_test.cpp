// The message boxes and the collection file dialog, with their preloaded answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "collections/qt/CommonDialog.h"
#include "shared/MessageBox.h"
#include "shell/qt/QtMessageBox.h"

// A modal box runs its own event loop inside Show, so the timer fires while the box is up; the
// lambda checks what is shown and clicks Ok, which is what lets Show return. The \r in the text
// passed becomes \n in what is shown, and plain-text format keeps "<b>" as literal characters.
TEST(QtMessageBox, ShowsTheIconTitleAndTextWithOneOkButton) {
  QtMessageBox box;
  // Reset comes before Show so that no preloaded answer left over from another test turns this box
  // into a recorded one instead of a shown one.
  QtMessageBox::Reset();
  bool seen = false;
  QTimer::singleShot(50, [&seen] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    seen = true;
    EXPECT_EQ(shown->icon(), QMessageBox::Critical);
    EXPECT_EQ(shown->windowTitle(), "File Not Found");
    EXPECT_EQ(shown->text(), "Can't find the file (/a <b> (c)/x.dat) .\nPlease, reinstall.");
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown->standardButtons(), QMessageBox::Ok);
    shown->button(QMessageBox::Ok)->click();
  });
  box.Show(MessageIcon::Error, "File Not Found",
           "Can't find the file (/a <b> (c)/x.dat) .\rPlease, reinstall.");
  // seen stays false if Show returned without opening a modal box, because the timer only gets to
  // run inside the box's event loop.
  EXPECT_TRUE(seen);
}

TEST(QtMessageBox, ABoxBelongsToTheMainWindowAlsoWhenNoWindowIsActive) {
  QtMessageBox box;
  QtMessageBox::Reset();
  QWidget main;
  main.setObjectName("frmMainGraphics");
  main.show();
  // The same check runs twice: once with the window named "frmMainGraphics" active and once with
  // no window active. Either way, that window must be the box's parent widget and its window's
  // transient parent.
  for (const bool blnMainActive : {true, false}) {
    SCOPED_TRACE(blnMainActive);
    QApplication::setActiveWindow(blnMainActive ? &main : nullptr);
    bool seen = false;
    QTimer::singleShot(50, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(shown, nullptr);
      seen = true;
      EXPECT_EQ(shown->parentWidget(), &main);
      ASSERT_NE(shown->windowHandle(), nullptr);
      EXPECT_EQ(shown->windowHandle()->transientParent(), main.windowHandle());
      shown->button(QMessageBox::Ok)->click();
    });
    box.Show(MessageIcon::Exclamation, "Tonvale", "A message.");
    EXPECT_TRUE(seen);
  }
}

// A "\r\n" pair gives one break, not two, and a trailing lone "\r" still becomes "\n".
TEST(QtMessageBox, DisplayTextTurnsEveryLineEndIntoOneBreak) {
  EXPECT_EQ(QtMessageBox::DisplayText("a\rb"), "a\nb");
  EXPECT_EQ(QtMessageBox::DisplayText("a\r\nb"), "a\nb");
  EXPECT_EQ(QtMessageBox::DisplayText("a\nb\r"), "a\nb\n");
  EXPECT_EQ(QtMessageBox::DisplayText("plain"), "plain");
}

// With two answers preloaded, each ShowMessage through gMessageBox is recorded in Answered with
// its icon, title and text instead of being shown. gMessageBox is cleared before the local box
// goes out of scope, and the final Reset empties the record for later tests.
TEST(QtMessageBox, PreloadedAnswersRecordTheBoxesInsteadOfShowingThem) {
  QtMessageBox box;
  QtMessageBox::Reset();
  QtMessageBox::PreloadAnswers(2);
  gMessageBox = &box;
  ShowMessage(MessageIcon::Information, "Operation Failure", "one");
  ShowMessage(MessageIcon::Error, "File Error", "two");
  gMessageBox = nullptr;
  ASSERT_EQ(QtMessageBox::Answered().size(), 2u);
  EXPECT_EQ(QtMessageBox::Answered()[0].strTitle, "Operation Failure");
  EXPECT_EQ(QtMessageBox::Answered()[0].icon, MessageIcon::Information);
  EXPECT_EQ(QtMessageBox::Answered()[1].strText, "two");
  QtMessageBox::Reset();
}

// The filter alternates a description and a pattern, split on "|". A description that already
// shows its pattern is kept as it is. Otherwise the pattern is added in parentheses, with each ";"
// turned into a space, so "Texts|*.txt;*.text" gives "Texts (*.txt *.text)". An empty filter gives
// one catch-all entry.
TEST(CommonDialog, TurnsTheFilterIntoNameFilters) {
  EXPECT_EQ(CommonDialog::NameFilters("Tonvale Collection (*.mcf)|*.mcf"),
            QStringList{"Tonvale Collection (*.mcf)"});
  EXPECT_EQ(CommonDialog::NameFilters("Texts|*.txt;*.text|All|*"),
            (QStringList{"Texts (*.txt *.text)", "All (*)"}));
  EXPECT_EQ(CommonDialog::NameFilters(""), QStringList{"All files (*)"});
}

// Preloaded answers form a queue taken one per call. ShowOpen takes "/tmp/one.mcf" with read-only
// ticked, which sets kReadOnly. The first ShowSave takes the cancel, returns false and keeps
// FileName. The second ShowSave takes "/tmp/new" and adds DefaultExt to give "/tmp/new.mcf". The
// last ShowOpen takes an unticked answer, which clears kReadOnly and leaves the queue empty.
TEST(CommonDialog, PreloadedAnswersAreUsedInOrder) {
  QWidget owner;
  CommonDialog dialog(&owner);
  CommonDialog::ResetAnswers();
  dialog.DefaultExt = "mcf";
  dialog.Flags = CommonDialog::kFileMustExist;
  CommonDialog::SetNextFileName("/tmp/one.mcf", true);
  CommonDialog::SetNextCancel();
  CommonDialog::SetNextFileName("/tmp/new");
  CommonDialog::SetNextFileName("/tmp/two.mcf", false);

  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.FileName, "/tmp/one.mcf");
  EXPECT_EQ(dialog.Flags & CommonDialog::kReadOnly, CommonDialog::kReadOnly);
  EXPECT_FALSE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, "/tmp/one.mcf");  // a cancel keeps the last name
  EXPECT_TRUE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, "/tmp/new.mcf");  // the save form adds the extension
  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.Flags & CommonDialog::kReadOnly, 0);
  EXPECT_EQ(CommonDialog::PendingAnswers(), 0);
}

// With no answers preloaded, a real dialog opens. The timer finds it as the active modal widget,
// looks for a child named "chkReadOnly" and rejects it, so ShowOpen returns false. The box must be
// there with kFileMustExist and absent with kHideReadOnly.
TEST(CommonDialog, TheOpenFormCarriesAReadOnlyBoxUnlessHidden) {
  QWidget owner;
  CommonDialog dialog(&owner);
  CommonDialog::ResetAnswers();
  dialog.Filter = "Tonvale Collection (*.mcf)|*.mcf";
  dialog.InitDir = QDir::tempPath();
  for (const int32_t flags : {CommonDialog::kFileMustExist, CommonDialog::kHideReadOnly}) {
    dialog.Flags = flags;
    bool seen = false;
    QTimer::singleShot(100, [&seen, flags] {
      auto* shown = QApplication::activeModalWidget();
      ASSERT_NE(shown, nullptr);
      seen = true;
      const bool hasBox = shown->findChild<QWidget*>("chkReadOnly") != nullptr;
      EXPECT_EQ(hasBox, flags != CommonDialog::kHideReadOnly);
      QMetaObject::invokeMethod(shown, "reject");
    });
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_TRUE(seen);
  }
}

// The save form's type and name agree: offered "tune.rtttl", the RTTTL type is chosen; picking
// another type renames the offered file to that type's extension, and a name typed without one
// gets the chosen type's.
TEST(CommonDialog, TheSaveFormNamesTheFileAfterTheChosenType) {
  // A fresh temporary folder holds no "song.mid", so kOverwritePrompt raises no question when the
  // dialog is accepted.
  QTemporaryDir folder;
  QWidget owner;
  CommonDialog dialog(&owner);
  CommonDialog::ResetAnswers();
  dialog.Filter = "RTTTL (*.rtttl)|*.rtttl|MIDI (*.mid)|*.mid|Wave Sound (*.wav)|*.wav";
  dialog.InitDir = folder.path();
  dialog.FileName = "tune.rtttl";
  dialog.Flags = CommonDialog::kOverwritePrompt | CommonDialog::kHideReadOnly;
  bool seen = false;
  QTimer::singleShot(100, [&seen] {
    auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    seen = true;
    // The dialog has to be built from Qt widgets carrying these object names; a dialog without
    // them fails the two null checks.
    auto* types = shown->findChild<QComboBox*>("fileTypeCombo");
    auto* name = shown->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(types, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(shown->selectedNameFilter(), "RTTTL (*.rtttl)");
    EXPECT_EQ(name->text(), "tune.rtttl");
    // The user picks MIDI from the list.
    types->setCurrentIndex(1);
    emit types->activated(1);
    emit types->textActivated(types->itemText(1));
    EXPECT_EQ(name->text(), "tune.mid");
    name->setText("song");
    QMetaObject::invokeMethod(shown, "accept");
  });
  ASSERT_TRUE(dialog.ShowSave());
  EXPECT_TRUE(seen);
  // "song" was typed without an extension, so accepting adds the extension of the chosen MIDI
  // type.
  EXPECT_EQ(QFileInfo(dialog.FileName).fileName(), "song.mid");
}
