/*
 * Lets the user pick a visibility and sends it to the listener on saving. Everyone and members
 * take effect at once, while specific circles stay provisional until the chooser answers through
 * `OnEvent`. `Confirm` marks a visibility as settled, and a cancelled chooser returns to the last
 * settled one.
 */
#include "communities/visibility/v3_community_post_privacy.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

using namespace CommunityEvents;

void V3CommunityPostPrivacy::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityPostPrivacyScreenArgs>(args);
  const bool isPublic = communityData->privacy == CommunityPrivacy::Public;
  everyoneToggle->SetInteractable(isPublic);
  circlesToggle->SetInteractable(communityData->isCurrentUserAdmin);
  Objects::SetActive(specificCirclesBlocker, !communityData->isCurrentUserAdmin);

  // Everyone isn't available unless the community is public, so it becomes CommunityMembers there.
  // This precedes switching the toggle on, since `ToggleOf` reads the settled value.
  Confirm(opened.current == Everyone && !isPublic ? CommunityMembers : opened.current);
  ToggleOf(privacySettings)->SetIsOn(true);
}

Toggle* V3CommunityPostPrivacy::ToggleOf(CommunityPostVisibility visibility) const {
  return visibility == Everyone ? everyoneToggle : visibility == SpcecifiedCircles ? circlesToggle : membersToggle;
}

void V3CommunityPostPrivacy::Confirm(CommunityPostVisibility visibility) {
  // Both are set together, so a later cancellation comes back to this value.
  privacySettings = lastPrivacySettings = visibility;
  selectCirclesButton->SetInteractable(visibility == SpcecifiedCircles);
}

void V3CommunityPostPrivacy::OnToggleEveryone(bool on) {
  if (on) Confirm(Everyone);
}

void V3CommunityPostPrivacy::OnToggleMembers(bool on) {
  if (on) Confirm(CommunityMembers);
}

void V3CommunityPostPrivacy::OnToggleCircles(bool on) {
  if (!on) return;
  // Leaves `lastPrivacySettings` alone: coming from CommunityMembers, a cancelled chooser still
  // finds that value and switches the members toggle back on.
  privacySettings = SpcecifiedCircles;
  selectCirclesButton->SetInteractable(true);
  OnSelectCircles();
}

Task V3CommunityPostPrivacy::OpenChooser() {
  // During `Setup` this screen is not on the stack yet, and would come to lie above the chooser there.
  co_await Until([this] { return uiSystem->PopupIsOpened(Id()); });
  auto* chooser = uiSystem->Open<ICustomEventSender>(
      CommunityChooseCirclesArgs{.community = communityData, .tickedIds = circlesIncluded}, true);
  if (chooser) chooser->SetOneListener(this);
}

EventTable V3CommunityPostPrivacy::Events() {
  EventTable events;
  events
      .On<CommunityCirclesArgs>(CIRCLES_CHOSEN,
                                [this](const CommunityCirclesArgs& ticked) {
                                  // Only now is the choice settled; from here a further
                                  // cancellation keeps specific circles selected.
                                  Confirm(SpcecifiedCircles);
                                  circlesIncluded = ticked.Circles;
                                })
      .On(CIRCLES_CANCELED, [this] {
        privacySettings = lastPrivacySettings;
        ToggleOf(privacySettings)->SetIsOn(true);
      });
  return events;
}

void V3CommunityPostPrivacy::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityPostPrivacy::OnPressSave() {
  // Without new circles the composer keeps those that it has.
  if (privacySettings != SpcecifiedCircles || !circlesIncluded.empty()) {
    // The circles chosen go along whatever the visibility, so `Privacy` tells whether they apply.
    SendEvent(CHANGE_PRIVACY, CommunityPostPrivacyArgs{.Privacy = privacySettings, .SpecificCircles = circlesIncluded});
  }
  Close();
}

QML_TYPE(V3CommunityPostPrivacy)

#include "moc_v3_community_post_privacy.cpp"
