#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/toggle.h"

/// A choice of gender, by the names under which the profile keeps it.
class GenderSelector : public Component {
  Q_OBJECT
  /// One for each `UserGender`, in the order of their values.
  LIST_FIELD(Toggle, toggles)

 public:
  /// A text that names no gender, in any letter case, selects `Unknown`.
  void Select(const QString& name);
  QString Name() const;
};
