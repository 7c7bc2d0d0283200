/*
 * Maps a gender's name to a toggle and back, using the enum value as the index.
 */
#include "accounts/settings/gender_selector.h"

#include "core/data/enums.h"

void GenderSelector::Select(const QString& name) {
  // "fEMALE" becomes "Female" before it is parsed.
  const auto gender = ParseEnum<UserGender>(name.left(1).toUpper() + name.mid(1).toLower());
  toggles[static_cast<int>(gender.value_or(UserGender::Unknown))]->SetIsOn(true);
}

QString GenderSelector::Name() const {
  // With no toggle on, the negative index is raised to 0, the first toggle.
  return EnumName(static_cast<UserGender>(std::max(0, toggles.FindIndex(std::mem_fn(&Toggle::IsOn)))));
}

QML_TYPE(GenderSelector)

#include "moc_gender_selector.cpp"
