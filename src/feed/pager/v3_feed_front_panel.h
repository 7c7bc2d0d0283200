#pragma once

#include "core/data/community_data.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/widgets/panel.h"
#include "feed/pager/overlay_helpers.h"
#include "feed/pager/post_controls.h"
#include "ui/share/share_profile.h"

class V3FeedBasePost;

/// What lies over a post in the feed: its author, category and place, its text and its actions.
class V3FeedFrontPanel : public PostControls, public ICustomEventSender, public IUsageEventSource {
  Q_OBJECT
  FIELD(V3FeedFrontPanelAnimationController*, feedAnimatorController)
  FIELD(V3FeedAddressLinkHandler*, addressLinkHandler)
  FIELD(Panel*, categoryBg)
  FIELD(Picture*, categoryIcon)
  FIELD(Label*, titleText)
  FIELD(QColor, addressColor)
  FIELD(Label*, postText)
  FIELD(QQuickItem*, postTextGo)
  FIELD(QQuickItem*, readMoreLessButton)

 public:
  virtual void Initialize(Ref<PostData> post, V3FeedBasePost* cell, Ref<ExperienceTypeData> experienceType,
                          Ref<CommunityData> community);
  virtual void PostWillFocus() { feedAnimatorController->PostWillFocus(); }
  virtual void PostWillUnFocus() {}
  /// The share button's.
  std::optional<JsonValue::Object> UsageEventProperties(const QString&) const override {
    return PostShareEvent(postData);
  }

  Q_INVOKABLE void OnShareClick() { SharePost(false); }
  Q_INVOKABLE void SharePost(bool toInstagram);
  Q_INVOKABLE void OnReadMoreClicked() { feedAnimatorController->SetReadMore(true); }
  /// Collapses the text if that is expanded, and otherwise leaves the feed.
  Q_INVOKABLE void OnBackClick();

 protected:
  virtual void SetCategoryIconWithTitle();
  /// "Food @ Corner Cup" as markup, with the place as a link.
  QString Title(const QString& color, const QString& kind, const QString& place) const;
  /// A post without attachments shows its text on the page itself.
  bool HasOverlayText() const { return !postData->attachments.empty() && !postData->text.isEmpty(); }

 private:
  void OnCreated() override;
  void OnAddressClicked();
  Task CheckPostTextLineCount();

  V3FeedBasePost* postController = nullptr;
};
