// Where a tonvale-cli command puts a file it writes (a WAV, a MIDI file, a ringing tone). The file
// is built in a private temporary folder and only a complete one reaches OUT: synced and renamed
// over a regular file (which keeps its mode), or streamed into standard output ("-"), a FIFO or
// a device. OUT is never one of the data files the build reads, and never a folder.
#pragma once

#include <string>
#include <vector>

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Why OUT cannot take the file (empty when it can); strDataFiles are the files the build reads.
  static std::string Refusal(const std::string& strOut,
                             const std::vector<std::string>& strDataFiles);

  // Makes the private folder the file is built in; false with the reason when it cannot.
  bool Prepare(const std::string& strOut, std::string& strError);
  // The file the builder writes.
  const std::string& BuildPath() const { return strBuildPath_; }
  // Writes bytes as the built file; false with the reason when it cannot.
  bool Build(const std::string& bytes, std::string& strError);
  // Puts the built file in place; false with the reason when it cannot.
  bool Deliver(std::string& strError);

 private:
  std::string strOut_;
  std::string strTarget_;  // the regular file to replace, links resolved; empty when streaming
  std::string strFolder_;  // the private temporary folder
  std::string strBuildPath_;
};

}  // namespace cli
