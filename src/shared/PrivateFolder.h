// Folders only the user can change. A folder another user made, or may write in, lets that user
// plant links there that turn the program's writes against the user's own files.
#pragma once

#include <string>

// Makes strFolder (absolute) and every missing folder above it, each closed to other users
// (0700), as the XDG rules ask of the folders they name; folders that exist are left as they
// are. True when strFolder was made by this call; false when it existed already or could not be
// made (errno tells which: EEXIST for one that existed).
bool MakeFolderWithParents(const std::string& strFolder);

// True for a real folder (not a link) owned by the user that nobody else may write in.
bool IsPrivateFolder(const std::string& strFolder);

// strFolder when it is, or can be made, the user's own private folder (created with its parents
// when missing; a folder of the user's that others may write in is closed to them); otherwise the
// user's own "tonvale-cache-UID" in the temporary folder, or, when another user holds that name,
// the user's own "tonvale-UID-XXXXXX" there, made once and found again on every start.
// strFolder itself when not even that can be made, so that writing there fails visibly.
std::string PrivateFolder(const std::string& strFolder);
