#include "communities/visibility/v3_community_post_privacy.h"

#include "communities/visibility/v3_community_choose_circles.h"
#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"

void V3CommunityPostPrivacy::Setup(const Args& args) {
  SetOneListener(args.Object<ICustomEventListener>(0));
  SetCommunity(args.Record<CommunityData>(1));
  const bool isPublic = communityData->privacy == CommunityPrivacy::Public;
  everyoneToggle->SetInteractable(isPublic);
  circlesToggle->SetInteractable(communityData->isCurrentUserAdmin);
  Objects::SetActive(specificCirclesBlocker, !communityData->isCurrentUserAdmin);

  const auto given = args.Get<CommunityPostVisibility>(2).value_or(Everyone);
  Confirm(given == Everyone && !isPublic ? CommunityMembers : given);
  ToggleOf(privacySettings)->SetIsOn(true);
}

Toggle* V3CommunityPostPrivacy::ToggleOf(CommunityPostVisibility visibility) const {
  return visibility == Everyone ? everyoneToggle : visibility == SpcecifiedCircles ? circlesToggle : membersToggle;
}

void V3CommunityPostPrivacy::Confirm(CommunityPostVisibility visibility) {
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
  privacySettings = SpcecifiedCircles;
  selectCirclesButton->SetInteractable(true);
  OnSelectCircles();
}

Task V3CommunityPostPrivacy::OpenChooser() {
  // During `Setup` this screen is not on the stack yet, and would come to lie above the chooser there.
  co_await Until([this] { return uiSystem->PopupIsOpened(Id()); });
  auto* chooser = uiSystem->ShowPopup<ICustomEventSender>(Constants::POPUP_COMMUNITIES_CHOOSE_CIRCLE, true,
                                                          {communityData, circlesIncluded});
  if (chooser) chooser->SetOneListener(this);
}

void V3CommunityPostPrivacy::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName == V3CommunityChooseCircles::CIRCLES_UPDATED) {
    Confirm(SpcecifiedCircles);
    circlesIncluded = args.Get<V3CommunityChooseCircles::CommunityCirclesArgs>().value().Circles;
  } else if (evName == V3CommunityChooseCircles::CANCELED) {
    privacySettings = lastPrivacySettings;
    ToggleOf(privacySettings)->SetIsOn(true);
  }
}

void V3CommunityPostPrivacy::OnPressSave() {
  // Without new circles the composer keeps those that it has.
  if (privacySettings != SpcecifiedCircles || !circlesIncluded.empty()) {
    SendEvent(CommunityEvents::CHANGE_PRIVACY,
              CommunityPostPrivacyArgs{.Privacy = privacySettings, .SpecificCircles = circlesIncluded});
  }
  Close();
}

QML_TYPE(V3CommunityPostPrivacy)

#include "moc_v3_community_post_privacy.cpp"
