/*
 * Shows the profile's callout of the configured type if it is enabled and its countdown has not
 * ended. The check runs at once if the profile is loaded, otherwise after its first successful
 * load. Folding is independent of that and only animates the height of the block.
 */
#include "walls/picker/create_free_post_event_reminder.h"

#include "core/profile/i_user_profile.h"
#include "engine/tween/tween.h"

void CreateFreePostEventReminder::ExpandClicked() {
  isExpanded = !isExpanded;
  RectTransform(chevronImage).SetRotation(isExpanded ? 180 : 0);
  // A tween left from an earlier press would go on changing the same height towards the opposite
  // end.
  Tweens::Kill(reminderBlock);
  Tweens::Height(reminderBlock, isExpanded ? expandedHeight : foldedHeight, animationDuration).SetEase(Ease::InOutQuad);
}

void CreateFreePostEventReminder::OnStarted() {
  const Inject<IUserProfile> profile;
  if (profile->Loaded()) return CheckIfCanShowCallout();
  profileLoad = profile->OnLoad.Subscribe(this, [this](bool success) {
    // A failed load keeps the subscription, so a later success still triggers the check.
    if (success) CheckIfCanShowCallout();
  });
}

void CreateFreePostEventReminder::CheckIfCanShowCallout() {
  // Ends the wait, so further profile loads do not repeat the check.
  profileLoad.Cancel();
  const auto callout = Inject<IUserProfile>()->Callouts().Find(
      [this](const auto& item) { return item && static_cast<int>(item->calloutType) == calloutItemType; });
  const bool shows = callout && callout->enabled && callout->countdownEndUtc > Time::Now();
  Objects::SetActive(reminderBlock, shows);
  if (!shows) return;

  reminderImage->Load(callout->icon);
  reminderTitle->SetText(callout->title);
  reminderDescription->SetText(callout->description);
  reminderCountdownController->SetCountdownData(*callout, ReminderCountdownController::CountdownFormat::LongOneUnit);
}

QML_TYPE(CreateFreePostEventReminder)
#include "moc_create_free_post_event_reminder.cpp"
