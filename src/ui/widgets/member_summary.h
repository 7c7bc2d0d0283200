#pragma once

#include "core/data/user_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The first few members of a chat as pictures, and a line such as "You, Ada and 2 more".
class MemberSummary : public Component {
  Q_OBJECT
  LIST_FIELD(UrlImage, icons)
  FIELD(Label*, membersText)

 public:
  void SetupIconAndText(const List<Ref<UserProfileData>>& users);
};
