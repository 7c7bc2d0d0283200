/*
 * Fills a card from the popup's arguments and has it captured once the author's picture has loaded
 * or failed. Setup keeps the author in userData, from which OnPressShare builds the link. Setup
 * must therefore run first.
 */
#include "posts/wall_post_item_share.h"
#include "core/screens/records/walls_screens.h"

#include "core/helpers/constants.h"
#include "core/notifications/notification_content.h"
#include "engine/text/format.h"
#include "engine/text/markup.h"

void WallPostItemShare::Setup(const Args& args) {
  const auto opened = args.Opened<WallPostShareArgs>();
  userData = opened.author ? opened.author : MakeRef<UserProfileData>();
  ShowPost(opened.text, opened.picture);

  shareButton->setVisible(false);
  profileNameText->SetMarkup(Format(PROFILE_NAME_FORMAT, EscapeMarkup(userData->name), EscapeMarkup(userData->handle)));
  footerText->SetText(Format(GET_APP_FORMAT, userData->name));
  // Both outcomes lead to the capture, and both are hooked up before Load, which can raise either
  // inside the call: a blank address fails at once.
  profileImage->onLoaded.Once(card, &ShareCard::Capture);
  profileImage->onFailed.Once(card, &ShareCard::Capture);
  profileImage->Load(userData->profilePicture);
}

void WallPostItemShare::ShowPost(const QString& text, const QImage& image) {
  for (Label* label : {postText, postTextOnly}) label->SetMarkup(text);
  // At most one of the two labels shows; blank text shows neither.
  postText->SetActive(!IsBlank(text) && !image.isNull());
  postTextOnly->SetActive(!IsBlank(text) && image.isNull());
  postImage->SetSprite(image);
  postImage->SetActive(!image.isNull());
}

void WallPostItemShare::OnPressShare() {
  const QString link = Inject<IDeepLinksSystem>()->GenerateLongLinkFor(
      userData->id, EnumName(NotificationActionType::OpenUserProfile), {userData->id});
  card->Share(Format(ConstantTexts::TEXT_GET_STARTED_FORMAT, link));
}

QML_TYPE(WallPostItemShare)
#include "moc_wall_post_item_share.cpp"
