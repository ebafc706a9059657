/*
 * Fills the global path strings once at start-up and chooses where the program writes by probing
 * whether its own folder can be written. InitializeDataPaths runs the probe and reads the user's
 * cache and documents places from the environment. It settles the cache folder through
 * PrivateFolder only when the program folder is read-only, and then hands everything to
 * BuildDataPaths.
 */
#include "shared/Data_Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "shared/Private_Folder.h"
#include "shared/Ui_Language.h"

std::string gstrKeysFolder;
std::string gstrUiLanguage;
std::string gstrTonesFile;
std::string gstrMelodyWav;
std::string gstrMelodyDat;
std::string gstrHelpFile;
std::string gstrTempMCF;
std::string gstrMelodiesFolder;

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

// $HOME when it is absolute, otherwise the home folder the system records for the user: a
// missing or relative HOME must not send the user's files into a folder that others share.
// Empty when there is none.
std::string HomeFolder() {
  const std::string home = Environment("HOME");
  if (IsAbsolute(home)) return home;
  const passwd* entry = ::getpwuid(::geteuid());
  if (entry && entry->pw_dir && IsAbsolute(entry->pw_dir)) return entry->pw_dir;
  return {};
}

}  // namespace

void BuildDataPaths(const std::string& strProgramFolder, bool blnProgramFolderWritable,
                    const UserPlaces& places, const std::string& strLanguage) {
  // Example: a read-only /usr/share/tonvale with the cache /home/u/.cache/tonvale puts melody.wav
  // and the temporary file in the cache, while tones.dat and melody.dat are still read from
  // /usr/share/tonvale.
  const std::string& writable = blnProgramFolderWritable ? strProgramFolder : places.strCacheFolder;
  gstrUiLanguage = strLanguage;
  gstrKeysFolder = strProgramFolder + "/keys/" + (strLanguage.empty() ? "" : strLanguage + "/");
  gstrTonesFile = strProgramFolder + "/tones.dat";
  gstrMelodyWav = writable + "/melody.wav";
  gstrMelodyDat = strProgramFolder + "/melody.dat";
  gstrHelpFile = strProgramFolder + "/help.htm";
  if (!strLanguage.empty()) {
    std::error_code error;
    const std::string translated = strProgramFolder + "/help-" + strLanguage + ".htm";
    if (fs::is_regular_file(translated, error)) gstrHelpFile = translated;
  }
  gstrTempMCF = writable + "/gstrTempMCF.tmp";
  // A writable program folder keeps its own melodies folder. Otherwise the dialogs start in the
  // documents place, which falls back to the home or temporary folder.
  gstrMelodiesFolder =
      blnProgramFolderWritable ? strProgramFolder + "/melodies" : places.strDocumentsFolder;
}

void InitializeDataPaths(const std::string& strProgramFolder) {
  // The user's places are read in either case but are used only when this probe fails.
  const bool writable = IsFolderWritable(strProgramFolder);
  const UserPlaces places = UserPlacesFromEnvironment();
  UserPlaces used = places;
  // Only a folder of the user's own, else a fresh private one.
  if (!writable) used.strCacheFolder = PrivateFolder(places.strCacheFolder);
  BuildDataPaths(strProgramFolder, writable, used, UiLanguageFromEnvironment());
}

bool IsFolderWritable(const std::string& strFolder) {
  std::error_code error;
  if (!fs::is_directory(strFolder, error)) return false;
  std::random_device random;
  // A random suffix keeps the probe name from clashing with a file already there or with a
  // concurrent probe.
  const fs::path probe = fs::path(strFolder) / (".tonvale-probe-" + std::to_string(random()));
  bool created = false;
  {
    std::ofstream file(probe, std::ios::binary | std::ios::trunc);
    created = file.is_open();
  }
  if (created) fs::remove(probe, error);
  return created;
}

UserPlaces UserPlacesFromEnvironment() {
  std::string home = HomeFolder();
  std::string cache = Environment("XDG_CACHE_HOME");
  // With no home folder at all there is no cache place; InitializeDataPaths makes a private one.
  if (!IsAbsolute(cache)) cache = home.empty() ? std::string() : home + "/.cache";
  // The temporary folder stands in for home only when building the documents place; the cache was
  // settled above and stays empty. If temp_directory_path fails, "/tmp" is used.
  if (home.empty()) {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    home = error ? std::string("/tmp") : temp.string();
  }
  std::string documents = Environment("XDG_DOCUMENTS_DIR");
  if (!IsAbsolute(documents)) {
    std::error_code error;
    documents = home + "/Documents";
    // Example: with HOME=/home/u and no /home/u/Documents, the dialogs start in /home/u.
    if (!fs::is_directory(documents, error)) documents = home;
  }
  // Only the cache gets the "/tonvale" suffix; the documents place is used as found.
  return {cache.empty() ? std::string() : cache + "/tonvale", documents};
}
