/*
 * Steps through the tabs of a form, then posts the collected draft as a new community. OnChangeTab
 * is the one place that moves between steps, and it also sets the pins, the button text and the
 * map zoom. PostCommunityRequest creates the community first and uploads its picture second, with
 * communityData recording that the first half is done.
 */
#include "communities/create/v3_community_create.h"

#include <cmath>

#include "communities/common/membership.h"
#include "communities/common/presets.h"
#include "core/events/community_events.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/screens/records/communities_screens.h"

namespace {

// Keeps three decimals: 51.50735 becomes 51507.35, then 51507, then 51.507.
double RoundCoordinate(double degrees) { return std::nearbyint(degrees * 1000) / 1000; }

void SetExpanded(ExpandingRect* rect, bool expanded) { expanded ? rect->Expand() : rect->Shrink(); }

// A free function with its own Ref, so the reload does not depend on the wizard, which may close
// meanwhile.
Task AddToMyCommunities(Ref<CommunityData> community) { co_await Membership::Enter(community); }

}  // namespace

void V3CommunityCreate::Setup(const Args& args) {
  const auto opened = args.Opened<CommunityCreateArgs>();
  SetOneListener(opened.listener);
  location = opened.position;
  OnChangeTab(currentTab);
  colorPicker->Show();
  colorPicker->onChosen.Subscribe(this, [this](const QColor& color) {
    for (Toggle* pin : experiencePinIcon) pin->SetColor(color);
  });
  typePicker->Show();
  typePicker->onChanged.Subscribe(this, &V3CommunityCreate::UpdateExperiencePins);
}

void V3CommunityCreate::Close() {
  // A repeated call while the popup is closing must not send BACK again.
  if (IsClosing()) return;
  CommunityPopup::Close();
  SendEvent(CommunityEvents::BACK);
}

void V3CommunityCreate::OnPressNext() {
  // With three bodies, tab 2 is the last, as 2 + 1 reaches the count, and the press posts. The
  // title is checked only on leaving the first tab.
  if (currentTab + 1 >= bodyObject.Count()) {
    Run(PostCommunityRequest());
  } else if (currentTab == BasicInfo && nameInputField->Text().isEmpty()) {
    uiSystem->ShowWarning(EMPTY_TITLE);
  } else {
    OnChangeTab(currentTab + 1);
  }
}

void V3CommunityCreate::OnPressPrevious() { currentTab == BasicInfo ? OnPressBack() : OnChangeTab(currentTab - 1); }

void V3CommunityCreate::OnChangeTab(int index) {
  currentTab = index;
  for (int tab = 0; tab < bodyObject.Count(); ++tab) {
    SetExpanded(headersObject[tab], tab == index);
    SetExpanded(bodyObject[tab], tab == index);
  }
  SetExpanded(experiencePinRect, index != BasicInfo);
  nextButton->SetText(index == Privacy ? "Create" : "Next");

  const Inject<IWrldMapController> map;
  map->SmoothMoveTo(
      map->GetWrldGeoPosition().GetLatLong(),
      {.zoomLevel = index == Details ? ZOOM_OUT : ZOOM_IN_LEVEL, .transitionSpeed = ZOOM_SPEED, .minDistance = -1});
}

void V3CommunityCreate::UpdateExperiencePins() {
  const auto& types = typePicker->CurrentTypes();
  for (int index = 0; index < experiencePinIcon.Count(); ++index) {
    Toggle* pin = experiencePinIcon[index];
    // With 2 types and 4 pins, pins 0 and 1 turn on and the others off. Only a pin that is on has
    // a type to read an icon from.
    pin->SetIsOn(types.HasIndex(index));
    if (pin->IsOn()) pin->SetIcon(Presets::IconOf(*types[index]));
  }
}

CommunityData V3CommunityCreate::Draft() const {
  // Both geoPoint and homeGeoPoint share this one rounded point.
  const auto point =
      MakeRef<GeoPointData>({RoundCoordinate(location.GetLatitude()), RoundCoordinate(location.GetLongitude())});
  return {.color = colorPicker->Color(),
          .title = nameInputField->Text(),
          .description = descriptionInputField->Text(),
          .privacy = privacyPicker->Privacy(),
          .geoPoint = point,
          .experienceTypes = typePicker->CurrentTypes(),
          .homeGeoPoint = point};
}

Task V3CommunityCreate::PostCommunityRequest() {
  // After a failed upload the community exists already, and only its picture is left to send.
  if (!communityData) {
    const auto created = co_await Blocking(Post(postCommunityRequest).Body(Draft()).As<CommunityData>());
    if (!created) co_return uiSystem->ShowMessage(SERVER_ERROR);
    SetCommunity(*created);
    Detach(AddToMyCommunities(communityData));
  }
  // A failed upload takes neither branch, so the wizard stays open and another press tries the
  // picture again.
  if (!imagePicker->HasNewImage()) {
    Close();
    SendEvent(CommunityEvents::DONE, CommunityArgs{communityData});
  } else if (co_await imagePicker->Upload(communityData)) {
    // The reload above may have answered before the picture was there.
    Detach(AddToMyCommunities(communityData));
    SendEvent(CommunityEvents::DONE, CommunityArgs{communityData});
    Close();
  }
}

QML_TYPE(V3CommunityCreate)

#include "moc_v3_community_create.cpp"
