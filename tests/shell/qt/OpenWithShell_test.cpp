/*
 * These tests cover OpenWithShell and ClassifyShellTarget. A fixture points gMessageBox at a
 * recorder, so every message the shell code raises is counted rather than shown. A missing file in
 * an existing folder is reported as "File Not Found", and a missing folder passes without any
 * message. A target the desktop refuses is reported as "Can not open (…)" followed by a reason.
 * UrlOpener() returns an assignable reference to the function that hands targets to the desktop,
 * so a test can swap in a recorder that refuses or accepts.
 */
#include "shell/qt/OpenWithShell.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>
#include <vector>

#include "shared/MessageBox.h"
#include "shared/User_Messages.h"

namespace {

// Only the latest message's icon, title and text are kept; count tells how many arrived, so a test
// resets count before each call it checks.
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

// The recorder is installed for each test and the global is cleared in the destructor, so no later
// code reaches a recorder that no longer exists.
struct ShellFixture : ::testing::Test {
  ShellFixture() { gMessageBox = &messages; }
  ~ShellFixture() override { gMessageBox = nullptr; }
  RecordingMessageBox messages;
  QTemporaryDir folder;
};

TEST_F(ShellFixture, MissingFileInAnExistingFolderIsReported) {
  const QString help = folder.filePath("help.htm");
  OpenWithShell(help);
  ASSERT_EQ(messages.count, 1);
  EXPECT_EQ(messages.icon, MessageIcon::Error);
  EXPECT_EQ(messages.title, "File Not Found");
  EXPECT_EQ(messages.text, FileNotFoundText(help.toStdString()));
  EXPECT_NE(messages.text.find(help.toStdString()), std::string::npos);
}

TEST_F(ShellFixture, MissingFolderPassesSilently) {
  OpenWithShell(folder.filePath("gone/help.htm"));
  EXPECT_EQ(messages.count, 0);
}

// Help and the About links used to fail silently when the desktop could not open them.
TEST_F(ShellFixture, WhatTheDesktopCannotOpenIsReportedWithTheReason) {
  const QString help = folder.filePath("help.htm");
  QFile file(help);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  std::vector<QUrl> handed;
  // std::exchange installs a recording opener that always refuses and keeps the previous one in
  // saved, which is put back after the last call.
  const auto saved = std::exchange(UrlOpener(), [&handed](const QUrl& url) {
    handed.push_back(url);
    return false;
  });
  for (const QString& target : {help, QString("https://tonvale.example.org/")}) {
    messages.count = 0;
    OpenWithShell(target);
    ASSERT_EQ(messages.count, 1) << target.toStdString();
    EXPECT_EQ(messages.icon, MessageIcon::Error);
    const std::string head = "Can not open (" + target.toStdString() + ").\r\n";
    EXPECT_EQ(messages.text.substr(0, head.size()), head);
    EXPECT_GT(messages.text.size(), head.size() + 10) << "the reason follows";
  }
  UrlOpener() = [&handed](const QUrl& url) {
    handed.push_back(url);
    return true;
  };
  messages.count = 0;
  OpenWithShell(help);
  UrlOpener() = saved;
  EXPECT_EQ(messages.count, 0);
  // Three handoffs are counted: the two refused targets and the accepted one. The local path
  // reaches the desktop as a file URL.
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(handed[2], QUrl::fromLocalFile(help));
}

// A file URL to an existing file classifies like its plain path. A mailto target counts as a Link
// just as an https one does.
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
