/*
 * Fills the card of a bookable event in one of two looks, upcoming or past. Setup decides between
 * them once, by comparing the post's time with the present, and stores the result in validityType.
 * Title, colours, icon, button and date line all follow that stored choice, so a card that is on
 * show when its event begins keeps the upcoming look until Setup runs again.
 */
#include "posts/integration_post_item.h"

#include "core/helpers/date_time_helper.h"
#include "engine/text/format.h"
#include "posts/post_text.h"

void IntegrationPostItem::Setup(Ref<SimpleWallData> wall, Ref<PostData> post, WallPostItemViewType view,
                                MentionUsers mentions, bool interactable) {
  // The arguments are moved from here, so what follows reads the postData member instead.
  BasePostItem::Setup(std::move(wall), std::move(post), view, std::move(mentions), interactable);
  using enum WallIntegrationItemValidityType;
  // Has to be known before SetIntegrationData, which picks its texts and sprites by it.
  validityType = DateTimeHelper::TimeHasPassed(postData->postTime) ? Retired : Active;
  CanUpdateValues();
  SetIntegrationData();
}

void IntegrationPostItem::SetIntegrationData() {
  const bool active = IsActiveEvent();
  text->SetMarkup(postDataManipulatedText);
  authorThePost->SetText(Format(active ? "Event - {0}" : "Past Event - {0}", AuthorName(*postData)));
  authorThePost->SetColor(active ? activeTitleColor : retiredTitleColor);
  integrationIcon->SetSprite(active ? activeEventSprite : retiredEventSprite);
  integrationLinkButton->SetText("BOOK EVENT");
  integrationLinkButton->SetIcon(eventActionSprite);
  integrationLinkButton->SetInteractable(active);
  integrationLinkButton->SetActive(active);
}

void IntegrationPostItem::UpdateValues() {
  BasePostItem::UpdateValues();
  postDate->SetText(IsActiveEvent() ? "Upcoming " + DateTimeHelper::GetTimeFormat(postData->postTime)
                                    : DateTimeHelper::GetTimeAgoFormat(postData->postTime));
}

IntegrationPostItem::IntegrationPostItem() {
  events.On(AttachmentEvents::IMAGE_LOADED, [this] {
    imageAspectRatio = carousel->Pooler()->GetBiggestImageAspectRatio();
    Q_EMIT imageAspectRatioChanged();
    ReloadOwnCell("Image");
  });
}

void IntegrationPostItem::OnExternalLinkClicked() {
  // Text that is not a web address is ignored, as OpenIfWebAddress opens nothing for it.
  if (IsActiveEvent()) PostText::OpenIfWebAddress(postData->externalUrl);
}

QML_TYPE(IntegrationPostItem)
#include "moc_integration_post_item.cpp"
