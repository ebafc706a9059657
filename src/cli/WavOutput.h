// Where tonvale-cli wav puts the WAV file it builds. The file is built in a private temporary
// folder and only a complete one reaches OUT: renamed over a regular file (which keeps its mode),
// or streamed into standard output ("-"), a FIFO or a device. OUT is never one of the data files
// the build reads, and never a folder.
#pragma once

#include <string>
#include <vector>

namespace cli {

class WavOutput {
 public:
  WavOutput() = default;
  ~WavOutput();
  WavOutput(const WavOutput&) = delete;
  WavOutput& operator=(const WavOutput&) = delete;

  // Why OUT cannot take the WAV (empty when it can); strDataFiles are the files the build reads.
  static std::string Refusal(const std::string& strOut,
                             const std::vector<std::string>& strDataFiles);

  // Makes the private folder the WAV is built in; false with the reason when it cannot.
  bool Prepare(const std::string& strOut, std::string& strError);
  // The file the builder writes.
  const std::string& BuildPath() const { return strBuildPath_; }
  // Puts the built WAV in place; false with the reason when it cannot.
  bool Deliver(std::string& strError);

 private:
  std::string strOut_;
  std::string strTarget_;  // the regular file to replace, links resolved; empty when streaming
  std::string strFolder_;  // the private temporary folder
  std::string strBuildPath_;
};

}  // namespace cli
