// The skin painted once, when the program is built, into one file of finished pictures
// ("skin.dat" beside the program). A start maps the file and shows its pictures as they lie
// there: nothing is painted, converted or copied, and the pages are shared with every other copy
// of the program. Without a usable file the skin is painted as each picture is first needed.
//
// The file: a header (the format's mark, the writer's byte order, the number of pictures), one
// entry per picture (name, state, width, height, where its pixels start, where the pixels of its
// see-through twin start), then the pixels, each picture on a 64-byte boundary, rows of 32-bit
// values without padding: 0xffRRGGBB for the picture, premultiplied 0xAARRGGBB for its twin (the
// mask colour see-through, as a control shows it).
#pragma once

#include <QImage>
#include <QString>

namespace SkinFile {

inline constexpr char kFileName[] = "skin.dat";

// Writes every picture of the skin in each state it has to strPath, through a temporary file
// renamed over it, so that no reader ever sees half a file. False with the reason in strError.
bool Write(const QString& strPath, QString& strError);

// Maps a file written by Write and lets the skin take its pictures from it. A file that cannot
// be read, is damaged, was written on a machine of the other byte order or does not hold exactly
// the pictures of this skin at their sizes is refused with the reason in strError; the skin is
// then painted. Whatever file was in use before is let go either way.
bool Use(const QString& strPath, QString& strError);

// The picture named strName (a name of the skin's catalogue) in a state, from the file in use;
// a null image when no file is in use.
QImage Find(const QString& strName, int intState);

// The see-through twin of a picture given by Find (the very pixels, not a copy of them); a null
// image for any other picture.
QImage SeeThrough(const QImage& picture);

}  // namespace SkinFile
