/*
 * Paints the disc for one icon mode: first the mode's fixed look, then, for friends, categories
 * and experiences, the details of the wall over it. Each Show of a friend or category moves on to
 * the next one.
 */
#include "map/pins/wall_pin_face.h"

#include "core/helpers/graphics_helper.h"

namespace {

// Steps before the caller reads: with a count of 3, index 0 gives 1, 1 gives 2 and 2 gives 0. An
// index beyond a list that has become shorter, or any index with a count of 0, gives 0.
int Advance(int& index, qsizetype count) { return index = index + 1 < count ? index + 1 : 0; }

void Paint(PinDisc* disc, const GraphicsHelper::IconLook& look) {
  disc->SetGradient(look.start, look.end);
  disc->SetIcon(look.icon);
}

}  // namespace

void WallPinFace::SetFriends(QStringList avatarUrls) {
  friendAvatarUrls = std::move(avatarUrls);
  friendIndex = 0;
}

void WallPinFace::Show(IconType iconType, const WallData& wall, double zoom) {
  const PinLook* look = pinMode[static_cast<int>(iconType)];
  disc->SetZoom(zoom);
  disc->SetGradient(look->color, look->endColor);
  disc->SetIcon(look->icon);
  disc->SetIconColor(look->iconColor);
  if (friendIcon) friendIcon->SetActive(iconType == IconType::FriendIcon);

  if (iconType == IconType::FriendIcon) ShowNextFriend();
  if (iconType == IconType::Category) ShowNextCategory();
  if (iconType == IconType::Experience) {
    Paint(disc, GraphicsHelper::ExperienceLook(userProfile->GetCommunityPresets(), wall.experience->CommunityColor,
                                               wall.experience->CommunityExperienceTypeIcon));
  }
}

void WallPinFace::ShowNextFriend() {
  if (!friendIcon) friendIcon = Objects::Instantiate<UrlImage>(friendIconTemplate, disc);
  // For an empty list value() yields an empty string instead of failing.
  friendIcon->Load(friendAvatarUrls.value(Advance(friendIndex, friendAvatarUrls.size())));
}

void WallPinFace::ShowNextCategory() {
  const PostCategoryType type = postCategoryTypes[Advance(categoryIndex, postCategoryTypes.Count())];
  const auto entry =
      userProfile->PostCategories().Find([&](const auto& each) { return HasFlag(each->category, type); });
  // Without a matching entry the disc keeps the mode's fixed look.
  if (entry) Paint(disc, GraphicsHelper::CategoryLook(*entry));
}

QML_TYPE(PinLook)
QML_TYPE(WallPinFace)
#include "moc_wall_pin_face.cpp"
