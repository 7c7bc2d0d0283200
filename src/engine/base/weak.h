#pragma once

#include <QObject>
#include <QPointer>
#include <type_traits>

#include "engine/base/ref.h"

/// The QObject behind a pointer to an object or to one of its interfaces.
template <class T>
QObject* AsObject(T* pointer) {
  if constexpr (std::is_base_of_v<QObject, T>) {
    return pointer;
  } else {
    return dynamic_cast<QObject*>(pointer);
  }
}

/// A reference to a QObject, by its class or by an interface, that empties when the object goes and throws if read
/// then.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* pointer) : object(AsObject(pointer)), pointer(pointer) {}

  T* Get() const { return object ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!object) FailEmpty(typeid(Weak));
    return pointer;
  }

 private:
  QPointer<QObject> object;
  T* pointer = nullptr;
};
