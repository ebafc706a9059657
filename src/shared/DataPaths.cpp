/*
 * Decides whether the program folder holds an installed or a working copy, reads the user's cache
 * and data places from the environment or the password database, and fills the global path strings
 * once. InitializeDataPaths is the entry point: it classifies the folder, settles the cache folder
 * through PrivateFolder and prepares the user's melodies folder for an installed copy, and then
 * calls BuildDataPaths. IsInInstalledFolder reads gstrInstalledFolder, so it gives a real answer
 * only after the paths are built.
 */
#include "shared/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "shared/PrivateFolder.h"
#include "shared/UiLanguage.h"
#include "shared/UserMelodies.h"

std::string gstrKeysFolder;
std::string gstrUiLanguage;
std::string gstrTonesFile;
std::string gstrMelodyWav;
std::string gstrMelodyDat;
std::string gstrHelpFile;
std::string gstrTempMCF;
std::string gstrMelodiesFolder;
std::string gstrInstalledFolder;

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

void BuildDataPaths(const std::string& strProgramFolder, ProgramCopy copy, const UserPlaces& places,
                    const std::string& strLanguage) {
  const bool blnInstalled = copy == ProgramCopy::Installed;
  // Example: an installed copy in /usr/share/tonvale with the cache /home/u/.cache/tonvale writes
  // melody.wav to /home/u/.cache/tonvale/melody.wav, while tones.dat is still read from
  // /usr/share/tonvale.
  const std::string& writable = blnInstalled ? places.strCacheFolder : strProgramFolder;
  gstrUiLanguage = strLanguage;
  // With language "de" this is <folder>/keys/de/, and with no language it is <folder>/keys/; both
  // end in "/".
  gstrKeysFolder = strProgramFolder + "/keys/" + (strLanguage.empty() ? "" : strLanguage + "/");
  gstrTonesFile = strProgramFolder + "/tones.dat";
  gstrMelodyWav = writable + "/melody.wav";
  gstrMelodyDat = strProgramFolder + "/melody.dat";
  gstrHelpFile = strProgramFolder + "/help.htm";
  if (!strLanguage.empty()) {
    std::error_code error;
    const std::string translated = strProgramFolder + "/help-" + strLanguage + ".htm";
    // An error from is_regular_file counts as "not there", so any failure keeps the English help
    // page.
    if (fs::is_regular_file(translated, error)) gstrHelpFile = translated;
  }
  gstrTempMCF = writable + "/gstrTempMCF.tmp";
  gstrMelodiesFolder = blnInstalled ? places.strMelodiesFolder : strProgramFolder + "/melodies";
  // Left empty for a working copy, which makes IsInInstalledFolder answer false.
  gstrInstalledFolder = blnInstalled ? strProgramFolder : std::string();
}

ProgramCopy ProgramCopyIn(const std::string& strProgramFolder) {
  std::error_code error;
  // If the marker check fails it counts as no marker, so the write probe decides.
  const bool installed = fs::exists(fs::path(strProgramFolder) / kInstalledMarker, error) ||
                         !IsFolderWritable(strProgramFolder);
  return installed ? ProgramCopy::Installed : ProgramCopy::Working;
}

void InitializeDataPaths(const std::string& strProgramFolder) {
  const ProgramCopy copy = ProgramCopyIn(strProgramFolder);
  UserPlaces used = UserPlacesFromEnvironment();
  if (copy == ProgramCopy::Installed) {
    // Only a folder of the user's own, else a fresh private one.
    used.strCacheFolder = PrivateFolder(used.strCacheFolder);
    const std::string examples = strProgramFolder + "/melodies";
    std::error_code error;
    // The examples go to the user's data folder first. If that folder is unknown, or is still not
    // a directory afterwards, the collections fall back to a folder under the cache folder.
    if (!used.strMelodiesFolder.empty()) PrepareUserMelodies(examples, used.strMelodiesFolder);
    // With no home folder to hold them (or one that cannot), the collections go beside the
    // preview, into the private folder.
    if (used.strMelodiesFolder.empty() || !fs::is_directory(used.strMelodiesFolder, error)) {
      used.strMelodiesFolder = used.strCacheFolder + "/melodies";
      PrepareUserMelodies(examples, used.strMelodiesFolder);
    }
  }
  BuildDataPaths(strProgramFolder, copy, used, UiLanguageFromEnvironment());
}

bool IsFolderWritable(const std::string& strFolder) {
  std::error_code error;
  if (!fs::is_directory(strFolder, error)) return false;
  std::random_device random;
  // The random suffix keeps the probe from clashing with an existing file or with another run
  // probing at the same moment.
  const fs::path probe = fs::path(strFolder) / (".tonvale-probe-" + std::to_string(random()));
  bool created = false;
  {
    std::ofstream file(probe, std::ios::binary | std::ios::trunc);
    created = file.is_open();
  }
  // A failed removal is ignored; the answer depends only on whether the file could be created.
  if (created) fs::remove(probe, error);
  return created;
}

UserPlaces UserPlacesFromEnvironment() {
  const std::string home = HomeFolder();
  std::string cache = Environment("XDG_CACHE_HOME");
  // A relative XDG value is ignored, just like a missing one.
  if (!IsAbsolute(cache)) cache = home.empty() ? std::string() : home + "/.cache";
  std::string data = Environment("XDG_DATA_HOME");
  if (!IsAbsolute(data)) data = home.empty() ? std::string() : home + "/.local/share";
  // With no home folder and no absolute XDG variables, both places come back empty.
  return {cache.empty() ? std::string() : cache + "/tonvale",
          data.empty() ? std::string() : data + "/tonvale/melodies"};
}

bool IsInInstalledFolder(const std::string& strPath) {
  if (gstrInstalledFolder.empty() || strPath.empty()) return false;
  std::error_code error;
  // weakly_canonical resolves links in the part of each path that exists, so a link that leads
  // into the installed folder is caught.
  const fs::path folder = fs::weakly_canonical(gstrInstalledFolder, error);
  if (error) return false;
  // A file that does not exist yet is judged by the real place of its folder.
  const fs::path path = fs::weakly_canonical(fs::absolute(strPath, error), error);
  if (error) return false;
  const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // This compares path components, not characters: /opt/tv is a prefix of /opt/tv/a.mcf but not of
  // /opt/tvx/a.mcf, which a plain string prefix would match.
  return end == folder.end();
}
