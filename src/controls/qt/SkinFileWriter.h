// The writer of the skin file, used only where the program is built (data/skinbake.cpp): paints
// every picture of the skin through its catalogue and lays them out as SkinFileFormat.h says, for
// SkinFile::Use to map at each start.
#pragma once

#include <QString>

namespace SkinFile {

// Writes every picture of the skin in each state it has to strPath, through a temporary file
// renamed over it, so that no reader ever sees half a file. False with the reason in strError.
bool Write(const QString& strPath, QString& strError);

}  // namespace SkinFile
