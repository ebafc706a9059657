// Stands between the media command layer and the wave-audio device and keeps every command and
// reply, so tests can check what was sent and in which order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "preview/MciCommands.h"
#include "preview/MciInterpreter.h"

class MciRecorder : public IMciCommandTarget {
 public:
  explicit MciRecorder(IMciCommandTarget& device) : device_(device) {
    previous_ = gMciCommandTarget;
    gMciCommandTarget = this;
  }
  ~MciRecorder() override { gMciCommandTarget = previous_; }
  MciRecorder(const MciRecorder&) = delete;
  MciRecorder& operator=(const MciRecorder&) = delete;

  std::string Execute(const std::string& strCommand) override {
    std::string reply = device_.Execute(strCommand);
    log.emplace_back(strCommand, reply);
    return reply;
  }

  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const auto& entry : log) out.push_back(entry.first);
    return out;
  }

  std::vector<std::pair<std::string, std::string>> log;  // command, reply

 private:
  IMciCommandTarget& device_;
  IMciCommandTarget* previous_;
};
