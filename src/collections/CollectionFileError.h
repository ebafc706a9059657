// A failure of the file system while a collection file is created, opened or edited: the file
// could not be read, written, synced, shortened or replaced. Carries the path and the cause so
// the caller can tell the user which file failed and why.
#pragma once

#include <stdexcept>
#include <string>

class CollectionFileError : public std::runtime_error {
 public:
  CollectionFileError(std::string strPath, std::string strCause)
      : std::runtime_error(strPath + ": " + strCause),
        strPath_(std::move(strPath)),
        strCause_(std::move(strCause)) {}

  const std::string& Path() const { return strPath_; }
  const std::string& Cause() const { return strCause_; }

 private:
  std::string strPath_;
  std::string strCause_;
};
