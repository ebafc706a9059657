#include "controls/qt/SkinFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "controls/qt/MaskedPicture.h"
#include "controls/qt/SkinArt.h"

namespace SkinFile {

namespace {

constexpr char kMark[8] = {'T', 'V', 'S', 'K', 'I', 'N', '2', '\n'};
constexpr uint32_t kByteOrder = 0x01020304;
constexpr uint32_t kOtherByteOrder = 0x04030201;
constexpr size_t kAlign = 64;
constexpr size_t kNameBytes = 48;

struct Header {
  char mark[8];
  uint32_t byteOrder;
  uint32_t count;
};
struct Entry {
  char name[kNameBytes];
  uint32_t state;
  uint32_t width;
  uint32_t height;
  uint32_t reserved;
  uint64_t offset;
  uint64_t seeThroughOffset;
};
static_assert(sizeof(Header) == 16 && sizeof(Entry) == 80);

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

size_t AlignUp(size_t n) {
  return (n + kAlign - 1) / kAlign * kAlign;
}

struct Wanted {
  const SkinArt* art;
  int state;
};

// Every picture of the skin: each art in each state it has.
std::vector<Wanted> AllPictures() {
  std::vector<Wanted> all;
  for (const SkinArt& art : SkinCatalog()) {
    const int states = art.blnStates ? 3 : 1;
    for (int state = 0; state < states; ++state) all.push_back({&art, state});
  }
  return all;
}

// Checks a mapped file against the skin's catalogue and, when it fits, lists its pictures. The
// reason it does not fit otherwise.
QString Check(const uchar* data, size_t size, Pictures& pictures) {
  Header header;
  if (size < sizeof header) return QStringLiteral("it is too short");
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.mark, kMark, sizeof kMark) != 0)
    return QStringLiteral("it is not a skin file");
  if (header.byteOrder == kOtherByteOrder)
    return QStringLiteral("it was written on a machine of the other byte order");
  if (header.byteOrder != kByteOrder) return QStringLiteral("its header is damaged");
  const std::vector<Wanted> wanted = AllPictures();
  if (header.count != wanted.size())
    return QStringLiteral("it holds %1 pictures where the skin has %2")
        .arg(header.count)
        .arg(wanted.size());
  const size_t tableEnd = sizeof header + size_t{header.count} * sizeof(Entry);
  if (tableEnd > size) return QStringLiteral("it is too short");
  for (size_t i = 0; i < header.count; ++i) {
    Entry entry;
    std::memcpy(&entry, data + sizeof header + i * sizeof entry, sizeof entry);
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
    const uint64_t bytes = uint64_t{entry.width} * entry.height * 4;
    for (const uint64_t offset : {entry.offset, entry.seeThroughOffset}) {
      if (offset % 4 != 0 || offset < tableEnd || offset > size || bytes > size - offset)
        return QStringLiteral("the pixels of %1 lie outside the file").arg(name);
    }
    const QString key = Key(name, static_cast<int>(entry.state));
    if (pictures.byName.contains(key)) return QStringLiteral("%1 is in it twice").arg(key);
    const Picture picture{data + entry.offset, data + entry.seeThroughOffset, art->size.width(),
                          art->size.height()};
    pictures.byName.insert(key, picture);
    pictures.byPixels.insert(picture.pixels, picture);
  }
  return {};
}

}  // namespace

bool Write(const QString& strPath, QString& strError) {
  const std::vector<Wanted> wanted = AllPictures();
  std::vector<Entry> entries(wanted.size());
  std::vector<QImage> images;
  std::vector<QImage> seeThrough;
  size_t offset = AlignUp(sizeof(Header) + entries.size() * sizeof(Entry));
  for (size_t i = 0; i < wanted.size(); ++i) {
    const QByteArray name = wanted[i].art->strName.toLatin1();
    if (name.size() >= static_cast<qsizetype>(kNameBytes)) {
      strError = QStringLiteral("The picture name %1 is too long for the skin file.")
                     .arg(wanted[i].art->strName);
      return false;
    }
    Entry& entry = entries[i];
    std::memset(&entry, 0, sizeof entry);
    std::memcpy(entry.name, name.constData(), static_cast<size_t>(name.size()));
    images.push_back(PaintArt(*wanted[i].art, static_cast<Skin::State>(wanted[i].state)));
    entry.state = static_cast<uint32_t>(wanted[i].state);
    entry.width = static_cast<uint32_t>(images.back().width());
    entry.height = static_cast<uint32_t>(images.back().height());
    seeThrough.push_back(SeeThroughImage(images.back(), Skin::kMaskColor));
    const size_t bytes = AlignUp(size_t{entry.width} * entry.height * 4);
    entry.offset = offset;
    entry.seeThroughOffset = offset + bytes;
    offset += 2 * bytes;
  }
  QByteArray bytes(static_cast<qsizetype>(offset), '\0');
  Header header;
  std::memcpy(header.mark, kMark, sizeof kMark);
  header.byteOrder = kByteOrder;
  header.count = static_cast<uint32_t>(entries.size());
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, entries.data(), entries.size() * sizeof(Entry));
  const auto put = [&bytes](const QImage& image, uint64_t at) {
    const auto row = static_cast<size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
      std::memcpy(bytes.data() + at + static_cast<size_t>(y) * row, image.constScanLine(y), row);
  };
  for (size_t i = 0; i < images.size(); ++i) {
    put(images[i], entries[i].offset);
    put(seeThrough[i], entries[i].seeThroughOffset);
  }
  QSaveFile file(strPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    strError = QStringLiteral("The skin file %1 could not be written: %2")
                   .arg(strPath, file.errorString());
    return false;
  }
  return true;
}

bool Use(const QString& strPath, QString& strError) {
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
  const int mapError = errno;
  ::close(fd);
  if (mapped == MAP_FAILED) return refuse(QString::fromLocal8Bit(std::strerror(mapError)));
  Pictures pictures;
  const QString reason = Check(static_cast<const uchar*>(mapped), size, pictures);
  if (!reason.isEmpty()) {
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
  const auto it = pictures.constFind(picture.constBits());
  if (it == pictures.constEnd() || picture.size() != QSize(it->width, it->height)) return {};
  return QImage(it->seeThrough, it->width, it->height, it->width * 4,
                QImage::Format_ARGB32_Premultiplied);
}

}  // namespace SkinFile
