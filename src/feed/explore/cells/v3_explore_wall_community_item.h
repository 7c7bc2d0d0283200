/*
 * Declares a reusable card that is filled by Initialize and sends its community to the list's
 * owner when tapped.
 */
#pragma once

#include "core/data/community_data.h"
#include "core/events/custom_event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "feed/feed_events.h"
#include "ui/images/url_image.h"
#include "ui/list/cell.h"

/// A community's card in a list.
class V3ExploreWallCommunityItem : public BaseCell, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, communityTitle)
  FIELD(Label*, communityDescription)
  FIELD(Label*, communityAddress)
  FIELD(UrlImage*, communityIcon)
  FIELD(Panel*, communityColor)

 public:
  void Initialize(Ref<CommunityData> community);
  Q_INVOKABLE void OnClicked() { SendEvent(ExploreEvents::COMMUNITY_CLICKED, CommunityArgs{communityData}); }

 private:
  // Replaced on each Initialize, so a reused card reports the community that it shows now.
  Ref<CommunityData> communityData;
};
