/*
 * Implements the picture button's display, hit test and press state machine. Mouse events and the
 * Do methods all go through Press and Release, which share the flags blnLatched, blnPressed,
 * blnForcedPress and blnClickArmed. Click is raised only by PlatformClick, and only after a press
 * has armed it. Show picks one of the three pictures; ShowPicture stores it and drops the cached
 * pixels, which ShownImage rebuilds on first use for both the hit test and painting.
 */
#include "controls/qt/Button.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "controls/qt/MaskedPicture.h"

Button::Button(QWidget* parent) : QWidget(parent) {
  // Pixels of the palette's button colour count as outside the button until a host sets another
  // mask colour.
  maskColor_ = QApplication::palette().color(QPalette::Button);
  // Tracking lets MouseMove reach the host while no mouse button is held.
  setMouseTracking(true);
}

void Button::SetEnabled(bool blnEnabled) {
  if (blnEnabled == enabled_) return;
  enabled_ = blnEnabled;
  Show(LooksDisabled() ? Shown::Disabled : Shown::Up);
  // The state-change event is built only while an assistive technology listens; it reports that
  // the disabled state changed.
  if (QAccessible::isActive()) {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
}

void Button::SetLocked(bool blnLocked) {
  locked_ = blnLocked;
  ShowRestingLook();
}

bool Button::LooksDisabled() const {
  if (!enabled_ || !isEnabled()) return true;
  // A locked plain button looks disabled, but a locked toggle button latched down does not, so the
  // selected mode keeps its down picture.
  return locked_ && !(toggle_ && blnLatched);
}

void Button::ShowRestingLook() {
  if (LooksDisabled()) {
    if (shown_ != Shown::Disabled) Show(Shown::Disabled);
  } else if (shown_ == Shown::Disabled) {
    // The look changes only when leaving the disabled picture; otherwise an Up or Down picture
    // already on view stays.
    Show(blnPressed ? Shown::Down : Shown::Up);
  }
}

bool Button::ShownOnTop() const {
  if (!isVisible()) return false;
  QWidget* top = window();
  // Another widget covering the button's centre makes this false, even when the button is visible.
  return top->childAt(mapTo(top, rect().center())) == this;
}

bool Button::Clickable() const {
  return enabled_ && !locked_ && isEnabled() && ShownOnTop();
}

void Button::SetPictureUp(const QPixmap& picture) {
  imgUp = picture;
  resize(imgUp.size());
  // A button that does not respond keeps its disabled look when its pictures are given.
  if (LooksDisabled()) {
    Show(Shown::Disabled);
    return;
  }
  ShowPicture(imgUp);
  shown_ = Shown::Up;
}

QPixmap Button::PictureDown() const {
  // The source is asked only while no down picture is held; if it returns a null pixmap, it is
  // asked again next time.
  if (imgDown.isNull() && pictureSource_) imgDown = pictureSource_(Shown::Down);
  return imgDown;
}

void Button::SetPictureDown(const QPixmap& picture) {
  imgDown = picture;
  if (shown_ == Shown::Down) ShowPicture(imgDown);
}

QPixmap Button::PictureDisabled() const {
  if (imgDisabled.isNull() && pictureSource_) imgDisabled = pictureSource_(Shown::Disabled);
  return imgDisabled;
}

void Button::SetPictureDisabled(const QPixmap& picture) {
  imgDisabled = picture;
  if (shown_ == Shown::Disabled) ShowPicture(imgDisabled);
}

void Button::SetMaskColor(const QColor& color) {
  maskColor_ = color;
  ShowPicture(imgShow);
}

bool Button::IsOverPicture(float X, float Y) const {
  const int x = static_cast<int>(X);
  const int y = static_cast<int>(Y);
  const QImage& image = ShownImage();
  // The float coordinates are checked for negatives because the cast to int turns -0.5 into 0,
  // which would pass valid().
  if (X < 0 || Y < 0 || !image.valid(x, y)) return false;
  // Only the RGB value is compared, so alpha never affects the hit test.
  return image.pixelColor(x, y).rgb() != maskColor_.rgb();
}

void Button::DoToggle() {
  blnForcedPress = true;
  Press(1, 0, static_cast<float>(imgShow.width()) / 2, static_cast<float>(imgShow.height()) / 2);
  // Release does no hit test, so the coordinates given only reach MouseUp.
  Release(1, 0, 0, 0);
}

void Button::DoDown() {
  Press(1, 0, static_cast<float>(imgShow.width()) / 2, static_cast<float>(imgShow.height()) / 2);
}

void Button::DoUp() {
  Release(1, 0, static_cast<float>(imgShow.width()) / 2, static_cast<float>(imgShow.height()) / 2);
}

void Button::DoClick() {
  const auto X = static_cast<float>(imgShow.width()) / 2;
  const auto Y = static_cast<float>(imgShow.height()) / 2;
  blnForcedPress = true;
  Press(1, 0, X, Y);
  blnForcedPress = false;  // a refused press must not skip the hit test of the next one
  Release(1, 0, X, Y);
  // PlatformClick raises Click only if the press above got through the enabled and locked checks
  // and armed it.
  PlatformClick();
}

QSize Button::sizeHint() const {
  return imgUp.isNull() ? QWidget::sizeHint() : imgUp.size();
}

void Button::Press(short intButton, short intShift, float X, float Y) {
  if (!enabled_ || locked_ || intButton != 1) return;
  if (!IsOverPicture(X, Y) && !blnForcedPress) return;
  blnClickArmed = true;
  blnForcedPress = false;
  const bool was = blnLatched;
  // Trace for a toggle button: the first press sets the latch and shows Down; its release returns
  // early, so the button stays down. The second press clears the latch and returns without showing
  // anything; its release then shows Up and raises MouseUp.
  blnLatched = !was;
  buttonDown_ = !buttonDown_;
  // The second press of a latched toggle button only arms its release.
  if ((was && toggle_) || blnPressed) return;
  // A plain button pressed while already pressed skips this, so MouseDown is not raised twice.
  Show(Shown::Down);
  blnPressed = true;
  emit MouseDown(intButton, intShift, X, Y);
}

void Button::Release(short intButton, short intShift, float X, float Y) {
  if (!enabled_ || locked_ || !blnPressed || intButton != 1) return;
  if (blnLatched && toggle_) return;  // a toggle button stays down after its first click
  // A release made by the program may come while a widget the button sits in is off.
  Show(isEnabled() ? Shown::Up : Shown::Disabled);
  blnLatched = false;
  buttonDown_ = false;
  blnPressed = false;
  emit MouseUp(intButton, intShift, X, Y);
}

void Button::PlatformClick() {
  if (!enabled_ || !blnClickArmed) return;
  blnClickArmed = false;
  emit Click();
}

void Button::Show(Shown shown) {
  shown_ = shown;
  switch (shown) {
    case Shown::Up:
      ShowPicture(imgUp);
      break;
    case Shown::Down:
      ShowPicture(PictureDown());
      break;
    case Shown::Disabled:
      ShowPicture(PictureDisabled());
      break;
  }
}

void Button::ShowPicture(const QPixmap& picture) {
  imgShow = picture;
  // Clearing the flag makes the next hit test or paint rebuild the pixels from the new picture.
  blnShownMade_ = false;
  update();
}

const QImage& Button::ShownImage() const {
  if (!blnShownMade_) {
    // Converting to RGB32 keeps pixelColor comparisons independent of the picture's own format.
    shownImage_ = imgShow.toImage().convertToFormat(QImage::Format_RGB32);
    shownDisplay_ = SeeThroughMask(imgShow, maskColor_);
    blnShownMade_ = true;
  }
  return shownImage_;
}

const QPixmap& Button::ShownDisplay() const {
  // Rebuilds both cached forms when needed, since only ShownImage makes them.
  ShownImage();
  return shownDisplay_;
}

void Button::paintEvent(QPaintEvent*) {
  const QPixmap& display = ShownDisplay();
  if (display.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, display);
}

void Button::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  Press(MouseButtonCode(event->button()), ShiftCode(event->modifiers()), static_cast<float>(p.x()),
        static_cast<float>(p.y()));
}

