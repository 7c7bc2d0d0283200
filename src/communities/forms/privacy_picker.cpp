/*
 * Turns the slider's position into a privacy level and shows the header, knob or body that goes
 * with each level.
 */
#include "communities/forms/privacy_picker.h"

#include <cmath>

void CommunityPrivacyPicker::OnCreated() {
  SetPrivacy(CommunityPrivacy::Private);
  ShowLevel();
  privacySlider->onValueChanged.Subscribe(this, &CommunityPrivacyPicker::ShowLevel);
}

CommunityPrivacy CommunityPrivacyPicker::Privacy() const {
  // Rounds up, so that a position of 1.2 between two levels counts as level 2.
  return static_cast<CommunityPrivacy>(static_cast<int>(std::ceil(privacySlider->Value())));
}

void CommunityPrivacyPicker::ShowLevel() {
  for (int level = 0; level < privacyBody.Count(); ++level) {
    const bool chosen = level == static_cast<int>(Privacy());
    Objects::SetActive(privacyHeaders[level], !chosen);
    Objects::SetActive(privacyKnobs[level], chosen);
    Objects::SetActive(privacyBody[level], chosen);
  }
}

QML_TYPE(CommunityPrivacyPicker)

#include "moc_privacy_picker.cpp"
