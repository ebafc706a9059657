/*
 * Factory functions that build the skinned windows' widgets. Each widget is parented to the widget
 * given, so Qt's object tree deletes it with its parent, and each is named with the name passed
 * and placed by converting twips to pixels. Buttons and pictures take their images from the skin
 * under that same name, at their pixel size. NewLabel records its starting font on the label, and
 * SetFittingText reads that font back on every call, so a label shrunk for one long text returns
 * to full size for a shorter one.
 */
#include "controls/qt/SkinnedWidgets.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVariant>

#include "controls/qt/Button.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/Twips.h"

namespace {

// Where a label made by NewLabel keeps the font it was made with.
constexpr char kOwnFontProperty[] = "tonvaleOwnFont";

}  // namespace

QFont BoldFont(const char* family, double points) {
  QFont font(QString::fromLatin1(family));
  // The size is set in pixels rather than points (12 points become 16 pixels), so the text keeps
  // its size whatever the screen's resolution.
  font.setPixelSize(PointsToPixels(points));
  font.setBold(true);
  return font;
}

Button* NewButton(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* button = new Button(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->SetMaskColor(kMaskBlue);
  // The skin picture is requested at the button's pixel size: a button of 900 x 450 twips asks for
  // 60 x 30 pixels.
  ApplyButtonSkin(button, QString::fromLatin1(name), QSize(Px(width), Px(height)));
  button->move(Px(left), Px(top));
  // Mouse tracking lets the widget receive mouse moves even when no button is pressed.
  button->setMouseTracking(true);
  return button;
}

QFrame* NewFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameShape(QFrame::NoFrame);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, kMaskBlue);
  frame->setPalette(palette);
  // With no auto-fill the blue back colour is never painted, so the window's body shows through
  // the frame.
  frame->setAutoFillBackground(false);
  frame->setGeometry(TwipsRect(left, top, width, height));
  frame->setMouseTracking(true);
  return frame;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& place, const QColor& color,
                 double points) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // The place is already in pixels here, unlike the twips the other factories take.
  label->setGeometry(place);
  label->setFont(BoldFont("Arial", points));
  // This is stored after setFont, so the property holds the full-size font that SetFittingText
  // always starts from.
  label->setProperty(kOwnFontProperty, label->font());
  label->setAlignment(Qt::AlignCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

void SetFittingText(QLabel* label, const QString& strText) {
  const QVariant own = label->property(kOwnFontProperty);
  // Labels not made by NewLabel have no stored font and start from their current one.
  QFont font = own.isValid() ? own.value<QFont>() : label->font();
  const int width = label->contentsRect().width();
  // Pixel by pixel from the font's own size, whether it was given in points or in pixels.
  for (int pixels = QFontInfo(font).pixelSize() - 1;
       QFontMetrics(font).horizontalAdvance(strText) > width && pixels >= kSmallestLabelPixels;
       --pixels)
    font.setPixelSize(pixels);
  // The loop tries one pixel smaller on each pass while the text is too wide. For a 16-pixel font,
  // with text 200 pixels wide on a 150-pixel label, it sets 15, 14 and so on until the text fits.
  // If the text never fits, it stops after setting kSmallestLabelPixels, which is the last size
  // tried.
  label->setFont(font);
  label->setText(strText);
}

QLabel* NewPicture(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setGeometry(TwipsRect(left, top, width, height));
  // The pixmap is built after setGeometry, so picture->size() is already the converted pixel size.
  picture->setPixmap(SkinImage(QString::fromLatin1(name), picture->size()));
  picture->setAttribute(Qt::WA_TranslucentBackground);
  return picture;
}

QTimer* NewTimer(QObject* parent, const char* name, int intervalMs) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setInterval(intervalMs);
  return timer;
}
