/*
 * Works out where the program reads and writes its data files, and stores the paths in the gstr
 * globals. InitializeDataPaths checks whether the program folder can be written and reads the
 * user's folders from the environment. It creates the cache folder when that folder will be
 * needed, then hands everything to BuildDataPaths. The globals stay empty until then.
 */
#include "shell/Data_Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

std::string gstrKeysFolder;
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
  // Only a leading slash counts, so an empty or relative variable is ignored.
  return !path.empty() && path.front() == '/';
}

// $HOME, or the system's temporary folder for a user without one.
std::string HomeFolder() {
  const std::string home = Environment("HOME");
  if (IsAbsolute(home)) return home;
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  return error ? std::string("/tmp") : temp.string();
}

}  // namespace

void BuildDataPaths(const std::string& strProgramFolder, bool blnProgramFolderWritable,
                    const UserPlaces& places) {
  // Read-only data always comes from the program folder, while the preview wave and the temporary
  // collection go to writable. Example: with /opt/t not writable and the cache at
  // /home/u/.cache/tonvale, gstrMelodyWav is /home/u/.cache/tonvale/melody.wav.
  const std::string& writable = blnProgramFolderWritable ? strProgramFolder : places.strCacheFolder;
  gstrKeysFolder = strProgramFolder + "/keys/";
  gstrTonesFile = strProgramFolder + "/tones.dat";
  gstrMelodyWav = writable + "/melody.wav";
  gstrMelodyDat = strProgramFolder + "/melody.dat";
  gstrHelpFile = strProgramFolder + "/help.htm";
  gstrTempMCF = writable + "/gstrTempMCF.tmp";
  gstrMelodiesFolder =
      blnProgramFolderWritable ? strProgramFolder + "/melodies" : places.strDocumentsFolder;
}

void InitializeDataPaths(const std::string& strProgramFolder) {
  const bool writable = IsFolderWritable(strProgramFolder);
  const UserPlaces places = UserPlacesFromEnvironment();
  if (!writable) {
    std::error_code error;
    fs::create_directories(places.strCacheFolder, error);  // a failure shows when it is used
  }
  BuildDataPaths(strProgramFolder, writable, places);
}

bool IsFolderWritable(const std::string& strFolder) {
  std::error_code error;
  if (!fs::is_directory(strFolder, error)) return false;
  std::random_device random;
  // A random suffix makes it unlikely that the probe name matches an existing file. The file is
  // closed at the end of the block, before it is removed.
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
  const std::string home = HomeFolder();
  std::string cache = Environment("XDG_CACHE_HOME");
  if (!IsAbsolute(cache)) cache = home + "/.cache";
  std::string documents = Environment("XDG_DOCUMENTS_DIR");
  if (!IsAbsolute(documents)) {
    std::error_code error;
    documents = home + "/Documents";
    // When there is no Documents folder, the home folder itself is used.
    if (!fs::is_directory(documents, error)) documents = home;
  }
  // The tonvale subfolder is added to the cache folder only, never to the documents folder.
  return {cache + "/tonvale", documents};
}
