/*
 * Builds an `Action` afresh for each check and each run, so a later change of `target` or `action`
 * takes effect.
 */
#include "engine/widgets/control.h"

#include "engine/scene/action.h"

void Control::componentComplete() {
  Widget::componentComplete();
  CheckAction(action);
}

void Control::CheckAction(const QString& name) { const Action probe(this, target, name); }

void Control::RunAction(const QString& name, const QVariant& argument) { Action(this, target, name).Invoke(argument); }

#include "moc_control.cpp"
