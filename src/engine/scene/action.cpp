/*
 * Resolves a handler by name once, at construction, and calls it later through Qt's meta-object
 * system. Without a live target and a found method, a call does nothing.
 */
#include "engine/scene/action.h"

#include <QQmlInfo>

#include "engine/base/log.h"

Action::Action(QObject* control, QObject* target, const QString& name) : target(target) {
  if (name.isEmpty()) return;
  const QMetaObject* type = target ? target->metaObject() : &QObject::staticMetaObject;
  // Runs from the last method down, so a derived class's handler is found before its base's.
  for (int i = type->methodCount() - 1; i >= 0 && !method.isValid(); --i) {
    if (type->method(i).name() == name.toLatin1() && type->method(i).parameterCount() <= 1) method = type->method(i);
  }
  if (!method.isValid()) qmlWarning(control) << "The target has no action " << name;
}

void Action::Invoke(QVariant argument) const {
  if (!target || !method.isValid()) return;
  if (method.parameterCount() == 1) argument.convert(method.parameterMetaType(0));
  // The first slot is for a return value, which is not wanted; the argument follows.
  void* values[] = {nullptr, argument.data()};
  Guarded([&] { QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, method.methodIndex(), values); });
}
