// The wave-audio command-string device: carries out "open", "close", "play", "pause", "resume",
// "stop", "seek", "status" on devices that callers open under aliases of their own choice, one
// device per alias. A failing command changes nothing and answers with an error text.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "preview/WaveDevice.h"

// Anything that carries out command strings and answers each with a reply text.
class IMciCommandTarget {
 public:
  virtual ~IMciCommandTarget() = default;
  virtual std::string Execute(const std::string& strCommand) = 0;
};

class MciInterpreter : public IMciCommandTarget {
 public:
  // Devices come from factory; without one they are silent devices paced by the clock.
  explicit MciInterpreter(IWaveDeviceFactory* factory = nullptr);
  ~MciInterpreter() override;

  std::string Execute(const std::string& strCommand) override;

  // The factory for devices opened from now on (nullptr: silent devices).
  void SetFactory(IWaveDeviceFactory* factory);
  void CloseAll();
  IWaveDeviceFactory* Factory() const { return factory_; }
  size_t OpenCount() const { return devices_.size(); }

 private:
  std::string Open(const std::vector<std::string>& words);
  std::string Close(const std::vector<std::string>& words);
  std::string Transport(const std::string& verb, IWaveDevice& device,
                        const std::vector<std::string>& words);
  IWaveDevice* Find(const std::string& alias);

  IWaveDeviceFactory* factory_;
  std::map<std::string, std::unique_ptr<IWaveDevice>> devices_;  // by lower-case alias
};

// Reply texts of the status and error answers.
namespace mci_reply {
inline constexpr const char* kPlaying = "playing";
inline constexpr const char* kPaused = "paused";
inline constexpr const char* kStopped = "stopped";
inline constexpr const char* kUnknownCommand = "Unknown command.";
inline constexpr const char* kNotOpen = "The device is not open.";
inline constexpr const char* kAliasInUse = "The alias is already in use.";
inline constexpr const char* kMissingFile = "No file was named.";
inline constexpr const char* kBadType = "Only the waveaudio device type is supported.";
inline constexpr const char* kBadArguments = "The command has missing or unknown words.";
}  // namespace mci_reply

// The device that the program's command layer speaks to.
MciInterpreter& DefaultMciInterpreter();
