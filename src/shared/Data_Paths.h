// Where the program finds its data files and writes its own files. Built once at start-up from
// the program folder and never changed afterwards.
#pragma once

#include <string>

extern std::string gstrKeysFolder;      // voice clips, one WAV per key name; ends in "/"
extern std::string gstrUiLanguage;      // the user's language (Ui_Language.h); empty for English
extern std::string gstrTonesFile;       // tone bank of the preview builder
extern std::string gstrMelodyWav;       // preview built and played
extern std::string gstrMelodyDat;       // template copied to the preview before each build
extern std::string gstrHelpFile;        // help page
extern std::string gstrTempMCF;         // temporary file while a collection is rewritten
extern std::string gstrMelodiesFolder;  // where the collection dialogs start

// The user's own places, used when the program folder cannot be written.
struct UserPlaces {
  std::string strCacheFolder;      // gets melody.wav and the temporary collection file
  std::string strDocumentsFolder;  // where the collection dialogs start
};

// Builds the seven paths by joining strProgramFolder (no trailing "/" unless it is the root)
// and each file's name. When the program folder is not writable (an installed copy), the
// preview and the temporary file go to places.strCacheFolder instead, and the dialogs start in
// places.strDocumentsFolder. In a language other than English (strLanguage, a name of
// kUiLanguages) the voice clips are those of keys/<language>/ and the help page is
// help-<language>.htm when the program folder holds it.
void BuildDataPaths(const std::string& strProgramFolder, bool blnProgramFolderWritable,
                    const UserPlaces& places, const std::string& strLanguage = {});

// The decision, the places and the language taken from this system, then BuildDataPaths. The
// cache folder ($XDG_CACHE_HOME or ~/.cache, then "tonvale") is created when it is chosen.
void InitializeDataPaths(const std::string& strProgramFolder);

// True when a file can be created in strFolder (tried with a short-lived probe file).
bool IsFolderWritable(const std::string& strFolder);

// The user's cache and documents places from the environment: $XDG_CACHE_HOME (when absolute)
// or $HOME/.cache, followed by "/tonvale"; $XDG_DOCUMENTS_DIR (when absolute) or $HOME/Documents,
// or $HOME itself when that folder does not exist.
UserPlaces UserPlacesFromEnvironment();
