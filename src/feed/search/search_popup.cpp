/*
 * Searches for places, people or hashtags, depending on the tab, and flies the map to a place that
 * is chosen. The base passes the typed text to `Find`, which hands it to the finder of the active
 * tab; that one adds the rows and returns their number. The rows report back through the events
 * bound in the constructor. For a place, `GoToPlace` hides the pins and minimizes the screen,
 * which stays alive until the flight arrives and closes it.
 */
#include "feed/search/search_popup.h"

#include "core/loaders/wall_posts_request_system.h"
#include "core/map/i_pins_manager.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/storage/preference_keys.h"
#include "engine/text/format.h"
#include "feed/feed_events.h"
#include "feed/search/search_item.h"
#include "map/pins/building_picker.h"
#include "platform/preferences.h"

namespace {

constexpr double PLACE_ZOOM = 17;

QString GetSearchPickerId(int page) {
  if (page == SearchPopup::People) return Constants::SEARCH_HISTORY_PEOPLE;
  return page == SearchPopup::Hashtags ? Constants::SEARCH_HISTORY_TAGS : Constants::SEARCH_HISTORY_PLACES;
}

/// A later record of the same user takes the earlier one's place.
List<Ref<UserProfileData>> EachOnce(const List<Ref<UserProfileData>>& people) {
  List<Ref<UserProfileData>> unique;
  for (const auto& person : people) {
    // Users with the ids 7, 9 and 7 give two entries: the third record replaces the first in its
    // place, and 9 stays second.
    const int known = unique.FindIndex([&](const auto& other) { return other->id == person->id; });
    (known < 0 ? unique.emplace_back() : unique[known]) = person;
  }
  return unique;
}

}  // namespace

SearchPopup::SearchPopup() {
  events.On(SearchEvents::RESULT_OPENED, [this] { Close(); })
      .On<SearchArgs>(SearchEvents::SEARCH_BUILDING, [this](const SearchArgs& chosen) {
        // A place without a location cannot be flown to, so its click leaves the screen as it is.
        if (chosen.poiSearchData && chosen.poiSearchData->location)
          GoToPlace(chosen.poiSearchData->location->ToLatLong());
      });
}

void SearchPopup::Setup(const Args& args) {
  Inject<IPreferences>()->SetInt("Hint_hintSearch", 1);
  BaseSearchPopup::Setup(args);
}

void SearchPopup::Close() {
  BaseSearchPopup::Close();
  // This also shows the pins that a flight has hidden.
  if (hasFoundPlaces) Inject<BuildingPicker>()->SetMode(WallMode::Normal);
}

void SearchPopup::OnPressedSelectPage(int page) {
  // The exchange stores the new tab and yields the old one. Pressing the active tab again leaves
  // its results alone, and the search scheduled below already finds the new tab in `activePage`.
  if (page == std::exchange(activePage, page)) return;
  search->Schedule();
  search->SetHistory(GetSearchPickerId(page));
}

Async<std::optional<int>> SearchPopup::Find(QString encodedTerm) {
  const auto find = activePage == Hashtags ? &SearchPopup::FindHashtags
                    : activePage == People ? &SearchPopup::FindPeople
                                           : &SearchPopup::FindPlaces;
  const std::optional<int> count = co_await (this->*find)(encodedTerm);
  // No title after a failure. An empty result shows "FOUND 0 RESULTS" for hashtags only; for
  // places and people the no-result view is enough.
  if (count && (*count > 0 || activePage == Hashtags)) {
    foundTitle->SetText(Format("FOUND {0} RESULTS", *count));
    foundTitle->SetActive(true);
  }
  co_return count;
}

void SearchPopup::ClearResults() {
  BaseSearchPopup::ClearResults();
  // The base clears the results whenever it starts over, so the count of an earlier search goes
  // together with its rows.
  foundTitle->SetActive(false);
}

Async<std::optional<int>> SearchPopup::FindPlaces(QString encodedTerm) {
  const auto places = co_await RequestPlaces(encodedTerm);
  if (!places) co_return ShowFailure(WALL_FAILURE, places.Error());
  // Set even if the list is empty, as any answered search for places makes `Close` reset the
  // picker.
  hasFoundPlaces = true;
  for (const auto& place : *places) AddRow<SearchItem>()->SetBuildingData(place);
  co_return places->Count();
}

Async<std::optional<int>> SearchPopup::FindPeople(QString encodedTerm) {
  const auto reply =
      co_await Get(peopleRequest).With("pageNumber", 0).With("name", encodedTerm).As<List<Ref<UserProfileData>>>();
  if (!reply) co_return ShowFailure("Cannot get data for this user", reply.Error());
  const auto people = EachOnce(*reply);
  for (const auto& person : people) AddRow<SearchItem>()->SetPersonData(person);
  // Counted after the merging, so that the title agrees with the rows.
  co_return people.Count();
}

Async<std::optional<int>> SearchPopup::FindHashtags(QString encodedTerm) {
  const auto reply = co_await Get(hashtagsRequest).With("hashtag", encodedTerm).As<List<Ref<HashTagData>>>();
  if (!reply) co_return ShowFailure(WALL_FAILURE, reply.Error());
  auto hashtags = *reply;
  // Followed hashtags come first, and the server's order holds within both groups: a, b, c, d with
  // b and d followed becomes b, d, a, c.
  std::stable_partition(hashtags.begin(), hashtags.end(), [](const auto& hashtag) { return hashtag->isFollowed; });
  for (const auto& hashtag : hashtags) AddRow<SearchItem>()->SetHashtagData(hashtag);
  co_return hashtags.Count();
}

// The details go to the log and the plain message to the user. Returning `nullopt` lets a finder
// report a failure and end in one statement.
std::nullopt_t SearchPopup::ShowFailure(const QString& message, const RequestFailure& failure) {
  Log::Info(failure.Message);
  uiSystem->ShowMessage(message);
  return std::nullopt;
}

void SearchPopup::GoToPlace(LatLong position) {
  Inject<IPinsManager>()->ShowPins(false);
  // Held weakly because the flight can outlast the screen. The posts at the destination are
  // requested even then.
  const auto onArrival = [position, screen = Weak(this)] {
    Inject<WallPostsRequestSystem>()->RequestWallData(LatLongAltitude(position));
    if (screen) screen->Close();
  };
  Inject<IWrldMapController>()->SmoothMoveTo(position, {.zoomLevel = PLACE_ZOOM, .OnOverHandler = onArrival});
  // Minimized rather than closed, since `Close` would show the pins again during the flight.
  if (!IsClosing()) Minimize(1, false);
}

QML_TYPE(SearchPopup)
#include "moc_search_popup.cpp"
