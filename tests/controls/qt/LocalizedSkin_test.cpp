// The skin's words in the user's language. This test program is registered once per language
// with that language's locale (CMakeLists.txt), and once with the environment's own locale,
// where it checks English; the language is read from the locale as the program reads it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <map>
#include <vector>

#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinPaint.h"
#include "controls/qt/UiTranslations.h"
#include "shared/UiLanguage.h"

namespace {

struct PaintedCaption {
  QString picture;
  QString text;
  QRectF rect;
  QFont font;
  int flags;
};

class LocalizedSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    language_ = QString::fromStdString(UiLanguageFromEnvironment());
    ASSERT_TRUE(InstallUiTranslations(language_, QStringLiteral(TONVALE_BIN_DIR)))
        << UiCatalogueFile(language_, QStringLiteral(TONVALE_BIN_DIR)).toStdString();
  }
  void TearDown() override {
    SkinPaint::ObserveCaptions({});
    RemoveUiTranslations();
  }

  // Every caption of every picture in each of its states, painted as the skin paints them.
  std::vector<PaintedCaption> PaintAll() const {
    std::vector<PaintedCaption> captions;
    QString current;
    SkinPaint::ObserveCaptions(
        [&](const QString& strText, const QRectF& rect, const QFont& font, int intFlags) {
          captions.push_back({current, strText, rect, font, intFlags});
        });
    for (const SkinArt& art : SkinCatalog()) {
      current = art.strName;
      for (Skin::State state : {Skin::Up, Skin::Down, Skin::Disabled}) {
        PaintArt(art, state);
        if (!art.blnStates) break;
      }
    }
    SkinPaint::ObserveCaptions({});
    return captions;
  }

  QString language_;
};

TEST_F(LocalizedSkinTest, EveryCaptionFitsItsPlaceAtNineOrMorePixels) {
  const std::vector<PaintedCaption> captions = PaintAll();
  ASSERT_GT(captions.size(), 40u);
  for (const PaintedCaption& caption : captions) {
    const std::string what =
        (language_.isEmpty() ? QStringLiteral("en") : language_).toStdString() + " " +
        caption.picture.toStdString() + ": \"" + caption.text.toStdString() + "\"";
    EXPECT_GE(caption.font.pixelSize(), SkinPaint::kSmallestCaptionPixels) << what;
    // The rendered text, measured line by line as the painter lays it out, stays inside its
    // place, and its place inside the picture.
    const QFontMetricsF metrics(caption.font);
    const QRectF drawn = metrics.boundingRect(
        caption.rect, caption.flags != 0 ? caption.flags : int(Qt::AlignCenter), caption.text);
    for (const QString& line : caption.text.split(QLatin1Char('\n')))
      EXPECT_LE(metrics.horizontalAdvance(line), caption.rect.width()) << what;
    EXPECT_LE(drawn.height(), caption.rect.height() + 0.5) << what;
    const QRectF picture(QPointF(0, 0), QSizeF(ArtNamed(caption.picture)->size));
    EXPECT_TRUE(picture.contains(caption.rect.adjusted(1, 1, -1, -1))) << what;
  }
}

TEST_F(LocalizedSkinTest, TheCaptionsAreThoseOfTheLanguage) {
  // A few words per language, as a handset of that language says them.
  const std::map<QString, std::map<QString, QString>> expected = {
      {"", {{"btnCollection", "Collection"}, {"btnYes", "Yes"}, {"btnRemove", "Remove"}}},
      {"de", {{"btnCollection", "Sammlung"}, {"btnYes", "Ja"}, {"btnRemove", "Löschen"}}},
      {"fr", {{"btnCollection", "Collection"}, {"btnYes", "Oui"}, {"btnRemove", "Suppr."}}},
      {"es", {{"btnCollection", "Colección"}, {"btnYes", "Sí"}, {"btnRemove", "Quitar"}}},
      {"it", {{"btnCollection", "Raccolta"}, {"btnYes", "Sì"}, {"btnRemove", "Rimuovi"}}},
      {"pt_BR", {{"btnCollection", "Coleção"}, {"btnYes", "Sim"}, {"btnRemove", "Remover"}}},
      {"pl", {{"btnCollection", "Kolekcja"}, {"btnYes", "Tak"}, {"btnRemove", "Usuń"}}},
      {"ru", {{"btnCollection", "Сборник"}, {"btnYes", "Да"}, {"btnRemove", "Удалить"}}},
      {"fi", {{"btnCollection", "Kokoelma"}, {"btnYes", "Kyllä"}, {"btnRemove", "Poista"}}},
  };
  ASSERT_TRUE(expected.count(language_)) << language_.toStdString();
  std::map<QString, QString> painted;
  for (const PaintedCaption& caption : PaintAll()) painted[caption.picture] = caption.text;
  for (const auto& [picture, word] : expected.at(language_))
    EXPECT_EQ(painted[picture], word) << picture.toStdString();
  // The two questions are whole sentences of the language, not English ones.
  if (!language_.isEmpty()) {
    EXPECT_NE(painted["frmConfirmDiscard"], QStringLiteral("Do you want to discard changes ?"));
    EXPECT_NE(painted["frmConfirmRemove"], QStringLiteral("to remove the selected melody ?"));
  }
}

}  // namespace
