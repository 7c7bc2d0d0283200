#pragma once

#include "core/data/community_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"

/// A tile with one experience type's icon and title, in its community's colour.
class SingleExperienceTypeController : public Component {
  Q_OBJECT
  FIELD(Picture*, experienceTypeIcon)
  FIELD(Panel*, experienceTypeGradient)
  FIELD(Label*, experienceTypeTitle)
  FIELD(QQuickItem*, newBanner)

 public:
  void Init(const ExperienceTypeData& type, const CommunityData& community, bool showNewBanner);
};
