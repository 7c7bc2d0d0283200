/*
 * Shows a post as a speech bubble on the map, standing over the post's wall, and swaps the home
 * panel for a notice while there is nothing to tour. Setup first looks for a position and, if
 * there is one, fills the labels and avatar, scales the bubble and places the marker last.
 */
#include "feed/highlights/user_highlights_cloud.h"

#include "core/helpers/date_time_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/helpers/text_helper.h"
#include "core/map/map_navigation.h"
#include "posts/post_text.h"

namespace {
constexpr double HEIGHT_ABOVE_WALL = 100;
}  // namespace

std::optional<LatLong> WallPositionOf(const PostData& post) {
  if (!post.wall || !HasPosition(post.wall->indicatorPosition)) return std::nullopt;
  return post.wall->indicatorPosition->ToLatLong();
}

void UserHighlightsCloud::Setup(const PostData& post) {
  const auto position = WallPositionOf(post);
  // Removes a marker that an earlier Setup may have placed. Past this line the wall and its
  // position are known to exist, so they are read without further checks.
  if (!position) return Hide();
  text->SetMarkup(post.text);
  userName->SetText(AuthorName(post) + " created a post");
  buildingName->SetText(DateTimeHelper::GetTimeAgoFormat(post.postTime) + " | " +
                        TextHelper::GetWallShortName(post.wall->name));
  userAvatar->Load(post.userInfo ? post.userInfo->profilePicture : QString());
  SetScaleFromDistance(post.wall->indicatorPosition->altitude + HEIGHT_ABOVE_WALL);
  marker->Place(*position);
}

void UserHighlightsCloud::SetScaleFromDistance(double height) {
  // With the default fields, an altitude of 150 gives a height of 250, half of 500, and so a scale
  // of 1.25. Heights above 500 stay at 1.5.
  bubble->setScale(std::lerp(1.0, maxScale, std::clamp(height / maxBuildingHeight, 0.0, 1.0)));
}

void UserHighlightsEmpty::Setup(const Args&) { uiSystem->HidePopup(Constants::POPUP_NAME_HOMEPANEL); }

void UserHighlightsEmpty::OnDestroyed() { MapNavigation::ReopenHome(); }

QML_TYPE(UserHighlightsCloud)
QML_TYPE(UserHighlightsEmpty)

#include "moc_user_highlights_cloud.cpp"
