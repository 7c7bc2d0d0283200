/*
 * Pages through the top feed, the recent feed or the posts of a chosen hashtag. Tabs and chips
 * change the selection and then start over, which empties the list and asks for a first page.
 * Scrolling near an end asks for another page with the token of the last stored reply. Page loads
 * share one routine, so a new request replaces the one under way.
 */
#include "walls/hashtags/wall_explore_nearby_popup.h"
#include "core/screens/records/walls_screens.h"

#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "engine/input/input.h"
#include "walls/hashtags/wall_explore_hashtag_item.h"

namespace {

using enum WallPostsDirection;

/// Seconds after a page in which scrolling asks for no other.
constexpr double PAGING_PAUSE = 0.5;
/// The token with which a hashtag's posts start newest first.
constexpr char NEWEST_FIRST[] = "all";

}  // namespace

void WallExploreNearbyPopup::Setup(const Args& args) {
  SetOneListener(args.Opened<WallExploreNearbyArgs>().listener);

  scrollRectPosts->onValueChanged.Subscribe(this, &WallExploreNearbyPopup::OnScroll);
  WatchSwipes();
  Run(StartUp());
}

Task WallExploreNearbyPopup::StartUp() {
  co_await NextFrame();
  scrollRectPosts->Initialize(this);
  const auto user = Inject<IUserProfile>()->UserInfo();
  // A profile text of "#cats" gives the focus "cats"; one without a leading # gives an empty
  // focus.
  const QString focus =
      user && user->CustomExploreText.startsWith('#') ? QString(user->CustomExploreText).remove('#') : "";
  // Without a focus the posts need not wait for the chips. With one, they wait until the chips
  // tell whether that hashtag is trending, which saves loading a feed only to replace it.
  if (focus.isEmpty()) StartOver();
  const bool focused = co_await LoadTrendingHashtags(focus);
  if (focused) {
    DeleteAllPosts();
    RequestPosts("", Down);
  } else if (!focus.isEmpty()) {
    StartOver();
  }
}

Async<bool> WallExploreNearbyPopup::LoadTrendingHashtags(QString focus) {
  // A failed request counts as an empty list: no chips appear, and the zero count keeps the
  // hashtag row out of LeadingRows.
  const auto hashtags = (co_await Get(getTrendingHashtagRequest).As<List<Ref<HashTagData>>>()).ValueOr();
  bool focused = false;
  for (const auto& hashtag : hashtags) {
    auto* chip = Objects::Instantiate<WallExploreHashtagItem>(exploreHashtagTemplate, hashtagToggleGroup->Item());
    chip->Setup(hashtag->hashtagText, hashtag->count, hashtagToggleGroup,
                std::bind_front(&WallExploreNearbyPopup::OnPressHashtag, this));
    if (focus.isEmpty() || hashtag->hashtagText != focus) continue;
    focused = true;
    selectedHashtag = focus;
    chip->Rect().SetAsFirstSibling();
    // Set silently because StartUp asks for the posts itself; a notification would reach
    // OnPressHashtag and start a load of its own.
    chip->ManualSetToggle(true);
  }
  hashTagsCount = hashtags.Count();
  ReloadRows();
  co_return focused;
}

void WallExploreNearbyPopup::OnPressHashtag(bool toggle, const QString& hashtag) {
  // The chip that goes off because another one came on leaves the request to that one.
  if (!toggle && hashtagToggleGroup->ActiveToggle()) return;
  // Switching the last active chip off clears the hashtag, which brings back the feed of the
  // current tab.
  selectedHashtag = toggle ? hashtag : "";
  StartOver();
}

void WallExploreNearbyPopup::OnPressTopPosts(bool value) {
  // The tab being switched off reports too; ignoring it means that a change of tab starts one
  // load, not two.
  if (value) SelectTab(ExploreType::Top);
}

void WallExploreNearbyPopup::OnPressRecentPosts(bool value) {
  if (value) SelectTab(ExploreType::Recent);
}

void WallExploreNearbyPopup::SelectTab(ExploreType type) {
  exploreType = type;
  StartOver();
}

void WallExploreNearbyPopup::StartOver() {
  DeleteAllPosts();
  RequestPosts(exploreType == ExploreType::Recent && !selectedHashtag.isEmpty() ? NEWEST_FIRST : "", Down);
}

