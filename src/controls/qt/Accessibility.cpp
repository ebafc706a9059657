#include "controls/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "controls/qt/Button.h"

namespace {

constexpr const char* kAlertProperty = "accessibleAlert";
constexpr const char* kShortcutProperty = "accessibleShortcut";

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(Button* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const Button* b = button();
    // A button hidden beneath another panel cannot be reached, as for the mouse.
    s.invisible = !b->ShownOnTop();
    s.disabled = !b->Clickable() && !(b->Toggle() && b->ButtonDown());
    s.checkable = b->Toggle();
    s.checked = b->Toggle() && b->ButtonDown();
    s.pressed = !b->Toggle() && b->ShownPicture() == Button::Shown::Down;
    s.focusable = false;
    return s;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && button()->Clickable()) button()->DoClick();
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    const QString keys = button()->property(kShortcutProperty).toString();
    if (actionName != pressAction() || keys.isEmpty()) return {};
    return {keys};
  }

 private:
  Button* button() const { return static_cast<Button*>(widget()); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("Button")) {
    if (auto* button = qobject_cast<Button*>(object)) return new ButtonAccessible(button);
  }
  if (object != nullptr && object->isWidgetType() && object->property(kAlertProperty).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ControlAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void MarkAsAlert(QWidget* widget) {
  InstallControlAccessibility();
  widget->setProperty(kAlertProperty, true);
}

void SetAccessibleShortcut(QWidget* button, const char* keys) {
  button->setProperty(kShortcutProperty, QString::fromLatin1(keys));
}
