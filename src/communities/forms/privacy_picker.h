#pragma once

#include "core/data/enums.h"
#include "engine/scene/component.h"
#include "engine/widgets/slider.h"

/// A slider over the three privacy levels, with the chosen one marked and explained.
class CommunityPrivacyPicker : public Component {
  Q_OBJECT
  FIELD(Slider*, privacySlider)
  LIST_FIELD(QQuickItem, privacyHeaders)
  LIST_FIELD(QQuickItem, privacyKnobs)
  LIST_FIELD(QQuickItem, privacyBody)

 public:
  CommunityPrivacy Privacy() const;
  void SetPrivacy(CommunityPrivacy privacy) { Choose(static_cast<int>(privacy)); }
  Q_INVOKABLE void Choose(int level) { privacySlider->SetValue(level); }

 protected:
  void OnCreated() override;

 private:
  void ShowLevel();
};
