#pragma once

#include "core/data/user_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"

/// A friend's picture and name as a chip that is on or off. Its template shows which.
class UserDataToggle : public Component {
  Q_OBJECT
  FIELD(Toggle*, toggle)
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, profileNameText)

 public:
  using Handler = std::function<void(bool, const Ref<UserProfileData>&)>;

  /// A change of state is still reported to the earlier handler, for the earlier user.
  void Set(const Ref<UserProfileData>& data, Handler handler, bool isOn);
  const Ref<UserProfileData>& GetUserData() const { return userData; }
  Toggle* UserToggle() const { return toggle; }
  Q_INVOKABLE void OnToggle(bool value);

 private:
  Ref<UserProfileData> userData;
  Handler onToggle;
};
