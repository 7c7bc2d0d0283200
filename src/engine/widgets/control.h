#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/look.h"

/// A widget that the user works: it has an accessible `label` and runs the handler named by `target` and `action`.
class Control : public Widget {
  Q_OBJECT
  LOOK(QObject*, target, nullptr)
  LOOK(QString, action, {})
  LOOK(QString, label, {})

 public:
  /// The same switch as a template's `enabled`, so it also holds for the controls inside this one.
  void SetInteractable(bool interactable) { setEnabled(interactable); }
  bool IsInteractable() const { return isEnabled(); }
  void SetLabel(const QString& name) { labelWrite(name); }

 protected:
  void componentComplete() override;
  virtual void Restyle() {}

  /// Warns when `target` has no handler of this name.
  void CheckAction(const QString& name);
  void RunAction(const QString& name, const QVariant& argument = {});
};
