#include "preview/MciCommands.h"

#include "preview/MciInterpreter.h"
#include "preview/ShortPath.h"

std::string strMciCommand;
std::string strMciReturn(kMciReplyLength, '\0');
IMciCommandTarget* gMciCommandTarget = nullptr;

std::string SendMciCommand() {
  IMciCommandTarget& target = gMciCommandTarget ? *gMciCommandTarget : DefaultMciInterpreter();
  // Commands and paths stay UTF-8: the device is our own and reads the same text, so a file
  // name outside Latin-1 still opens.
  std::string reply = target.Execute(strMciCommand);
  // Like a fixed reply buffer: at most 254 characters of text and a terminating NUL.
  if (reply.size() > kMciReplyLength - 1) reply.resize(kMciReplyLength - 1);
  reply.resize(kMciReplyLength, '\0');
  strMciReturn = reply;
  return strMciReturn;
}

namespace {

std::string Send(std::string command) {
  strMciCommand = std::move(command);
  return SendMciCommand();
}

}  // namespace

void MciOpen(const std::string& strFilePath, const std::string& strAlias) {
  Send("open " + GetShortPath(strFilePath) + " type waveaudio alias " + strAlias);
}

void MciClose(const std::string& strAlias) {
  Send("close " + strAlias);
}

void MciPlay(const std::string& strAlias) {
  Send("play " + strAlias);
}

bool MciPause(const std::string& strAlias) {
  return Send("pause " + strAlias).front() == '\0';
}

void MciStop(const std::string& strAlias) {
  Send("stop " + strAlias);
  MciSeekToStart(strAlias);
}

void MciSeekToStart(const std::string& strAlias) {
  Send("seek " + strAlias + " to start");
}

std::string MciStatusMode(const std::string& strAlias) {
  return Send("status " + strAlias + " mode");
}
