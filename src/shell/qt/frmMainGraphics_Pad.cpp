// The Buttons Pad: each of its 19 buttons types its caption into the melody editor as the mouse
// button goes down; "BS" and "Del" act as the backspace and delete keys.
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "controls/qt/Button.h"
#include "shell/qt/frmMainGraphics.h"

namespace {

// Queues a key press and release to the editor, exactly as if typed.
void PostKey(QWidget* target, Qt::Key key) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

}  // namespace

void frmMainGraphics::WirePadHandlers() {
  for (int i = 0; i < kPadButtonCount; ++i) {
    connect(btnButtonsPadButton[static_cast<size_t>(i)], &Button::MouseDown, this,
            [this, i](short Button, short Shift, float X, float Y) {
              btnButtonsPadButton_MouseDown(i, Button, Shift, X, Y);
            });
  }
}

void frmMainGraphics::btnButtonsPadButton_MouseDown(int Index, short /*Button*/, short /*Shift*/,
                                                    float /*X*/, float /*Y*/) {
  txtMelody->setFocus();
  const QString caption = btnButtonsPadButton[static_cast<size_t>(Index)]->Caption();
  // The editor shows the key presses read-only: the pad types nothing into them.
  if (txtMelody->isReadOnly()) return;
  if (caption == "BS") {
    PostKey(txtMelody, Qt::Key_Backspace);
  } else if (caption == "Del") {
    PostKey(txtMelody, Qt::Key_Delete);
  } else {
    txtMelody->insertPlainText(caption);
  }
}
