// The reader of the skin file: the skin painted once, when the program is built, into one file
// of finished pictures ("skin.dat" beside the program; SkinFileWriter.h writes it). A start maps
// the file and shows its pictures as they lie there: nothing is painted, converted or copied, and
// the pages are shared with every other copy of the program. Without a usable file the skin is
// painted as each picture is first needed. The file's layout is in SkinFileFormat.h.
#pragma once

#include <QImage>
#include <QString>

namespace SkinFile {

inline constexpr char kFileName[] = "skin.dat";

// Maps a file written by SkinFile::Write and lets the skin take its pictures from it. A file that
// cannot be read, is damaged, was written on a machine of the other byte order or does not hold
// exactly the pictures of this skin at their sizes is refused with the reason in strError; the
// skin is then painted. Whatever file was in use before is let go either way.
bool Use(const QString& strPath, QString& strError);

// The picture named strName (a name of the skin's catalogue) in a state, from the file in use;
// a null image when no file is in use.
QImage Find(const QString& strName, int intState);

// The see-through twin of a picture given by Find (the very pixels, not a copy of them); a null
// image for any other picture.
QImage SeeThrough(const QImage& picture);

}  // namespace SkinFile
