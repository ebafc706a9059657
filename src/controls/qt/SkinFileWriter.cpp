/*
 * Builds the whole skin file in memory and saves it in one go. A first pass paints every picture
 * from AllPictures with its see-through twin and fills the entry table, handing out 64-byte
 * aligned slots. Once the total size is known, one zeroed buffer takes the header, the entries and
 * the pixel rows, and QSaveFile writes it.
 */
#include "controls/qt/SkinFileWriter.h"

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <cstring>
#include <vector>

#include "controls/qt/MaskedPicture.h"
#include "controls/qt/SkinFileFormat.h"

namespace SkinFile {

using namespace Format;

bool Write(const QString& strPath, QString& strError) {
  const std::vector<Wanted> wanted = AllPictures();
  std::vector<Entry> entries(wanted.size());
  std::vector<QImage> images;
  std::vector<QImage> seeThrough;
  // Pixels start after the header and every entry, rounded up to 64: three pictures give 16 + 3 ×
  // 80 = 256, already aligned.
  size_t offset = AlignUp(sizeof(Header) + entries.size() * sizeof(Entry));
  for (size_t i = 0; i < wanted.size(); ++i) {
    const QByteArray name = wanted[i].art->strName.toLatin1();
    // At most 47 Latin-1 bytes fit, so the zeroed entry always keeps a terminating zero after the
    // name.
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
    // A 59 × 25 picture needs 5900 bytes, so it and its twin each get a 5952-byte slot, the twin's
    // straight after the picture's.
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
    // Copies width × 4 bytes per row, so the file's rows stay packed even where a scan line of the
    // image is longer.
    const auto row = static_cast<size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
      std::memcpy(bytes.data() + at + static_cast<size_t>(y) * row, image.constScanLine(y), row);
  };
  for (size_t i = 0; i < images.size(); ++i) {
    put(images[i], entries[i].offset);
    put(seeThrough[i], entries[i].seeThroughOffset);
  }
  QSaveFile file(strPath);
  // Without commit the temporary file is dropped, and any file already at strPath is left as it
  // was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    strError = QStringLiteral("The skin file %1 could not be written: %2")
                   .arg(strPath, file.errorString());
    return false;
  }
  return true;
}

}  // namespace SkinFile
