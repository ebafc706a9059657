// Window backgrounds: the main window, the splash, the two questions and the About window.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "controls/qt/SkinArt.h"
#include "controls/qt/SkinPaint.h"
#include "controls/qt/WindowRegions.h"

using namespace SkinPaint;

namespace {

// The tab shape as a smooth outline (the window region is its pixel version).
QPainterPath TabPath(int intHeight) {
  // The body spans x 0 to 349 from y 39 to intHeight − 1, and the 188-wide tab rises from it to y
  // 0 between x 81 and 269, its lower rounded corners buried in the body. For TabPath(150) the
  // body is 110 tall.
  QPainterPath body;
  body.addRoundedRect(QRectF(0, 39, 349, intHeight - 40), 20, 20);
  QPainterPath tab;
  tab.addRoundedRect(QRectF(81, 0, 188, 100), 20, 20);
  // Each fillet is a 20-pixel square minus a circle; what stays is the corner piece between the
  // tab's side and the body's top, a concave curve. On the left, the square (61, 19) to (81, 39)
  // loses the circle centred at (61.5, 19.5) and keeps its part near (81, 39).
  QPainterPath leftFillet;
  leftFillet.addRect(QRectF(61, 19, 20, 20));
  QPainterPath leftCut;
  leftCut.addEllipse(QRectF(42, 0, 39, 39));
  QPainterPath rightFillet;
  rightFillet.addRect(QRectF(268, 20, 20, 20));
  QPainterPath rightCut;
  rightCut.addEllipse(QRectF(269, 0, 40, 40));
  // simplified() leaves outlines with no overlaps or crossing edges, so Body's rim traces only the
  // outside.
  return body.united(tab)
      .united(leftFillet.subtracted(leftCut))
      .united(rightFillet.subtracted(rightCut))
      .simplified();
}

void TitleName(QPainter& painter, QPointF noteAt, const QRectF& textRect, int intPixels) {
  // The note is 10 percent taller than the text's pixel size. The name is drawn twice, a dark copy
  // 1 pixel down and right as a shadow and then the light one over it; it goes through Text, not
  // Caption, so it is never translated or shrunk.
  Note(painter, noteAt, intPixels * 1.1, QColor(255, 230, 90));
  Text(painter, textRect.translated(1, 1), QStringLiteral("Tonvale"), Bold(intPixels),
       QColor(0, 15, 70), Qt::AlignLeft | Qt::AlignVCenter);
  Text(painter, textRect, QStringLiteral("Tonvale"), Bold(intPixels), kCaption,
       Qt::AlignLeft | Qt::AlignVCenter);
}

// The state is ignored: window pictures are added with no states, so each is painted once, in
// state 0, Up.
void MainWindow(QPainter& painter, Skin::State) {
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, 500, 400), 20, 20);
  // Layers paint over one another in order: body first, then the strip, the name, the display and
  // the wells.
  Body(painter, shape, QRectF(0, 0, 500, 400));
  TitleStrip(painter, shape, 35);
  TitleName(painter, QPointF(70, 23), QRectF(82, 4, 200, 28), 18);
  // The display behind the melody editor; its scroll keys stand on the body beside it.
  Display(painter, QRectF(22, 60, 250, 107), 12);
  // The wells of the upper-right panel and the lower panel, and the help strip.
  Well(painter, QRectF(322, 40, 168, 160), 14);
  Well(painter, QRectF(10, 222, 387, 140), 14);
  Well(painter, QRectF(398, 200, 96, 148), 12);
  // The help strip reuses Display's bezel trick: a light rectangle 1 pixel lower under a dark one
  // leaves a light edge 2 pixels high along the bottom.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(140, 170, 240, 120));
  painter.drawRoundedRect(QRectF(15, 366, 468, 20), 7, 7);
  painter.setBrush(QColor(0, 8, 40));
  painter.drawRoundedRect(QRectF(15, 365, 468, 19), 7, 7);
}

void Splash(QPainter& painter, Skin::State) {
  QPainterPath shape;
  shape.addEllipse(QRectF(0, 0, 250, 250));
  Body(painter, shape, QRectF(0, 0, 250, 250));
  TitleName(painter, QPointF(62, 60), QRectF(78, 32, 150, 40), 30);
  Caption(painter, QRectF(30, 72, 190, 18), QT_TRANSLATE_NOOP("Skin", "ring tones, key by key"), 11,
          QColor(170, 200, 255));
  // A handset keypad: four rows of three keys.
  static const char* const keys[4][3] = {
      {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"*", "0", "#"}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Keys step 31 pixels across and 26 down and are 27 × 21 each, leaving gaps of 4 and 5
      // pixels; the last key, '#', lands at (142, 176).
      const QRectF key(80 + col * 31, 98 + row * 26, 27, 21);
      QPainterPath face;
      face.addRoundedRect(key, 8, 8);
      // Only the middle key of the second row, '5', is shown pressed.
      KeyFace(painter, face, row == 1 && col == 1 ? Skin::Down : Skin::Up);
      Text(painter, key, QString::fromLatin1(keys[row][col]), Bold(13), kGlyph);
    }
  }
  Note(painter, QPointF(196, 150), 34, QColor(255, 230, 90));
  Note(painter, QPointF(52, 176), 22, QColor(120, 230, 255));
}

