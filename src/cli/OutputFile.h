// Where a tonvale-cli command puts a file it writes (a WAV, a MIDI file, a ringing tone, an
// RTTTL text). The file is built unnamed in OUT's own folder and only a complete one takes OUT's
// place: synced, given the old file's mode, and renamed over OUT, so that a failure or a kill at
// any instant leaves the old OUT whole and nothing beside it (a kill in the instant between
// naming the file and renaming it leaves a hidden file that the next write of OUT clears). "-"
// streams the file into standard output. OUT is never a symbolic link (it could send the file
// over someone else's), a folder, a FIFO, a device, nor one of the files the command reads.
#pragma once

#include <string>
#include <vector>

#include "preview/PendingFile.h"

namespace cli {

class OutputFile {
 public:
  // Why OUT may not take the file, as a message naming it (empty when it may); strReadFiles are
  // the files the command reads (the same file under any name is refused).
  static std::string Refusal(const std::string& strOut,
                             const std::vector<std::string>& strReadFiles);

  // 0 when the user may write the existing file strOut (or there is none), else why not (an
  // error number): the system's answer, and for root a file that nobody may write is refused.
  static int WriteRefusal(const std::string& strOut);

  // Starts the file for OUT; false with the reason (a file system failure) when it cannot.
  bool Prepare(const std::string& strOut, std::string& strError);
  // The file being built, open for reading and writing; -1 before Prepare.
  int Descriptor() const { return file_.Descriptor(); }
  // Writes bytes as the whole file; false with the reason when it cannot.
  bool Build(const std::string& bytes, std::string& strError);
  // Puts the built file in place; false with the reason when it cannot.
  bool Deliver(std::string& strError);

 private:
  std::string strOut_;
  PendingFile file_;
};

}  // namespace cli