// A quick second click is one more press: hosts such as the pad count every click.
void Button::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends a double-click event in place of the second press, so without this the second press
  // would never reach Press.
  mousePressEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  // Release runs first, so MouseUp reaches hosts before Click.
  Release(MouseButtonCode(event->button()), ShiftCode(event->modifiers()),
          static_cast<float>(p.x()), static_cast<float>(p.y()));
  // The platform's click: the left button pressed and released over the control.
  if (event->button() == Qt::LeftButton && rect().contains(p.toPoint())) PlatformClick();
}

void Button::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  const auto X = static_cast<float>(p.x());
  const auto Y = static_cast<float>(p.y());
  // Moves over mask-coloured pixels are not passed on to the host.
  if (IsOverPicture(X, Y))
    emit MouseMove(MouseButtonsCode(event->buttons()), ShiftCode(event->modifiers()), X, Y);
}

// A widget the button sits in was switched off or on: the look follows whether presses arrive.
void Button::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) ShowRestingLook();
  QWidget::changeEvent(event);
}

short MouseButtonCode(Qt::MouseButton button) {
  return MouseButtonsCode(button);
}

short MouseButtonsCode(Qt::MouseButtons buttons) {
  short code = 0;
  // Example: left and middle buttons held together give 1 | 4 = 5.
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

short ShiftCode(Qt::KeyboardModifiers modifiers) {
  short code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}
