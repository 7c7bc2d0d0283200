/*
 * Fills a post's card with its controls, a text page and a carousel of attachments. Page changes
 * leave the card as an event that names the cell, while a preview request from an attachment opens
 * the viewer.
 */
#include "feed/location/v3_location_wall_post.h"

#include "feed/pager/post_looks.h"
#include "posts/post_events.h"

void V3LocationWallPost::OnCreated() {
  carousel->SetOneListener(this);
  carousel->onPageChanged.Subscribe(this, [this](int page) {
    SendEvent(PostEvents::IMAGE_SELECTED, ImageSelectionArgs{.imageIndex = page, .cellIndex = CellIndex()});
  });
}

void V3LocationWallPost::Initialize(Ref<PostData> post, Ref<WallData> wall) {
  controls->Show(post, wall);
  // A check-in has no text of its own, and would be a blank card.
  const QString text = post->checkin && post->text.isEmpty() ? EscapeMarkup(PostLooks::Headline(*post)) : post->text;
  // The headline is escaped above because Init sets its argument as markup.
  locationTextItem->Init(text);
  // This line and the next test the same text, so a hidden item is never handed to the carousel as
  // a page.
  locationTextItem->SetActive(!text.isEmpty());
  carousel->Show(*post, text.isEmpty() ? nullptr : locationTextItem->Item());
}

void V3LocationWallPost::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  V3BasePost::OnEvent(sender, evName, args);
  if (evName == AttachmentEvents::PREVIEW_ME) carousel->OpenViewer(sender);
}

QML_TYPE(V3LocationWallPostTextItem)
QML_TYPE(V3LocationWallPost)

#include "moc_v3_location_wall_post.cpp"
