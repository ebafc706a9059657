// Opening the sound files the program reads (the tone bank, the template, the voice clips)
// without ever waiting on them: a FIFO or a device put where such a file belongs would stop the
// program inside open(). Only a regular file is opened; anything else is refused untouched.
#pragma once

#include <string>

// A close-on-exec descriptor of the regular file at strPath, open for reading; -1 when there is
// none, it cannot be opened, or the path names something other than a regular file (errno is
// then EINVAL).
int OpenRegularFileToRead(const std::string& strPath);