void WallExploreNearbyPopup::RequestPosts(const QString& continuationToken, WallPostsDirection direction) {
  // Ends the wait for an older page first, so that its posts are not added to a list that has
  // since been emptied or asked for something else.
  pageLoad.Stop();
  // A stopped load does not get to its own SetLoading call, so a loading row left at the top is
  // removed here.
  SetLoading(Up, false);
  pageLoad = Run(LoadPage(continuationToken, direction));
}

RequestBuilder WallExploreNearbyPopup::PageRequest(WallPostsDirection direction) const {
  // A chosen hashtag takes precedence over the tab, which then matters only for the first token
  // that StartOver picks.
  if (!selectedHashtag.isEmpty()) return Get(getHashtagPostRequest).With("hashtag", selectedHashtag);
  return Get(exploreType == ExploreType::Top ? getWallDiscoverTopRequest : getWallDiscoverRequest)
      .With("wallId", EMPTY_GUID)
      .With("direction", static_cast<int>(direction));
}

Task WallExploreNearbyPopup::LoadPage(QString continuationToken, WallPostsDirection direction) {
  // Keeps OnScroll from asking again while this page is under way, as each further request would
  // stop this one.
  ignoreScrollMove = true;
  SetLoading(direction, true);
  const auto page = co_await PageRequest(direction).With("continuationToken", continuationToken).As<PostRootData>();
  if (meClosingNow) co_return;
  SetLoading(direction, false);
  if (!page) {
    if (selectedHashtag.isEmpty()) uiSystem->ShowMessage(CANNOT_GET_POSTS);
    co_return;
  }
  postRootData = *page;
  MarkEnds(direction, *postRootData);
  if (!page->data.empty()) {
    // Posts fetched upwards go in front of the present ones, the others behind them.
    posts.Add(page->data, direction == Up);
    ReloadRows();
    // Scrolling stays blocked for another half second after rows were added, as the list has just
    // changed its height. An empty page changes nothing and skips the pause.
    co_await Seconds(PAGING_PAUSE);
  }
  ignoreScrollMove = false;
}

void WallExploreNearbyPopup::WatchSwipes() {
  Input& input = Input::Current();
  input.onPointerDown.Subscribe(this, [this](const PointerEvent& event) { firstMouseTouchY = event.position.y(); });
  input.onPointerMove.Subscribe(this, [this](const PointerEvent& event) {
    hasSwipe = std::abs(event.position.y() - firstMouseTouchY) > swipeThreshold;
  });
  input.onPointerUp.Subscribe(this, [this] { hasSwipe = false; });
}

void WallExploreNearbyPopup::OnScroll() {
  // With no posts the average height below would divide by zero, and there might be no stored
  // reply to take a token from.
  if (posts.IsEmpty() || ignoreScrollMove) return;
  const double height = scrollRectPosts->Content()->height();
  // An average over all content. With 10 posts in a height of 3000 it is 300: the next page is
  // asked for beyond 1800, four posts before the end, and a pull at the top counts beyond -75, a
  // quarter of a post.
  const double postHeight = height / posts.Count();
  const double y = scrollRectPosts->ContentPosition().y();
  const double velocity = scrollRectPosts->Velocity().y();
  // The wheel moves the list without giving it a velocity.
  if (y > 0 && y > height - 4 * postHeight && velocity >= 0 && !isLastPageDown) {
    RequestPosts(postRootData->continuationToken, Down);
  } else if (y < -0.25 * postHeight && velocity < 0 && hasSwipe && !isLastPageUp) {
    RequestPosts(postRootData->continuationToken, Up);
  }
}

List<QQuickItem*> WallExploreNearbyPopup::LeadingRows() const {
  List<QQuickItem*> rows{tabsLayer};
  if (hashTagsCount > 0) rows.push_back(hashtagLayer);
  if (isLoadingPostsAtTop) rows.push_back(headerLoadingPanel);
  return rows;
}

void WallExploreNearbyPopup::BindCard(BasePostItem& card, const Ref<PostData>& post) {
  card.Setup(post->wall, post, WallPostItemViewType::Explore);
}

void WallExploreNearbyPopup::OnDestroyed() { MapNavigation::ReopenHomeIfUncovered(); }

QML_TYPE(WallExploreNearbyPopup)
#include "moc_wall_explore_nearby_popup.cpp"