// The panel, the heading "Warning" between two exclamation marks on the tab, and lines of text.
void Question(QPainter& painter, const char* strFirst, const char* strSecond) {
  const QPainterPath shape = TabPath(150);
  Body(painter, shape, QRectF(0, 0, 350, 150));
  TitleStrip(painter, shape, 38);
  const QColor amber(255, 200, 40);
  // The heading keeps clear of the two exclamation marks.
  Caption(painter, QRectF(119, 5, 112, 30), QT_TRANSLATE_NOOP("Skin", "Warning"), 19, kCaption);
  // The marks' boxes, 95 to 119 and 231 to 255, meet the heading's box, 119 to 231, edge to edge,
  // so a long translation shrinks instead of covering them.
  Text(painter, QRectF(95, 5, 24, 30), QStringLiteral("!"), Bold(22), amber);
  Text(painter, QRectF(231, 5, 24, 30), QStringLiteral("!"), Bold(22), amber);
  // The two lines share one 330-pixel width and stand 22 pixels apart, and each shrinks on its
  // own, so they may end up in different sizes.
  Caption(painter, QRectF(10, 48, 330, 22), strFirst, 15, kCaption);
  Caption(painter, QRectF(10, 70, 330, 22), strSecond, 15, kCaption);
}

void About(QPainter& painter, Skin::State) {
  const QPainterPath shape = TabPath(350);
  Body(painter, shape, QRectF(0, 0, 350, 350));
  TitleStrip(painter, shape, 38);
  TitleName(painter, QPointF(118, 24), QRectF(130, 6, 130, 30), 22);
  // Two handsets side by side.
  for (int i = 0; i < 2; ++i) {
    // The second handset sits 50 pixels right of the first and 24 lower: (24, 62) and (74, 86),
    // each 46 × 100.
    const QRectF phone(24 + i * 50, 62 + i * 24, 46, 100);
    QPainterPath body;
    body.addRoundedRect(phone, 12, 12);
    KeyFace(painter, body, Skin::Up);
    Display(painter, QRectF(phone.left() + 7, phone.top() + 10, 32, 26), 4);
    Note(painter, QPointF(phone.left() + 20, phone.top() + 28), 14, QColor(0, 255, 0));
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 3; ++col) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 60, 130));
        // A 3 × 4 grid of 8-pixel keys, stepping 11 across and 12 down, starting 8 in from the
        // phone's left and 44 below its top.
        painter.drawRoundedRect(
            QRectF(phone.left() + 8 + col * 11, phone.top() + 44 + row * 12, 8, 8), 2, 2);
      }
    }
  }
  const QColor soft(170, 200, 255);
  const QRectF versionRect(130, 56, 210, 20);
  // The version is filled into the translated pattern, so it cannot go through Caption, which
  // translates its own source; CaptionFont still shrinks it to fit versionRect.
  const QString version =
      QCoreApplication::translate("Skin", "Version %1").arg(QStringLiteral(TONVALE_VERSION));
  Text(painter, versionRect, version, CaptionFont(versionRect, version, 14), kCaption,
       Qt::AlignLeft | Qt::AlignVCenter);
  Caption(painter, QRectF(130, 82, 210, 60),
          QT_TRANSLATE_NOOP(
              "Skin", "Ring-tone melodies for\nhandset keypads: write,\nhear, and key them in."),
          12, soft, Qt::AlignLeft | Qt::AlignTop);
  Caption(painter, QRectF(130, 148, 210, 40),
          QT_TRANSLATE_NOOP("Skin", "Made by the Tonvale\ndevelopers."), 12, soft,
          Qt::AlignLeft | Qt::AlignTop);
  // The addresses, printed where their link labels lie.
  const QColor link(0, 255, 255);
  Caption(painter, QRectF(120, 202, 58, 16), QT_TRANSLATE_NOOP("Skin", "E-mail:"), 12, soft,
          Qt::AlignRight | Qt::AlignVCenter);
  QString mail = QStringLiteral(TONVALE_MAIL_ADDRESS);
  // Drops a leading 'mailto:' scheme, its 7 characters, so only the address itself is painted.
  if (mail.startsWith(QStringLiteral("mailto:"))) mail = mail.mid(7);
  Text(painter, QRectF(180, 202, 160, 16), mail, Bold(12), link, Qt::AlignLeft | Qt::AlignVCenter);
  Caption(painter, QRectF(20, 300, 310, 16), QT_TRANSLATE_NOOP("Skin", "On the web:"), 12, soft,
          Qt::AlignHCenter | Qt::AlignVCenter);
  Text(painter, QRectF(40, 320, 270, 18), QStringLiteral(TONVALE_WEB_ADDRESS), Bold(12), link,
       Qt::AlignHCenter | Qt::AlignVCenter);
}

}  // namespace

void AddWindowArt(std::vector<SkinArt>& catalog) {
  // Every window picture is added with no states; the last field holds a region built for each
  // window's shape: a rounded rectangle, an ellipse, or the tab shape at the window's height.
  catalog.push_back({QStringLiteral("frmMainGraphics"), QSize(500, 400), false, MainWindow,
                     RoundRectRegion(0, 0, 500, 400, 40, 40)});
  catalog.push_back({QStringLiteral("frmSplashScreenGraphics"), QSize(250, 250), false, Splash,
                     EllipticRegion(0, 0, 250, 250)});
  catalog.push_back({QStringLiteral("frmConfirmDiscard"), QSize(350, 150), false,
                     [](QPainter& p, Skin::State) {
                       Question(p, QT_TRANSLATE_NOOP("Skin", "Melody has changed."),
                                QT_TRANSLATE_NOOP("Skin", "Do you want to discard changes ?"));
                     },
                     TabRegion(150)});
  catalog.push_back({QStringLiteral("frmConfirmRemove"), QSize(350, 150), false,
                     [](QPainter& p, Skin::State) {
                       Question(p, QT_TRANSLATE_NOOP("Skin", "Are you sure you want"),
                                QT_TRANSLATE_NOOP("Skin", "to remove the selected melody ?"));
                     },
                     TabRegion(150)});
  catalog.push_back(
      {QStringLiteral("frmAboutGraphics"), QSize(350, 350), false, About, TabRegion(350)});
}
