/*
 * Fills an invitation card from the profile it was opened with, has the card captured once the
 * picture has loaded or failed, and on request shares it with a deep link to that profile.
 */
#include "accounts/settings/user_profile_share.h"

#include "core/helpers/constants.h"
#include "core/notifications/notification_content.h"
#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"

namespace {

constexpr char PROFILE_NAME_FORMAT[] = "@{0}";
constexpr char GET_APP_FORMAT[] = "{0} is inviting you to TIRVO, the social map of the world!";

}  // namespace

void UserProfileShare::Setup(const Args& args) {
  userData = args.Opened<ProfileShareArgs>().profile;
  profileNameText->SetText(Format(PROFILE_NAME_FORMAT, userData->handle));
  inviteText->SetText(Format(GET_APP_FORMAT, userData->name));
  // Both outcomes lead to the capture, so a profile whose picture can't be loaded still gets its
  // card. They are subscribed before Load, so that an immediate answer isn't missed.
  profileImage->onLoaded.Once(card, &ShareCard::Capture);
  profileImage->onFailed.Once(card, &ShareCard::Capture);
  profileImage->Load(userData->profilePicture);
}

void UserProfileShare::OnPressShare() {
  const QString link = Inject<IDeepLinksSystem>()->GenerateLongLinkFor(
      userData->id, EnumName(NotificationActionType::OpenUserProfile), {userData->id});
  card->Share(Format(ConstantTexts::TEXT_GET_STARTED_FORMAT, link));
}

QML_TYPE(UserProfileShare)

#include "moc_user_profile_share.cpp"
