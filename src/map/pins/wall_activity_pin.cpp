#include "map/pins/wall_activity_pin.h"

#include <QRandomGenerator>
#include "engine/time.h"
#include "map/map_events.h"

namespace {

constexpr double POP_SECONDS = DynamicLocationPin::POP_SECONDS;
constexpr double LONGEST_POP_DELAY = 0.5;
constexpr double SETTLE_SECONDS = 0.25;
constexpr double CYCLE_SECONDS = 3;
constexpr double FRIENDS_POLL_SECONDS = 0.2;
constexpr double PULSE_SECONDS = 0.75;
/// The ring is soft and fades as it grows: side by side, it looks as smooth at this rate as at 60 frames a second, and
/// at rest it is what the home screen draws most. At 12 it would jump out of the disc.
constexpr double PULSE_RATE = 30;
constexpr double BADGE_SECONDS = 0.15;
constexpr double BADGE_DELAY = 0.175;

List<PostCategoryType> CategoriesOf(const WallData& wall) {
  auto categories = EnumExtensions::GetFlags(wall.categories);
  categories.Remove(PostCategoryType::None);
  categories.Remove(PostCategoryType::Community);
  return categories;
}

List<IconType> IconTypesOf(const WallData& wall) {
  List<IconType> types;
  const auto add = [&](IconType type, int times) { types.insert(types.end(), times, type); };
  add(IconType::EventIcon, wall.events);
  add(IconType::Experience, wall.IsExperience());
  add(IconType::FriendIcon, wall.friendsPosts ? wall.friends.Count() : 0);
  add(IconType::Conversation, !wall.conversations.empty());
  add(IconType::Broadcast, wall.containsLive);
  add(IconType::Category, CategoriesOf(wall).Count());
  return types;
}

}  // namespace

Ref<GeoPointData> WallActivityPin::PositionOf(const Ref<WallData>& wall) {
  if (!wall) return nullptr;
  return wall->IsExperience() && wall->experience->Location ? wall->experience->Location : wall->indicatorPosition;
}

void WallActivityPin::Setup(Ref<WallData> data, bool reinit) {
  StopAllRoutines();
  turning.Kill();
  SetFlip(1);
  iconSetup.Stop();
  appearWait.Stop();
  iconTypesToShow.clear();
  isAppeared = false;
  pinPosition = PositionOf(data);
  if (!pinPosition) return SetupEmpty();

  wallData = data;
  Objects::SetActive(body, true);
  Objects::SetActive(pinEdge, !data->isLandmark);
  Objects::SetActive(livePulseEffect, false);
  if (data->isLandmark) {
    Landmark()->Setup(*data);
  } else if (landmark) {
    Landmark()->Clear();
  }
  iconSetup = Run(SetupIcon());
  AppearAnimation(reinit);
}

void WallActivityPin::SetupEmpty() {
  wallData = nullptr;
  popping.Kill();
  if (landmark) Landmark()->Clear();
  Objects::SetActive(body, false);
}

QQuickItem* WallActivityPin::Part(QPointer<QQuickItem>& part, QQmlComponent* source) {
  if (!part) part = Objects::Instantiate(source, parts);
  return part;
}

LandmarkPin* WallActivityPin::Landmark() {
  return Objects::GetComponent<LandmarkPin>(Part(landmark, landmarkTemplate));
}

Task WallActivityPin::SetupIcon() {
  const List<IconType> types = IconTypesOf(*wallData);
  if (types.Contains(IconType::FriendIcon)) {
    // Until the friends are known the pin must not go on showing the wall that it had before.
    ShowPinMode(types.front() == IconType::FriendIcon ? IconType::WhiteCircle : types.front());
    face->SetFriends(co_await GetFriendIconUrlsAsync(wallData->friends));
  }
  face->SetCategories(CategoriesOf(*wallData));
  iconTypesToShow = types;
  if (wallData->isLandmark) After(0, [this] { Rect().SetAsLastSibling(); });
  if (types.Count() < 2) ShowPinMode(types.empty() ? IconType::WhiteCircle : types.front());
  StartAnimations();
}

Async<QStringList> WallActivityPin::GetFriendIconUrlsAsync(List<QString> friendIds) {
  const Inject<IUserProfile> userProfile;
  while (!userProfile->Loaded() || !userProfile->FriendsLoaded()) co_await Seconds(FRIENDS_POLL_SECONDS);
  QStringList urls;
  for (const QString& id : friendIds) {
    const auto person = userProfile->Friends().Find([&](const auto& each) { return each && each->id == id; });
    urls << (person ? person->profilePicture : QString());
  }
  co_return urls;
}

void WallActivityPin::StartAnimations() {
  if (iconTypesToShow.Count() > 1) StartRoutine(ChangeIconsRoutine());
  if (iconTypesToShow.Contains(IconType::Broadcast)) StartRoutine(PulseAnimationRoutine());
}

