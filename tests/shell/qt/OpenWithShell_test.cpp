#include "shell/qt/OpenWithShell.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "shared/MessageBox.h"
#include "shared/User_Messages.h"

namespace {

struct RecordingMessageBox : IMessageBox {
  void Show(MessageIcon shownIcon, const std::string& strTitle,
            const std::string& strText) override {
    icon = shownIcon;
    title = strTitle;
    text = strText;
    ++count;
  }
  MessageIcon icon = MessageIcon::Information;
  std::string title;
  std::string text;
  int count = 0;
};

struct ShellFixture : ::testing::Test {
  ShellFixture() { gMessageBox = &messages; }
  ~ShellFixture() override { gMessageBox = nullptr; }
  RecordingMessageBox messages;
  QTemporaryDir folder;
};

TEST_F(ShellFixture, MissingFileInAnExistingFolderIsReported) {
  const QString help = folder.filePath("help.htm");
  OpenWithShell(help, nullptr);
  ASSERT_EQ(messages.count, 1);
  EXPECT_EQ(messages.icon, MessageIcon::Error);
  EXPECT_EQ(messages.title, "File Not Found");
  EXPECT_EQ(messages.text, FileNotFoundText(help.toStdString()));
  EXPECT_NE(messages.text.find(help.toStdString()), std::string::npos);
}

TEST_F(ShellFixture, MissingFolderPassesSilently) {
  OpenWithShell(folder.filePath("gone/help.htm"), nullptr);
  EXPECT_EQ(messages.count, 0);
}

TEST_F(ShellFixture, TargetsAreClassified) {
  const QString existing = folder.filePath("help.htm");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(ClassifyShellTarget(existing), ShellTarget::LocalFile);
  EXPECT_EQ(ClassifyShellTarget(QUrl::fromLocalFile(existing).toString()), ShellTarget::LocalFile);
  EXPECT_EQ(ClassifyShellTarget(folder.filePath("none.htm")), ShellTarget::FileNotFound);
  EXPECT_EQ(ClassifyShellTarget(folder.filePath("no/none.htm")), ShellTarget::FolderNotFound);
  EXPECT_EQ(ClassifyShellTarget("https://tonvale.example.org/"), ShellTarget::Link);
  EXPECT_EQ(ClassifyShellTarget("mailto:tonvale@example.org"), ShellTarget::Link);
}

}  // namespace
