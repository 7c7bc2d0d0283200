#pragma once

#include "engine/engine.h"
#include "support/driver.h"

/// A bare engine, without the app's services, for testing components and widgets on a few lines of QML.
class Stage : public Driver {
 public:
  Stage() { TakeControl(); }

  /// Shows the QML, which may use QtQuick, QtQuick.Layouts, Tirvo and Kit without importing them, and runs one frame.
  QQuickItem* Load(const QString& qml);

  /// The `T` on the object of that `objectName`, in view or not; without a name, the first in the scene.
  template <class T>
  T* Get(const QString& name = {}) {
    return Objects::GetComponentsInChildren<T>(name.isEmpty() ? engine.Canvas() : Objects::Find(name)).front();
  }

  Engine engine;
};

/// Shows the QML under `parent` in the current engine.
QQuickItem* LoadQml(const QString& qml, QQuickItem* parent);