void WallActivityPin::AppearAnimation(bool reinit) {
  if (!reinit) {
    appearWait = After(SETTLE_SECONDS, [this] { FinishAppearing(); });
    return;
  }
  popping.Kill();
  rootParent->setScale(0);
  popping = Tweens::Value(this, 0, 1, POP_SECONDS, [this](double t) { rootParent->setScale(t * pinScale); })
                .SetEase(Ease::OutBack)
                .SetDelay(QRandomGenerator::global()->bounded(LONGEST_POP_DELAY))
                .OnComplete(this, [this] { FinishAppearing(); });
}

void WallActivityPin::FinishAppearing() {
  isAppeared = true;
  if (!popping.IsActive()) rootParent->setScale(pinScale);
}

// An appeared pin turns over to its next mode like a coin: the face that it shows narrows to its edge, and the next
// one widens from there. Neither is ever drawn mirrored, in whatever frames the turn is drawn.
void WallActivityPin::ShowPinMode(IconType iconType) {
  turning.Kill();
  SetFlip(1);
  modeChangedAt = Time::Elapsed();
  if (!isAppeared) return ShowFace(iconType);
  turning = Tweens::Value(this, -1, 1, POP_SECONDS, [this, iconType, isNext = false](double width) mutable {
              if (width >= 0 && !std::exchange(isNext, true)) ShowFace(iconType);
              SetFlip(std::abs(width));
            }).SetEase(Ease::OutCubic);
}

void WallActivityPin::ShowFace(IconType iconType) {
  currentIconType = iconType;
  pinScale = iconType == IconType::WhiteCircle ? SMALL_SCALE : NORMAL_SCALE;
  // A landmark keeps its size in every mode.
  if (landmark) RectTransform(landmark).SetScale(NORMAL_SCALE / pinScale);
  face->Show(iconType, *wallData, pinScale / NORMAL_SCALE);
  if (isAppeared) rootParent->setScale(pinScale);

  const bool isFriend = iconType == IconType::FriendIcon;
  if (isFriend && !face->HasFriendPicture() && wallData->containsLive) return;
  ShowLiveBadge(wallData->containsLive && !isFriend && iconType != IconType::EventIcon);
}

void WallActivityPin::SetFlip(double width) {
  if (width == std::exchange(flip, width)) return;
  Q_EMIT flipChanged();
}

// The badge's delay counts from the change of mode, not from the moment that the next face comes in halfway through
// a turn: its pop then ends with the turn, and the two share their frames.
void WallActivityPin::ShowLiveBadge(bool show) {
  if (!show) return Objects::SetActive(liveBadge, false);
  Objects::SetActive(Part(liveBadge, liveBadgeTemplate), true);
  liveBadge->setScale(0);
  const double delay = std::max(0.0, BADGE_DELAY - (Time::Elapsed() - modeChangedAt));
  Tweens::Scale(liveBadge, 1, BADGE_SECONDS).SetDelay(delay).SetEase(Ease::OutCubic);
}

// A pin that nobody sees keeps its face and its pulse until it is seen again, on the beat of its cycle.
Task WallActivityPin::ChangeIconsRoutine() {
  for (int index = 0;; index = (index + 1) % iconTypesToShow.Count()) {
    ShowPinMode(iconTypesToShow[index]);
    co_await Seconds(CYCLE_SECONDS);
    co_await UntilShown(Item(), CYCLE_SECONDS);
  }
}

Task WallActivityPin::PulseAnimationRoutine() {
  Objects::SetActive(Part(livePulseEffect, livePulseTemplate), true);
  livePulseEffect->setOpacity(0);
  for (;;) {
    co_await UntilShown(Item(), CYCLE_SECONDS);
    livePulseEffect->setScale(0.5);
    livePulseEffect->setOpacity(1);
    Tweens::Scale(livePulseEffect, 1, PULSE_SECONDS).SetEase(Ease::OutCubic).SetFrameRate(PULSE_RATE);
    Tweens::Fade(livePulseEffect, 0, PULSE_SECONDS).SetFrameRate(PULSE_RATE);
    co_await Seconds(CYCLE_SECONDS);
  }
}

void WallActivityPin::UpdatePosition(const MapView& map) const {
  if (pinPosition) map.Place(Item(), pinPosition->ToLatLong());
}

// A drag that starts on the pin goes to the map, and the button is then not clicked.
void WallActivityPin::OnPostsPressed() {
  SendEvent(PinEvents::POSTS_PRESSED, PinEventArgs{.wallData = wallData, .iconType = currentIconType});
}

void WallActivityPin::HideAnimation() { Tweens::Scale(rootParent, 0, POP_SECONDS).SetEase(Ease::OutCubic); }

void WallActivityPin::SetRenderSpace(WallPinRenderSpace renderSpace) {
  After(0, [this, renderSpace] {
    if (renderSpace == std::exchange(currentRenderSpace, renderSpace)) return;
    SendEvent(PinEvents::CHANGE_RENDER_SPACE, PinRenderSpaceArgs{renderSpace, Item()});
  });
}

QML_TYPE(WallActivityPin)
#include "moc_wall_activity_pin.cpp"
