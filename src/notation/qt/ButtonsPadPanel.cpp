/*
 * Builds an on-screen pad of skinned buttons in a frame on the main window and types their
 * captions into the melody editor. A button's mouse-down focuses the editor, then inserts the
 * caption, or posts a Backspace or Delete key for "BS" and "Del". The frame is enabled only while
 * SetEnabled has not locked the panel and the editor is not read-only. An event filter on the
 * editor re-checks this whenever the editor's read-only state changes.
 */
#include "notation/qt/ButtonsPadPanel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "controls/qt/Button.h"
#include "controls/qt/MainWindowSkin.h"
#include "controls/qt/SkinnedWidgets.h"
#include "controls/qt/Twips.h"

namespace {

// Queues a key press and release to the editor, exactly as if typed.
void PostKey(QWidget* target, Qt::Key key) {
  // postEvent takes ownership of each event, and both are delivered through the event loop after
  // the mouse handler returns.
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// Position and width of one key, passed through Px like the frame's geometry; every key has the
// same height, 735.
struct PadKey {
  const char* caption;
  int left, top, width;
};

// The order of this table gives each button its index. The captions are what gets typed, except
// "BS" and "Del", and the space key is wider than the rest.
constexpr std::array<PadKey, ButtonsPadPanel::kPadButtonCount> kPad = {{
    {"1", 705, 45, 750},     {"2", 1410, 45, 750},    {"3", 2130, 45, 750},
    {"4", 2835, 45, 750},    {"6", 3540, 45, 750},    {"8", 4230, 45, 750},
    {"a", 15, 720, 750},     {"b", 705, 720, 750},    {"c", 1410, 720, 750},
    {"d", 2115, 720, 750},   {"e", 2835, 720, 750},   {"f", 3540, 720, 750},
    {"g", 4230, 720, 750},   {"-", 4950, 720, 750},   {".", 405, 1410, 750},
    {"BS", 1125, 1410, 750}, {" ", 1860, 1410, 1950}, {"Del", 3780, 1410, 750},
    {"#", 4500, 1410, 750},
}};

}  // namespace

ButtonsPadPanel::ButtonsPadPanel(QWidget* window, QPlainTextEdit& editor)
    : QObject(window), txtMelody_(editor) {
  setObjectName("ButtonsPadPanel");
  fraButtonsPad = NewFrame(window, "fraButtonsPad", 195, 3255, 5880, 2145);
  for (int i = 0; i < kPadButtonCount; ++i) {
    const PadKey& key = kPad[static_cast<size_t>(i)];
    auto* button = new Button(fraButtonsPad);
    // The control array btnButtonsPadButton(i): each element is named with its index.
    const QString name = QString("btnButtonsPadButton%1").arg(i);
    button->setObjectName(name);
    button->setProperty("Index", i);
    button->SetMaskColor(kMaskBlue);
    button->SetCaption(QString::fromLatin1(key.caption));
    ApplyButtonSkin(button, name, QSize(Px(key.width), Px(735)));
    button->move(Px(key.left), Px(key.top));
    button->setMouseTracking(true);
    btnButtonsPadButton[static_cast<size_t>(i)] = button;
    // i is captured by value, so each button reports its own index.
    connect(button, &Button::MouseDown, this, [this, i] { btnButtonsPadButton_MouseDown(i); });
  }
  // The editor tells when it becomes read-only or editable again.
  txtMelody_.installEventFilter(this);
  ShowEnabledState();
}

void ButtonsPadPanel::SetEnabled(bool blnEnabled) {
  // The lock is kept apart from the editor's read-only state, so unlocking does not enable the pad
  // while the editor is read-only.
  blnLocked_ = !blnEnabled;
  ShowEnabledState();
}

void ButtonsPadPanel::ShowEnabledState() {
  fraButtonsPad->setEnabled(!blnLocked_ && !txtMelody_.isReadOnly());
}

bool ButtonsPadPanel::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed and then passed on, never consumed.
  if (watched == &txtMelody_ && event->type() == QEvent::ReadOnlyChange) ShowEnabledState();
  return QObject::eventFilter(watched, event);
}

void ButtonsPadPanel::btnButtonsPadButton_MouseDown(int Index) {
  // The editor takes focus even when it is read-only and nothing will be typed.
  txtMelody_.setFocus();
  const QString caption = btnButtonsPadButton[static_cast<size_t>(Index)]->Caption();
  // The editor shows the key presses read-only: the pad types nothing into them.
  if (txtMelody_.isReadOnly()) return;
  if (caption == "BS") {
    PostKey(&txtMelody_, Qt::Key_Backspace);
  } else if (caption == "Del") {
    PostKey(&txtMelody_, Qt::Key_Delete);
  } else {
    // Inserts at the editor's cursor, as typed text would be.
    txtMelody_.insertPlainText(caption);
  }
}
