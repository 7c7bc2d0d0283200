#pragma once

#include <QMetaMethod>
#include <QPointer>
#include <QVariant>

/// The handler that a template names with `target` and `action`. The engine calls it itself, because an exception must
/// never unwind through QML.
class Action {
 public:
  Action() = default;
  /// Looks the Q_INVOKABLE `name` up on `target`, and warns about `control` when there is none. No name, no action.
  Action(QObject* control, QObject* target, const QString& name);

  /// Passes `argument` on when the handler takes one.
  void Invoke(QVariant argument = {}) const;

 private:
  QPointer<QObject> target;
  QMetaMethod method;
};
