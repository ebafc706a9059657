/*
 * Maps a skin file read-only, checks its header and table against the catalogue, and records where
 * each picture's pixels and see-through twin lie. Use must run first. Find then wraps the mapped
 * pixels in RGB32 images without copying them, and SeeThrough recognises such an image by the
 * address of its bits and hands back the twin. Both lookups share the InUse tables, which Use
 * clears at its start and fills only when the file passes Check.
 */
#include "controls/qt/SkinFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "controls/qt/SkinFileFormat.h"

namespace SkinFile {

using namespace Format;

namespace {

// Where a picture's pixels and its see-through twin lie in the mapping; each row of either is
// width * 4 bytes.
struct Picture {
  const uchar* pixels;
  const uchar* seeThrough;
  int width;
  int height;
};

// The pictures of the file in use, by "name/state", and the same by where their pixels lie. A
// file once mapped stays mapped for the life of the process: pictures handed out, and pixmaps
// made from them, show its pixels in place.
struct Pictures {
  QHash<QString, Picture> byName;
  QHash<const uchar*, Picture> byPixels;
};
Pictures& InUse() {
  static Pictures pictures;
  return pictures;
}

QString Key(const QString& strName, int intState) {
  return strName + QLatin1Char('/') + QString::number(intState);
}

// Checks a mapped file against the skin's catalogue and, when it fits, lists its pictures. The
// reason it does not fit otherwise.
QString Check(const uchar* data, size_t size, Pictures& pictures) {
  Header header;
  // The header is copied out rather than read in place, so its alignment in the mapping does not
  // matter.
  if (size < sizeof header) return QStringLiteral("it is too short");
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.mark, kMark, sizeof kMark) != 0)
    return QStringLiteral("it is not a skin file");
  // A file of the other byte order is told apart from a damaged header, which gives a clearer
  // reason.
  if (header.byteOrder == kOtherByteOrder)
    return QStringLiteral("it was written on a machine of the other byte order");
  if (header.byteOrder != kByteOrder) return QStringLiteral("its header is damaged");
  const std::vector<Wanted> wanted = AllPictures();
  if (header.count != wanted.size())
    return QStringLiteral("it holds %1 pictures where the skin has %2")
        .arg(header.count)
        .arg(wanted.size());
  // count is widened to size_t before the multiply, and the whole table must lie within the file.
  const size_t tableEnd = sizeof header + size_t{header.count} * sizeof(Entry);
  if (tableEnd > size) return QStringLiteral("it is too short");
  for (size_t i = 0; i < header.count; ++i) {
    Entry entry;
    std::memcpy(&entry, data + sizeof header + i * sizeof entry, sizeof entry);
    // The name must end within its kNameBytes before fromLatin1 reads it as a terminated string.
    if (std::memchr(entry.name, '\0', kNameBytes) == nullptr)
      return QStringLiteral("picture %1 has no name").arg(i);
    const QString name = QString::fromLatin1(entry.name);
    const SkinArt* art = ArtNamed(name);
    if (art == nullptr) return QStringLiteral("the skin has no picture named %1").arg(name);
    const uint32_t states = art->blnStates ? 3 : 1;
    if (entry.state >= states)
      return QStringLiteral("%1 has no state %2").arg(name).arg(entry.state);
    if (entry.width != static_cast<uint32_t>(art->size.width()) ||
        entry.height != static_cast<uint32_t>(art->size.height()))
      return QStringLiteral("%1 is %2 x %3 pixels where the skin's is %4 x %5")
          .arg(name)
          .arg(entry.width)
          .arg(entry.height)
          .arg(art->size.width())
          .arg(art->size.height());
    // This is computed in 64 bits, so width * height * 4 cannot wrap.
    const uint64_t bytes = uint64_t{entry.width} * entry.height * 4;
    for (const uint64_t offset : {entry.offset, entry.seeThroughOffset}) {
      // Each offset must be 4-aligned for 32-bit pixel reads and lie past the table; offset > size
      // is tested first, so size - offset cannot wrap.
      if (offset % 4 != 0 || offset < tableEnd || offset > size || bytes > size - offset)
        return QStringLiteral("the pixels of %1 lie outside the file").arg(name);
    }
    const QString key = Key(name, static_cast<int>(entry.state));
    if (pictures.byName.contains(key)) return QStringLiteral("%1 is in it twice").arg(key);
    const Picture picture{data + entry.offset, data + entry.seeThroughOffset, art->size.width(),
                          art->size.height()};
    pictures.byName.insert(key, picture);
    // byPixels is keyed by the same address that Find's images carry as their bits, which lets
    // SeeThrough find the twin.
    pictures.byPixels.insert(picture.pixels, picture);
  }
  return {};
}

}  // namespace

bool Use(const QString& strPath, QString& strError) {
  // The tables are cleared first, so a refused file leaves the painted skin in use; an earlier
  // mapping is not unmapped.
  InUse() = Pictures{};
  const auto refuse = [&](const QString& strReason) {
    strError = QStringLiteral("The skin file %1 cannot be used: %2.").arg(strPath, strReason);
    return false;
  };
  // Not blocking: a pipe in the file's place must be refused, not waited on.
  const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return refuse(QString::fromLocal8Bit(std::strerror(errno)));
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
    ::close(fd);
    return refuse(QStringLiteral("it is not a file with content"));
  }
  const auto size = static_cast<size_t>(status.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  // errno is saved before close can change it.
  const int mapError = errno;
  ::close(fd);
  if (mapped == MAP_FAILED) return refuse(QString::fromLocal8Bit(std::strerror(mapError)));
  Pictures pictures;
  const QString reason = Check(static_cast<const uchar*>(mapped), size, pictures);
  if (!reason.isEmpty()) {
    // Nothing refers to a refused mapping, so it is let go here.
    munmap(mapped, size);
    return refuse(reason);
  }
  InUse() = std::move(pictures);
  return true;
}

QImage Find(const QString& strName, int intState) {
  const QHash<QString, Picture>& pictures = InUse().byName;
  if (pictures.isEmpty()) return {};
  const auto it = pictures.constFind(Key(strName, intState));
  if (it == pictures.constEnd()) return {};
  // Read-only pixels: whoever paints on the picture gets a copy of its own.
  return QImage(it->pixels, it->width, it->height, it->width * 4, QImage::Format_RGB32);
}

QImage SeeThrough(const QImage& picture) {
  const QHash<const uchar*, Picture>& pictures = InUse().byPixels;
  if (pictures.isEmpty() || picture.format() != QImage::Format_RGB32) return {};
  // Only an image that still shares the mapped pixels matches; a copy made by painting on one has
  // other bits and gets a null image.
  const auto it = pictures.constFind(picture.constBits());
  if (it == pictures.constEnd() || picture.size() != QSize(it->width, it->height)) return {};
  return QImage(it->seeThrough, it->width, it->height, it->width * 4,
                QImage::Format_ARGB32_Premultiplied);
}

}  // namespace SkinFile
