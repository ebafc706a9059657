#include "controls/qt/SkinFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <functional>

#include "controls/qt/MaskedPicture.h"
#include "controls/qt/Skin.h"
#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinFileWriter.h"

namespace {

// Every picture the skin gives equals the one painted afresh.
void ExpectSkinAsPainted() {
  for (const SkinArt& art : SkinCatalog()) {
    for (int state = 0; state < (art.blnStates ? 3 : 1); ++state) {
      const auto s = static_cast<Skin::State>(state);
      const QImage painted = PaintArt(art, s);
      EXPECT_EQ(Skin::Image(art.strName, s), painted)
          << art.strName.toStdString() << " state " << state;
      EXPECT_EQ(SeeThroughMask(Skin::Picture(art.strName, s), Skin::kMaskColor).toImage(),
                SeeThroughImage(painted, Skin::kMaskColor))
          << art.strName.toStdString() << " state " << state;
    }
  }
}

class SkinFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    QString error;
    ASSERT_TRUE(SkinFile::Write(path, error)) << error.toStdString();
  }
  void TearDown() override {
    QString error;
    SkinFile::Use(QString(), error);  // back to painting
  }
  QTemporaryDir folder;
  QString path = folder.filePath("skin.dat");
};

TEST_F(SkinFileTest, AFileWrittenAndMappedGivesThePaintedPicturesInPlace) {
  QString error;
  ASSERT_TRUE(SkinFile::Use(path, error)) << error.toStdString();
  ExpectSkinAsPainted();
  // The picture lies in the mapped file, and a pixmap made from it shows the same pixels there
  // instead of a copy of them.
  const QImage image = Skin::Image("frmMainGraphics");
  const QImage again = Skin::Image("frmMainGraphics");
  EXPECT_EQ(image.constBits(), again.constBits());
  EXPECT_EQ(Skin::Picture("frmMainGraphics").toImage().constBits(), image.constBits());
  // Its see-through twin, as a control shows the picture, lies in the file too; a picture that is
  // not the file's own is made see-through afresh.
  const QPixmap seeThrough = SeeThroughMask(Skin::Picture("btnPreview"), Skin::kMaskColor);
  const QImage twin = seeThrough.toImage();
  EXPECT_EQ(twin.constBits(),
            SeeThroughMask(Skin::Picture("btnPreview"), Skin::kMaskColor).toImage().constBits());
  QImage copy = Skin::Image("btnPreview");
  copy.detach();
  const QImage made = SeeThroughMask(QPixmap::fromImage(copy), Skin::kMaskColor).toImage();
  EXPECT_NE(made.constBits(), twin.constBits());
  EXPECT_EQ(made, twin);
  EXPECT_EQ(twin.pixel(0, 0), 0u) << "the mask colour is see-through";
  // Painting on a picture of the file changes a copy, never the file.
  QImage changed = image;
  changed.fill(Qt::red);
  const SkinArt* art = ArtNamed("frmMainGraphics");
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(Skin::Image("frmMainGraphics"), PaintArt(*art, Skin::Up));
}

TEST_F(SkinFileTest, TheBuiltSkinFileHoldsTheSkinAsItPaints) {
  QString error;
  ASSERT_TRUE(SkinFile::Use(QStringLiteral(TONVALE_BIN_DIR "/") + SkinFile::kFileName, error))
      << error.toStdString();
  ExpectSkinAsPainted();
}

// Offsets in the file: the header (mark, byte order, count), then 80-byte entries (name, state,
// width, height, reserved, offset, see-through twin's offset).
constexpr int kCount = 12;
constexpr int kFirstEntry = 16;
constexpr int kEntry = 80;
constexpr int kState = 48, kWidth = 52, kOffset = 64, kSeeThroughOffset = 72;

void Put32(QByteArray& bytes, int at, uint32_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}
void Put64(QByteArray& bytes, int at, uint64_t value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(SkinFileTest, ADamagedOrForeignFileIsRefusedWithItsReasonAndTheSkinIsPainted) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray good = file.readAll();
  file.close();
  const int second = kFirstEntry + kEntry;
  const struct {
    const char* what;
    std::function<void(QByteArray&)> damage;
    const char* reason;
  } cases[] = {
      {"empty", [](QByteArray& b) { b.clear(); }, "not a file with content"},
      {"cut in the header", [](QByteArray& b) { b.truncate(10); }, "too short"},
      {"another kind of file", [](QByteArray& b) { b[0] = 'X'; }, "not a skin file"},
      {"other byte order", [](QByteArray& b) { Put32(b, 8, 0x04030201); }, "other byte order"},
      {"fewer pictures", [](QByteArray& b) { Put32(b, kCount, 3); }, "holds 3 pictures"},
      {"unknown name", [](QByteArray& b) { std::memcpy(b.data() + kFirstEntry, "frmNone", 8); },
       "no picture named frmNone"},
      {"name without end", [](QByteArray& b) { std::memset(b.data() + kFirstEntry, 'a', 48); },
       "has no name"},
      {"state the picture lacks", [](QByteArray& b) { Put32(b, kFirstEntry + kState, 2); },
       "has no state 2"},
      {"wrong width", [](QByteArray& b) { Put32(b, kFirstEntry + kWidth, 501); }, "501 x 400"},
      {"pixels past the end", [](QByteArray& b) { Put64(b, kFirstEntry + kOffset, 1u << 30); },
       "outside the file"},
      {"pixels cut short", [](QByteArray& b) { b.chop(64 * 1024); }, "outside the file"},
      {"see-through twin past the end",
       [](QByteArray& b) { Put64(b, kFirstEntry + kSeeThroughOffset, b.size() - 8); },
       "outside the file"},
      {"pixels over the table", [](QByteArray& b) { Put64(b, kFirstEntry + kOffset, 16); },
       "outside the file"},
      {"a picture twice",
       [second](QByteArray& b) { std::memcpy(b.data() + second, b.data() + kFirstEntry, kEntry); },
       "twice"},
  };
  for (const auto& c : cases) {
    QByteArray bytes = good;
    c.damage(bytes);
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(bytes);
    damaged.close();
    QString error;
    EXPECT_FALSE(SkinFile::Use(path, error)) << c.what;
    EXPECT_TRUE(error.contains(path)) << c.what << ": " << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << error.toStdString();
    EXPECT_TRUE(SkinFile::Find("frmMainGraphics", 0).isNull()) << c.what;
  }
  QString error;
  // A pipe in the file's place is refused at once rather than waited on.
  const QString pipe = folder.filePath("pipe.dat");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  EXPECT_FALSE(SkinFile::Use(pipe, error));
  EXPECT_TRUE(error.contains("not a file with content")) << error.toStdString();
  EXPECT_FALSE(SkinFile::Use(folder.filePath("missing.dat"), error));
  EXPECT_TRUE(error.contains("No such file")) << error.toStdString();
  // A good file first, then a refused one: the refused file lets the good one go too.
  QFile(path).remove();
  ASSERT_TRUE(SkinFile::Write(path, error));
  ASSERT_TRUE(SkinFile::Use(path, error));
  EXPECT_FALSE(SkinFile::Use(folder.path(), error));
  EXPECT_TRUE(SkinFile::Find("frmMainGraphics", 0).isNull());
  ExpectSkinAsPainted();
}

}  // namespace
