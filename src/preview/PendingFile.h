// A file being written that nobody sees until it is complete. It is made in the folder of the
// path it is meant for: unnamed where the file system allows (so a killed program leaves nothing
// behind), otherwise under a fresh hidden name created exclusively. Neither way follows a link
// someone else planted, and a link never makes it appear anywhere but at its own path. The file
// is locked while it is pending, so that a hidden one left by a killed program can be told from
// one that another program is still writing.
#pragma once

#include <string>

class PendingFile {
 public:
  PendingFile() = default;
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  enum class Naming {
    UnnamedWherePossible,  // the normal way
    Named,                 // as on a file system without unnamed files
  };

  // Starts a new empty file, readable and writable, for strPath; false (errno set) when it
  // cannot be made there.
  bool Create(const std::string& strPath, Naming naming = Naming::UnnamedWherePossible);
  // The descriptor to write through; -1 before Create.
  int Descriptor() const { return fd_; }
  // Closes the file and puts it at the path given to Create. Callers clear that path first: an
  // unnamed file cannot take the place of something there (this then fails), a named one is
  // renamed over it. False when the writes or the placing failed; the file is then gone.
  bool Publish();
  // Closes the file and puts it at the path given to Create in place of whatever is there: a
  // link there is replaced itself, never what it points to. An unnamed file takes a hidden name
  // first and is renamed from it. False when the placing failed; the file is then gone.
  bool Replace();
  // Closes and drops the file.
  void Discard();

  // Removes the hidden files that killed programs left pending for strPath: regular files of
  // this user under the hidden names Create gives, that no running program holds.
  static void ClearStale(const std::string& strPath);

 private:
  std::string strPath_;
  std::string strTempName_;  // empty for an unnamed file
  int fd_ = -1;
};
