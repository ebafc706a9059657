// The picture button every window is built from. It shows one of three pictures supplied by its
// host (up, down, disabled), treats pixels of the mask colour as not belonging to the button, and
// turns left-button presses into MouseDown, MouseUp and Click through a small state machine that
// serves plain buttons, latching toggle buttons and locked buttons.
//
// Mouse coordinates are pixels within the control. Button codes: 1 left, 2 right, 4 middle; Shift
// codes: 1 Shift, 2 Ctrl, 4 Alt.
//
// The control's Enabled property is its own: a disabled Button still receives the mouse (so
// MouseMove keeps reaching the host) but ignores presses and shows its disabled picture. Calling
// setEnabled on a Button pointer sets this property; QWidget's own enabled state is left alone.
//
// The look always tells whether the button responds: it shows its disabled picture also while it
// is locked at rest, and while a widget it sits in is switched off. A locked toggle button that
// is latched down keeps its down picture: it shows the mode that is selected.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class Button : public QWidget {
  Q_OBJECT

 public:
  explicit Button(QWidget* parent = nullptr);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool blnEnabled);
  // Same as SetEnabled, so that the usual Qt call does the right thing on a Button.
  void setEnabled(bool blnEnabled) { SetEnabled(blnEnabled); }

  QPixmap PictureUp() const { return imgUp; }
  // Shows the picture at once, whatever the state, and sizes the control to it.
  void SetPictureUp(const QPixmap& picture);
  QPixmap PictureDown() const;
  void SetPictureDown(const QPixmap& picture);
  QPixmap PictureDisabled() const;
  void SetPictureDisabled(const QPixmap& picture);

  bool Toggle() const { return toggle_; }
  void SetToggle(bool blnToggle) { toggle_ = blnToggle; }
  // Reflects the latch; setting it moves nothing.
  bool ButtonDown() const { return buttonDown_; }
  void SetButtonDown(bool blnDown) { buttonDown_ = blnDown; }
  bool Locked() const { return locked_; }
  void SetLocked(bool blnLocked);

  QColor MaskColor() const { return maskColor_; }
  void SetMaskColor(const QColor& color);
  // Hosts read it (the pad types it); the control never draws it.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& strCaption) { caption_ = strCaption; }
  QPixmap MaskPicture() const { return maskPicture_; }
  void SetMaskPicture(const QPixmap& picture) { maskPicture_ = picture; }

  // Drive the state machine from code: DoToggle presses without the hit test and releases;
  // DoDown presses at the centre (hit test applies); DoUp releases at the centre.
  void DoToggle();
  void DoDown();
  void DoUp();
  // A click from the keyboard: what a left-button click at the centre does (press, release and
  // Click), without the hit test. A disabled or locked button ignores it, as it ignores the mouse.
  void DoClick();

  // Which picture imgShow holds now; for hosts and tests.
  enum class Shown { Up, Down, Disabled };
  // Where the down and disabled pictures come from while the host has set none: asked the
  // first time the picture is needed, so that a button never pressed or disabled never has
  // them made.
  using PictureSource = std::function<QPixmap(Shown)>;
  void SetPictureSource(PictureSource source) { pictureSource_ = std::move(source); }
  Shown ShownPicture() const { return shown_; }
  // Shown and the topmost control at its centre: not hidden, nor beneath another panel.
  bool ShownOnTop() const;
  // What a click would reach now: shown on top, enabled, and not locked.
  bool Clickable() const;
  // True when the shown picture at (X, Y) is on the control and not of the mask colour.
  bool IsOverPicture(float X, float Y) const;

  QSize sizeHint() const override;

 signals:
  void Click();
  void DblClick();  // declared for hosts; never raised
  void MouseDown(short Button, short Shift, float X, float Y);
  void MouseMove(short Button, short Shift, float X, float Y);
  void MouseUp(short Button, short Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // True when the button would ignore a press at rest, so that it shows its disabled picture.
  bool LooksDisabled() const;
  // Shows the disabled picture while the button looks disabled, and the picture of its state
  // once it no longer does.
  void ShowRestingLook();
  void Press(short intButton, short intShift, float X, float Y);
  void Release(short intButton, short intShift, float X, float Y);
  void PlatformClick();
  void Show(Shown shown);
  void ShowPicture(const QPixmap& picture);

  // imgShow as pixels for the hit test, and with the mask colour see-through for painting;
  // both made when first needed after the shown picture changes.
  const QImage& ShownImage() const;
  const QPixmap& ShownDisplay() const;

  QPixmap imgShow;  // the picture on view
  QPixmap imgUp;
  mutable QPixmap imgDown;
  mutable QPixmap imgDisabled;
  PictureSource pictureSource_;
  mutable QImage shownImage_;
  mutable QPixmap shownDisplay_;
  mutable bool blnShownMade_ = false;

  bool enabled_ = true;
  bool toggle_ = false;
  bool buttonDown_ = false;
  bool locked_ = false;
  QColor maskColor_;
  QString caption_;
  QPixmap maskPicture_;
  Shown shown_ = Shown::Up;

  bool blnLatched = false;
  bool blnPressed = false;
  bool blnForcedPress = false;
  bool blnClickArmed = false;
};

// The mouse button and modifier codes the controls' events carry.
short MouseButtonCode(Qt::MouseButton button);
short MouseButtonsCode(Qt::MouseButtons buttons);
short ShiftCode(Qt::KeyboardModifiers modifiers);
