// A copy of the built program with its data (sound library, skin, tone bank, template, help page
// and key clips) in a folder of one test's own, so that its melody.wav is that test's alone.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Copies into `folder` (made with a keys/ folder inside); fails the test on any missing file.
inline void CopyProgramWithItsData(const QString& folder) {
  const QString bin = TONVALE_BIN_DIR;
  ASSERT_TRUE(QDir().mkpath(folder + "/keys"));
  for (const char* name :
       {"tonvale", "libtonvale-sound.so", "skin.dat", "tones.dat", "melody.dat", "help.htm"})
    ASSERT_TRUE(QFile::copy(bin + "/" + name, folder + "/" + name)) << name;
  for (const QFileInfo& clip : QDir(bin + "/keys").entryInfoList({"*.wav"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(clip.filePath(), folder + "/keys/" + clip.fileName()));
}

// The folders of one test's own copy of the program: the program with its data in root/prog
// (returned) and an owner-only runtime folder root/run, so that its melody.wav and its
// single-instance socket are that test's alone.
inline void MakeProgramFolders(const QString& root, QString& program) {
  program = root + "/prog";
  ASSERT_NO_FATAL_FAILURE(CopyProgramWithItsData(program));
  ASSERT_TRUE(QDir().mkpath(root + "/run"));
  QFile::setPermissions(root + "/run",
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
