#pragma once

#include <QtQml/qqml.h>
#include <QQmlListProperty>

#include "engine/base/list.h"

// What a template sets. Each macro declares a protected member and its property; they stand first in a class.

/// A field that every template must set; one that forgets it fails to load and names it.
#define FIELD(Type, name)                    \
  Q_PROPERTY(Type name MEMBER name REQUIRED) \
 protected:                                  \
  Type name{};

/// A field that a template may leave at the given default; write `nullptr` or `{}` for none.
#define OPTIONAL_FIELD(Type, name, fallback) \
  Q_PROPERTY(Type name MEMBER name)          \
 protected:                                  \
  Type name = fallback;

/// A list of objects, `buttons: [yes, no]`, kept as a `List<Type*>`.
#define LIST_FIELD(Type, name)                                \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##Property) \
 protected:                                                   \
  List<Type*> name;                                           \
  QQmlListProperty<Type> name##Property() { return ListProperty(this, name); }

/// Lets templates that `import Tirvo` use the class. It stands at the end of the class's source file.
#define QML_TYPE(Class) \
  static const bool registered##Class = AddQmlType([] { qmlRegisterType<Class>("Tirvo", 1, 0, #Class); });

/// Queues a registration with QML, which the first engine runs.
bool AddQmlType(void (*registration)());
void RegisterQmlTypes();

template <class T>
QQmlListProperty<T> ListProperty(QObject* object, List<T*>& items) {
  using Property = QQmlListProperty<T>;
  static constexpr auto of = [](Property* property) { return static_cast<List<T*>*>(property->data); };
  return Property(
      object, &items, [](Property* p, T* item) { of(p)->push_back(item); },
      [](Property* p) -> qsizetype { return of(p)->Count(); }, [](Property* p, qsizetype i) { return (*of(p))[i]; },
      [](Property* p) { of(p)->clear(); });
}
