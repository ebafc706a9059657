#include "preview/qt/SoundModule.h"

#include <dlfcn.h>

#include <QCoreApplication>

namespace {

// Why the library at place gives no module; empty when it does (module is then set).
std::string Open(const std::string& place, ISoundModule*& module) {
  // Every symbol is resolved now, so a library that does not fit fails here and not at a
  // later call; its symbols stay its own.
  void* library = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = ::dlerror();
    return reason ? reason : place + ": cannot be loaded";
  }
  using Entry = ISoundModule* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(library, kSoundModuleEntry));
  module = entry ? entry() : nullptr;
  if (module) return {};
  // The library stays loaded: unloading a library that may have started threads is unsafe.
  return place + ": not a sound output of this version of Tonvale (no " + kSoundModuleEntry + ")";
}

}  // namespace

ISoundModule* SoundModuleLoader::Get() {
  if (tried_) return module_;
  tried_ = true;
  for (const std::string& place : places_) {
    const std::string reason = Open(place, module_);
    if (module_) {
      error_.clear();
      return module_;
    }
    // The first reason is the telling one: the place beside the program.
    if (error_.empty()) error_ = reason;
  }
  if (error_.empty()) error_ = "no place to load the sound output from";
  return nullptr;
}

SoundModuleLoader& ProgramSoundModule() {
  static SoundModuleLoader loader(
      {QCoreApplication::applicationDirPath().toStdString() + "/" + kSoundModuleFile,
       kSoundModuleFile});
  return loader;
}
