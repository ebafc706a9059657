// Why a file operation failed, in the words of the program's messages. One table takes the
// system's error numbers to short causes ("the disk is full"), so that every message says the
// same thing the same way, and the manual page can list them.
#pragma once

#include <string>

struct FileErrorCause {
  int errorNumber;
  const char* strCause;
};

// The causes that have words of their own (in English, marked for the translations); any other
// error is told in the system's words.
extern const FileErrorCause kFileErrorCauses[];
extern const std::size_t kFileErrorCauseCount;

// The cause of errorNumber in the user's language, starting with a small letter ("no
// permission").
std::string FileErrorText(int errorNumber);
