#pragma once

#include <string>

// The form of a path that the wave-audio open command takes as one word: the path, as given, in
// double quotes (a quote or backslash inside escaped with a backslash), when something exists
// there; an empty text when nothing does, so that the open command names no file and fails.
std::string GetShortPath(const std::string& strPath);
