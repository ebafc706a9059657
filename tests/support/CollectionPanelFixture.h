// The main window with small collection files written beforehand, and the helpers the
// collection panel's tests share: clicking rows, reading the open collection, the button states.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <string>
#include <vector>

#include "collections/ICollectionList.h"
#include "collections/Melodies_Collection_File.h"
#include "collections/qt/CommonDialog.h"
#include "controls/qt/List.h"
#include "notation/Checking_Melody_Validity.h"
#include "notation/ConsoleTextBox.h"
#include "notation/Melody_Entries.h"
#include "shell/qt/ConfirmationWindows.h"
#include "support/MainWindowFixture.h"

struct FixtureMelody {
  std::string name;
  std::string melody;
  uint8_t tempo;
};

class CollectionPanelTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CommonDialog::ResetAnswers();
    list = Find<List>("lstCollection");
  }

  void TearDown() override {
    CloseCollection();
    CommonDialog::ResetAnswers();
    MainWindowTest::TearDown();
  }

  // Writes a collection with the core operations and closes it again.
  std::string MakeCollection(const char* name, const std::vector<FixtureMelody>& melodies) {
    const std::string path = folder.filePath(name).toStdString();
    CreateCollectionFile(path);
    for (const auto& m : melodies) {
      ConsoleTextBox box(m.melody);
      EXPECT_TRUE(CheckMelody(box)) << m.melody;
      AddMelody(gstrEntries, gbytEntriesCount, m.name, m.tempo);
    }
    CloseCollection();
    return path;
  }

  static std::vector<FixtureMelody> Five() {
    return {{"One", "4c1", 100},
            {"Two", "8d2", 125},
            {"Three", "16e3", 40},
            {"Four", "2f1", 225},
            {"Five", "1g2", 80}};
  }

  void OpenThroughDialog(const std::string& path, bool blnReadOnly = false) {
    CommonDialog::SetNextFileName(QString::fromStdString(path), blnReadOnly);
    Click(Find<Button>("btnOpen"));
  }

  void ClickRow(int i) { QTest::mouseClick(list->ListItem(i), Qt::LeftButton, {}, QPoint(5, 5)); }

  // Types at the end of the editor's text, as a user who clicked after the last entry.
  void TypeInEditor(const QString& text) {
    Find<QPlainTextEdit>("txtMelody")->moveCursor(QTextCursor::End);
    QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), text);
  }

  // Selects the editor's whole text and types over it.
  void RetypeMelody(const QString& text) {
    Find<QPlainTextEdit>("txtMelody")->selectAll();
    QTest::keyClicks(Find<QPlainTextEdit>("txtMelody"), text);
  }

  void PressEnterInEdit() { QTest::keyClick(list->EditBox(), Qt::Key_Return); }

  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < list->ListCount(); ++i) rows << list->GetList(i);
    return rows;
  }

  // The names the open collection file holds, as a reopened list would show them.
  static QStringList StoredNames() {
    struct Collector : ICollectionList {
      QStringList names;
      void AddItem(const std::string& s) override { names << QString::fromStdString(s); }
      void PositionToListTop() override {}
    } collector;
    FillCollectionList(collector);
    return collector.names;
  }

  // "E" or "D" for Close, Add, Update, Rename, Remove, Up, Down.
  std::string States() const {
    std::string states;
    for (Button* b : {Find<Button>("btnClose"), Find<Button>("btnAdd"), Find<Button>("btnUpdate"),
                      Find<Button>("btnRename"), Find<Button>("btnRemove"),
                      Find<Button>("btnItemUp"), Find<Button>("btnItemDown")}) {
      states += b->Enabled() ? 'E' : 'D';
    }
    return states;
  }

  bool EditingButtonsVisible() const {
    for (Button* b :
         {Find<Button>("btnAdd"), Find<Button>("btnUpdate"), Find<Button>("btnRename"),
          Find<Button>("btnRemove"), Find<Button>("btnItemUp"), Find<Button>("btnItemDown")}) {
      if (b->isHidden()) return false;
    }
    return true;
  }

  bool NameEditOpen() const { return !list->EditBox()->isHidden(); }

  // The real tone bank and template, so that Generate builds a preview.
  void UseRealToneBank() {
    for (const char* name : {"tones.dat", "melody.dat"}) {
      QFile::remove(folder.filePath(name));
      ASSERT_TRUE(QFile::copy(QString(TONVALE_BIN_DIR) + "/" + name, folder.filePath(name)));
    }
  }

  List* list = nullptr;
};
