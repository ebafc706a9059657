// Where the program finds its data files and writes its own files. Built once at start-up from
// the program folder and never changed afterwards.
//
// The program reads its data beside itself. Where it writes depends on the kind of copy:
// - a working copy (the build folder, a copy unpacked by hand into a folder of the user's) writes
//   beside itself as well, and its dialogs start in its own melodies folder;
// - an installed copy never writes into its folder, whoever runs it, root included: the preview
//   and the temporary file go to the user's cache folder, and the dialogs start in the user's own
//   melodies folder, which receives copies of the example collections on first use. A copy is
//   installed when its folder holds the file kInstalledMarker (laid there by the install rules)
//   or when its folder cannot be written.
#pragma once

#include <string>

extern std::string gstrKeysFolder;      // voice clips, one WAV per key name; ends in "/"
extern std::string gstrUiLanguage;      // the user's language (UiLanguage.h); empty for English
extern std::string gstrTonesFile;       // tone bank of the preview builder
extern std::string gstrMelodyWav;       // preview built and played
extern std::string gstrMelodyDat;       // template copied to the preview before each build
extern std::string gstrHelpFile;        // help page
extern std::string gstrTempMCF;         // temporary file while a collection is rewritten
extern std::string gstrMelodiesFolder;  // where the collection dialogs start
// The folder of an installed copy, which the program never writes; empty for a working copy.
extern std::string gstrInstalledFolder;

// The file that marks a program folder as installed.
inline constexpr const char* kInstalledMarker = "installed";

// The kind of copy the program folder holds (see above).
enum class ProgramCopy { Working, Installed };

// The user's own places, used by an installed copy.
struct UserPlaces {
  std::string strCacheFolder;     // gets melody.wav and the temporary collection file
  std::string strMelodiesFolder;  // the user's collections; the dialogs start there
};

// Builds the seven paths by joining strProgramFolder (no trailing "/" unless it is the root)
// and each file's name. For an installed copy the preview and the temporary file go to
// places.strCacheFolder instead, the dialogs start in places.strMelodiesFolder, and
// gstrInstalledFolder names the program folder. In a language other than English (strLanguage,
// a name of kUiLanguages) the voice clips are those of keys/<language>/ and the help page is
// help-<language>.htm when the program folder holds it.
void BuildDataPaths(const std::string& strProgramFolder, ProgramCopy copy, const UserPlaces& places,
                    const std::string& strLanguage = {});

// The kind of copy in the program folder: installed when it holds kInstalledMarker or cannot
// be written.
ProgramCopy ProgramCopyIn(const std::string& strProgramFolder);

// The decision, the places and the language taken from this system, then BuildDataPaths. For an
// installed copy the cache folder is created, and the user's melodies folder is made on first
// use with copies of the examples from the program's melodies folder (UserMelodies.h).
void InitializeDataPaths(const std::string& strProgramFolder);

// True when a file can be created in strFolder (tried with a short-lived probe file).
bool IsFolderWritable(const std::string& strFolder);

// The user's places from the environment: $XDG_CACHE_HOME (when absolute) or $HOME/.cache,
// followed by "/tonvale"; $XDG_DATA_HOME (when absolute) or $HOME/.local/share, followed by
// "/tonvale/melodies". A place is empty when there is no home folder to put it in.
UserPlaces UserPlacesFromEnvironment();

// True when strPath (a file that need not exist yet) lies in the installed copy's folder, links
// followed; always false for a working copy.
bool IsInInstalledFolder(const std::string& strPath);
