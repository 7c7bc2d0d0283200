/*
 * Shows a person, a place or a hashtag as one row and acts on a click by the kind that was set
 * last. Each setter keeps what the click will need and leaves the looks to `Show`. A click on a
 * person or a hashtag opens a screen from here, while a place is handed to the listener, which
 * decides what to do with it. Either way the choice is then tracked.
 */
#include "feed/search/search_item.h"

#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_system.h"
#include "core/tracking/events_tracking_system.h"

namespace {

void TrackChoice(const JsonValue::Object& properties) {
  Inject<IEventsTrackingSystem>()->TrackEvent(Constants::TRACK_EVENT_NAME_SELECTED_SEARCH_RESULT, properties);
}

}  // namespace

void SearchItem::SetPersonData(const Ref<UserProfileData>& person) {
  userId = person->id;
  Show(SearchItemType::Account, person->name, '@' + person->handle);
  userProfileIcon->Load(person->profilePicture);
}

void SearchItem::SetBuildingData(const Ref<PoiSearchData>& place) {
  placeData = place;
  Show(SearchItemType::Place, place->name, place->address);
}

void SearchItem::SetHashtagData(const Ref<HashTagData>& hashtag) {
  hashtagData = hashtag;
  Show(SearchItemType::Tag, '#' + hashtag->hashtagText, {});
}

void SearchItem::OnClick() {
  switch (itemType) {
    case SearchItemType::Account:
      Open(UserProfileArgs::ID, Args::Of(UserProfileArgs{userId}));
      return TrackChoice({{"userId", userId}});
    case SearchItemType::Place:
      SendEvent(SEARCH_BUILDING, SearchArgs{placeData});
      return TrackChoice({{"isHighlightable", placeData->highlightable}, {"placeName", placeData->name}});
    case SearchItemType::Tag:
      Open(HashTagPostArgs::ID, Args::Of(HashTagPostArgs{.hashtag = hashtagData}));
      return TrackChoice({{"hashtag", hashtagData->hashtagText}});
    // A row that no setter has filled ignores the click.
    case SearchItemType::Unknown: return;
  }
}

void SearchItem::Show(SearchItemType type, const QString& firstLine, const QString& secondLine) {
  itemType = type;
  userProfileIcon->SetActive(type == SearchItemType::Account);
  Objects::SetActive(buildingIcon, type == SearchItemType::Place);
  Objects::SetActive(tagIcon, type == SearchItemType::Tag);
  title->SetText(firstLine);
  desc->SetText(secondLine);
  // A hashtag has no second line, so its label is hidden rather than left empty.
  desc->SetActive(type != SearchItemType::Tag);
}

void SearchItem::Open(const QString& popupId, const Args& args) {
  // The new screen is asked for before the event goes out, because `SearchPopup` closes itself on
  // that event.
  Inject<IUISystem>()->ShowPopup(popupId, true, args);
  SendEvent(RESULT_OPENED);
}

QML_TYPE(SearchItem)
#include "moc_search_item.cpp"
