// The keyboard shortcuts: each clicks the first of its buttons that is shown and enabled, and
// nothing when none is; the keys the editor and the list use stay theirs.
#include "shell/qt/KeyboardShortcuts.h"

#include <QFile>
#include <QKeySequence>

#include "support/CollectionPanelFixture.h"

namespace {

using Strings = std::vector<std::string>;

class KeyboardShortcutsTest : public CollectionPanelTest {
 protected:
  void SetUp() override {
    CollectionPanelTest::SetUp();
    UseRealToneBank();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    editor = Find<QPlainTextEdit>("txtMelody");
    editor->setFocus();
  }

  // The key as the user presses it: to the widget with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window.get(), key, modifiers);
  }
  QString Tempo() const { return Find<QLabel>("lblTempo")->text(); }
  QString Speed() const { return Find<QLabel>("lblSpeed")->text(); }

  QPlainTextEdit* editor = nullptr;
};

TEST_F(KeyboardShortcutsTest, PreviewKeysClickOnlyWhatIsShownAndEnabled) {
  const QString tempo = Tempo();
  Key(Qt::Key_G, Qt::ControlModifier);   // an empty editor: Generate is disabled
  Key(Qt::Key_P, Qt::ControlModifier);   // Play lies beneath Generate
  Key(Qt::Key_Up, Qt::ControlModifier);  // no melody: the tempo buttons are locked
  EXPECT_TRUE(player.calls.empty());
  EXPECT_FALSE(Find<Button>("btnPreview")->isHidden());
  EXPECT_EQ(Tempo(), tempo);

  QTest::keyClicks(editor, "4c1 8d2");  // Space types a space
  EXPECT_EQ(Melody(), "4c1 8d2");
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_NE(Tempo(), tempo);
  Key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(Tempo(), tempo);

  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(Find<Button>("btnPreview")->isHidden());
  window->IntrfcPreviewOpeningComplete();  // as the player window reports the open device
  player.calls.clear();
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(player.calls, Strings{"play"});
  EXPECT_TRUE(Find<Button>("btnPlayMelody")->isHidden());
  Key(Qt::Key_Up, Qt::ControlModifier);  // locked while the preview plays
  EXPECT_EQ(Tempo(), tempo);
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(player.calls, (Strings{"play", "stop"}));
  EXPECT_FALSE(Find<Button>("btnPlayMelody")->isHidden());

  const size_t readerCalls = reader.calls.size();
  Key(Qt::Key_R, Qt::ControlModifier);  // the Key Presses panel lies beneath Melody Preview
  EXPECT_EQ(reader.calls.size(), readerCalls);
}

TEST_F(KeyboardShortcutsTest, KeyPressesKeysSwitchModesReadAndSetTheSpeed) {
  QTest::keyClicks(editor, "4c1 8d2");
  const QString tempo = Tempo();
  const QString speed = Speed();
  Key(Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(Find<Button>("btnKeyPresses")->ButtonDown());
  EXPECT_TRUE(editor->isReadOnly());
  Key(Qt::Key_Up, Qt::ControlModifier);  // the speed now, not the tempo
  EXPECT_NE(Speed(), speed);
  EXPECT_EQ(Tempo(), tempo);

  reader.calls.clear();
  Key(Qt::Key_R, Qt::ControlModifier);
  Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_1, Qt::ControlModifier);  // Melody Preview is locked while reading
  EXPECT_TRUE(Find<Button>("btnKeyPresses")->ButtonDown());
  Key(Qt::Key_R, Qt::ControlModifier);
  ASSERT_GE(reader.calls.size(), 4U);
  EXPECT_EQ(reader.calls[0].rfind("play", 0), 0U) << reader.calls[0];
  EXPECT_EQ(Strings(reader.calls.end() - 3, reader.calls.end()),
            (Strings{"pause", "resume", "stop"}));

  Key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_TRUE(Find<Button>("btnMelodyPreview")->ButtonDown());
  EXPECT_EQ(Melody(), "4c1 8d2 ");  // the melody back, as the check wrote it
}

TEST_F(KeyboardShortcutsTest, CollectionKeysWorkFromTheListAndLeaveTheEditorItsKeys) {
  const std::string path = MakeCollection("five.mcf", Five());
  CommonDialog::SetNextFileName(QString::fromStdString(path));
  Key(Qt::Key_O, Qt::ControlModifier);  // the Buttons Pad is shown: Open is out of reach
  EXPECT_EQ(CommonDialog::PendingAnswers(), 1);
  Key(Qt::Key_4, Qt::ControlModifier);
  EXPECT_TRUE(Find<Button>("btnCollection")->ButtonDown());
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(CommonDialog::PendingAnswers(), 0);
  EXPECT_EQ(Rows(), QStringList({"One", "Two", "Three", "Four", "Five"}));

  list->SetFocus();
  Key(Qt::Key_End);  // the list's own key
  EXPECT_EQ(list->ListIndex(), 4);
  Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Rows(), QStringList({"One", "Two", "Three", "Five", "Four"}));
  EXPECT_EQ(list->ListIndex(), 3);

  const int asked = frmConfirmRemove::Instance().TimesAsked();
  frmConfirmRemove::Instance().SetNextAnswer(false);
  Key(Qt::Key_Delete);
  EXPECT_EQ(frmConfirmRemove::Instance().TimesAsked(), asked + 1);
  EXPECT_EQ(Rows().size(), 5);

  Key(Qt::Key_F2);
  EXPECT_TRUE(NameEditOpen());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(NameEditOpen());

  // In the editor Delete and Home edit the text: nothing is removed.
  editor->setFocus();
  editor->moveCursor(QTextCursor::End);
  Key(Qt::Key_Home);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Melody(), "g2 ");
  EXPECT_EQ(frmConfirmRemove::Instance().TimesAsked(), asked + 1);
}

TEST_F(KeyboardShortcutsTest, TheHelpLineTooltipAndTheHelpPageListEveryShortcut) {
  const QString tooltip = Find<QLabel>("lblInstantHelp")->toolTip();
  QFile page(QStringLiteral(TONVALE_SOURCE_DIR "/data/help.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(page.readAll());
  for (const KeyboardShortcut& shortcut : KeyboardShortcuts()) {
    const QString keys =
        QKeySequence(QString::fromLatin1(shortcut.keys)).toString(QKeySequence::NativeText);
    EXPECT_TRUE(tooltip.contains(keys + "  " + QString::fromLatin1(shortcut.action)))
        << keys.toStdString();
    EXPECT_TRUE(help.contains("<kbd>" + QString::fromLatin1(shortcut.keys) + "</kbd>"))
        << shortcut.keys;
  }
}

}  // namespace
