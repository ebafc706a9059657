/*
 * Execute splits the command text, handles "open" and "close" itself, and sends the other verbs to
 * the device found under the second word. Devices live in a map keyed by the lower-cased alias, so
 * "Tune" and "TUNE" name one device. Erasing an entry destroys its device. Each reply is a text:
 * empty on success, a status value, or an error text. The checks come before any change, so a
 * failing command leaves the devices as they were.
 */
#include "preview/MciInterpreter.h"

#include "preview/ClockWaveDevice.h"
#include "preview/MciCommandParser.h"

namespace {

using Words = std::vector<std::string>;

// Stopped is also the answer for any value outside the three listed.
const char* ModeText(WaveMode mode) {
  switch (mode) {
    case WaveMode::Playing:
      return mci_reply::kPlaying;
    case WaveMode::Paused:
      return mci_reply::kPaused;
    case WaveMode::Stopped:
      break;
  }
  return mci_reply::kStopped;
}

// Integer division truncates: 1,999 µs gives "1".
std::string Milliseconds(int64_t us) {
  return std::to_string(us / 1000);
}

}  // namespace

MciInterpreter::MciInterpreter(IWaveDeviceFactory* factory) : factory_(factory) {}

MciInterpreter::~MciInterpreter() = default;

void MciInterpreter::SetFactory(IWaveDeviceFactory* factory) {
  factory_ = factory;
}

void MciInterpreter::CloseAll() {
  devices_.clear();
}

IWaveDevice* MciInterpreter::Find(const std::string& alias) {
  auto it = devices_.find(MciLowerCase(alias));
  return it == devices_.end() ? nullptr : it->second.get();
}

std::string MciInterpreter::Execute(const std::string& strCommand) {
  MciCommandWords split = SplitMciCommand(strCommand);
  if (!split.ok) return split.error;
  const Words& words = split.words;
  // An empty or all-blank command is an unknown command.
  if (words.empty()) return mci_reply::kUnknownCommand;
  const std::string verb = MciLowerCase(words[0]);
  if (verb == "open") return Open(words);
  if (verb == "close") return Close(words);
  if (verb != "play" && verb != "pause" && verb != "resume" && verb != "stop" && verb != "seek" &&
      verb != "status") {
    return mci_reply::kUnknownCommand;
  }
  // Every transport verb needs an alias before the lookup, so a bare "play" gets kBadArguments,
  // not kNotOpen.
  if (words.size() < 2) return mci_reply::kBadArguments;
  IWaveDevice* device = Find(words[1]);
  if (!device) return mci_reply::kNotOpen;
  return Transport(verb, *device, words);
}

// open <file> [type waveaudio] [alias <name>]; without an alias the file name is the alias.
std::string MciInterpreter::Open(const Words& words) {
  if (words.size() < 2) return mci_reply::kMissingFile;
  const std::string& path = words[1];
  // A command that names no file reads "type" where the file would be.
  if (path.empty() || MciLowerCase(path) == "type" || MciLowerCase(path) == "alias") {
    return mci_reply::kMissingFile;
  }
  std::string alias = path;
  // Options are read in pairs from word 2. An odd word left over, as in "open a.wav alias", is a
  // bad argument, and a later alias overrides an earlier one.
  for (size_t i = 2; i < words.size(); i += 2) {
    if (i + 1 >= words.size()) return mci_reply::kBadArguments;
    const std::string key = MciLowerCase(words[i]);
    if (key == "type") {
      if (MciLowerCase(words[i + 1]) != "waveaudio") return mci_reply::kBadType;
    } else if (key == "alias") {
      alias = words[i + 1];
    } else {
      return mci_reply::kBadArguments;
    }
  }
  // An empty alias can only come from a quoted "" after "alias".
  if (alias.empty()) return mci_reply::kBadArguments;
  // The alias is checked before the file is read, so a duplicate fails without reading the file.
  if (Find(alias)) return mci_reply::kAliasInUse;
  WaveReadResult read = ReadWaveFile(path);
  if (!read.ok) return read.error;
  std::unique_ptr<IWaveDevice> device;
  // SetFactory affects only devices opened later; without a factory, each device is a silent one
  // paced by the clock.
  if (factory_) {
    device = factory_->Create(std::move(read.sound));
  } else {
    device = ClockWaveDeviceFactory().Create(std::move(read.sound));
  }
  if (!device) return "The device cannot be opened.";
  devices_[MciLowerCase(alias)] = std::move(device);
  return "";
}

// close <alias> | close all
std::string MciInterpreter::Close(const Words& words) {
  // Because "all" closes every device, a device whose alias is "all" cannot be closed on its own.
  if (words.size() != 2) return mci_reply::kBadArguments;
  if (MciLowerCase(words[1]) == "all") {
    CloseAll();
    return "";
  }
  auto it = devices_.find(MciLowerCase(words[1]));
  if (it == devices_.end()) return mci_reply::kNotOpen;
  devices_.erase(it);
  return "";
}

std::string MciInterpreter::Transport(const std::string& verb, IWaveDevice& device,
                                      const Words& words) {
  if (verb == "seek") {
    // Only the forms "seek <alias> to start" and "seek <alias> to end" are accepted.
    if (words.size() != 4 || MciLowerCase(words[2]) != "to") return mci_reply::kBadArguments;
    const std::string where = MciLowerCase(words[3]);
    if (where == "start") {
      device.SeekToStart();
    } else if (where == "end") {
      device.SeekToEnd();
    } else {
      return mci_reply::kBadArguments;
    }
    return "";
  }
  if (verb == "status") {
    if (words.size() != 3) return mci_reply::kBadArguments;
    const std::string item = MciLowerCase(words[2]);
    if (item == "mode") return ModeText(device.Mode());
    if (item == "length") return Milliseconds(device.LengthUs());
    if (item == "position") return Milliseconds(device.PositionUs());
    return mci_reply::kBadArguments;
  }
  // play, pause, resume and stop take no words after the alias.
  if (words.size() != 2) return mci_reply::kBadArguments;
  if (verb == "play") {
    device.Play();
  } else if (verb == "pause") {
    device.Pause();
  } else if (verb == "resume") {
    // Resume continues only a paused device; a stopped one stays stopped, whereas play would start
    // it.
    if (device.Mode() == WaveMode::Paused) device.Play();
  } else {
    // The only verb left here is "stop".
    device.Stop();
  }
  return "";
}

MciInterpreter& DefaultMciInterpreter() {
  // Built on the first call with no factory, so its devices stay silent until SetFactory is
  // called.
  static MciInterpreter interpreter;
  return interpreter;
}
