#include "controls/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "controls/qt/Button.h"

namespace {

constexpr const char* kAlertProperty = "accessibleAlert";
constexpr const char* kHiddenProperty = "accessibleHidden";
constexpr const char* kShortcutProperty = "accessibleShortcut";

class ButtonAccessible : public QAccessibleWidget {
 public:
  // The mode buttons latch in pairs, one of each pair down: Qt's bridge to screen readers has no
  // toggle-button role, and radio button is what it reports for such buttons of its own.
  explicit ButtonAccessible(Button* button)
      : QAccessibleWidget(button,
                          button->Toggle() ? QAccessible::RadioButton : QAccessible::Button) {}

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

bool HiddenFromScreenReaders(const QObject* object) {
  return object != nullptr && object->property(kHiddenProperty).toBool();
}

// A widget with helper children: they are left out of the children it reports.
class WidgetWithoutHelpers : public QAccessibleWidget {
 public:
  explicit WidgetWithoutHelpers(QWidget* widget)
      : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // The child widgets Qt reports for a widget, less the helpers.
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child == nullptr || child->isWindow() || HiddenFromScreenReaders(child)) continue;
      if (child->objectName() == QLatin1String("qt_rubberband")) continue;
      if (child->inherits("QFocusFrame") || child->inherits("QMenu")) continue;
      shown.append(child);
    }
    return shown;
  }
};

bool HasHelperChild(const QObject* object) {
  for (const QObject* child : object->children()) {
    if (HiddenFromScreenReaders(child)) return true;
  }
  return false;
}

QAccessibleInterface* ControlAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("Button")) {
    if (auto* button = qobject_cast<Button*>(object)) return new ButtonAccessible(button);
  }
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (object->property(kAlertProperty).toBool())
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
  if (HiddenFromScreenReaders(object)) return new QAccessibleWidget(widget, QAccessible::ListItem);
  // Asked once for each class of the widget, its own first: answered for the first.
  if (className == QLatin1String(object->metaObject()->className()) && HasHelperChild(object))
    return new WidgetWithoutHelpers(widget);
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

void HideFromScreenReaders(QWidget* widget) {
  InstallControlAccessibility();
  widget->setProperty(kHiddenProperty, true);
}

void SetAccessibleShortcut(QWidget* button, const char* keys) {
  button->setProperty(kShortcutProperty, QString::fromLatin1(keys));
}
