#pragma once

#include "core/events/event_table.h"
#include "engine/widgets/panel.h"
#include "feed/pager/v3_feed_front_panel.h"
#include "posts/attachments/attachment_carousel.h"
#include "ui/list/cell.h"

/// Stands for posts that are still on their way: the last page, and the whole feed at first.
class V3FeedViewLoadingCellController : public BaseCell, public ICustomEventSender {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnCloseClicked();
};

/// A page of the feed: one post under its overlay.
class V3FeedBasePost : public BaseCell, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(V3FeedFrontPanel*, frontPanel)

 public:
  V3FeedBasePost();
  virtual void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType, Ref<CommunityData> community);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }
  /// Null for a post without a picture, and while that has not loaded.
  virtual QImage GetShareImage() const { return {}; }

  void PostWillFocus() { frontPanel->PostWillFocus(); }
  void PostWillUnFocus() { frontPanel->PostWillUnFocus(); }
  V3FeedFrontPanel* FrontPanel() const { return frontPanel; }

 protected:
  /// What the page's overlay and attachments tell it; a subclass binds its own events here in its constructor.
  EventTable events;
};

/// The page of a post without attachments.
class V3FeedTextPost : public V3FeedBasePost {
  Q_OBJECT
  FIELD(Label*, text)
  FIELD(Panel*, background)

 public:
  void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType, Ref<CommunityData> community) override;
};

/// The page of a post with attachments, which lie side by side.
class V3FeedAttachmentPost : public V3FeedBasePost {
  Q_OBJECT
  FIELD(AttachmentCarousel*, carousel)

 public:
  V3FeedAttachmentPost();
  void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType, Ref<CommunityData> community) override;
  QImage GetShareImage() const override;
  void SetLastSelectedPicture(int page) { carousel->SetLastSelectedPicture(page); }

 private:
  void OnCreated() override;
};
