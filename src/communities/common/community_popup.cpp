/*
 * Supplies the shared colour, community setter and request prefix for community screens.
 */
#include "communities/common/community_popup.h"

#include "core/helpers/colours.h"
#include "core/helpers/graphics_helper.h"

QColor CommunityPopup::CommunityColor() const {
  // The stored colour lacks the "#", which is added here; without a community the default applies.
  return communityData ? GraphicsHelper::ColorFromHTML("#" + communityData->color) : Constants::TIRVO_DEFAULT_COLOR;
}

void CommunityPopup::SetCommunity(Ref<CommunityData> community) {
  communityData = std::move(community);
  Q_EMIT communityChanged();
}

RequestBuilder CommunityPopup::Here(RequestBuilder request) const {
  request.With("communityId", communityData->communityId);
  return request;
}

#include "moc_community_popup.cpp"
