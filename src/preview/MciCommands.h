// The media command layer: every sound of the program is driven by command strings sent to the
// wave-audio device under an alias the caller chooses. Replies are learned, errors never reported;
// only the pause tells whether the device took it, so that a player learns that its file did not
// open.
#pragma once

#include <string>

class IMciCommandTarget;

// Length of the reply buffer; SendMciCommand answers exactly this many characters.
inline constexpr size_t kMciReplyLength = 255;

// The command text of the current or last call.
extern std::string strMciCommand;
// The reply of the last call: the reply text followed by NUL characters, 255 in all.
extern std::string strMciReturn;

// Where commands go; nullptr (the default) means the program's own wave-audio device.
// Tests put a recorder in between.
extern IMciCommandTarget* gMciCommandTarget;

// Sends strMciCommand and returns the reply, padded with NULs to 255 characters.
std::string SendMciCommand();

void MciOpen(const std::string& strFilePath, const std::string& strAlias);
void MciClose(const std::string& strAlias);
void MciPlay(const std::string& strAlias);
// True when the device took the pause (an empty reply); false when none is open under strAlias.
bool MciPause(const std::string& strAlias);
// Sends "stop", then seeks to the start.
void MciStop(const std::string& strAlias);
void MciSeekToStart(const std::string& strAlias);
std::string MciStatusMode(const std::string& strAlias);
