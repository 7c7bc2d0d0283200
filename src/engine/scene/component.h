#pragma once

#include <QQmlParserStatus>

#include "engine/async/promise.h"
#include "engine/async/waits.h"
#include "engine/base/args.h"
#include "engine/base/scope_guard.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/container.h"
#include "engine/scene/fields.h"
#include "engine/scene/objects.h"
#include "engine/time.h"

/// Behaviour that a template attaches to a scene object by declaring it inside that item.
class Component : public QObject, public QQmlParserStatus, public Behaviour {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)

 public:
  Component() : Behaviour(this) {}

  QQuickItem* Item() const final { return qobject_cast<QQuickItem*>(parent()); }

 private:
  void classBegin() final {}
  void componentComplete() final { Attach(); }
};

/// Makes a component on `item` from code and runs its created and enabled hooks.
template <class T>
T* AddComponent(QQuickItem* item) {
  auto* component = new T;
  Objects::Adopt(item, component);
  return component;
}

/// Behaviour that is itself a scene object: labels, buttons, lists.
class Widget : public QQuickItem, public Behaviour {
  Q_OBJECT

 public:
  Widget() : Behaviour(this) {}
  ~Widget() override { disconnect(this, &QQuickItem::visibleChanged, this, nullptr); }

  QQuickItem* Item() const final { return const_cast<Widget*>(this); }

 protected:
  void componentComplete() override;
};
