// The main window with small collection files written beforehand, and the helpers the
// collection panel's tests share: clicking rows, reading the open collection, the button states.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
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
#include "notation/MelodyEntries.h"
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

  // Root may write every file: a test about what another user may not do runs again in a copy
  // of this test program that has given up root for "nobody", with the extra environment, and
  // its outcome is checked here. False when that copy cannot be started (the caller skips).
  bool RerunAsNobody(const QProcessEnvironment& extra = {}) {
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return false;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", "/tmp");
    environment.remove("XDG_RUNTIME_DIR");
    for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
    child.setProcessEnvironment(environment);
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    child.setChildProcessModifier([uid, gid] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) _exit(97);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    // A build inside a folder closed to other users cannot be started as "nobody".
    if (!child.waitForStarted(10000)) return false;
    EXPECT_TRUE(child.waitForFinished(60000)) << "the copy running as \"nobody\" did not end";
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return true;
  }

  List* list = nullptr;
};
