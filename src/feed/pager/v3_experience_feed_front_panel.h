#pragma once

#include "feed/pager/experience_rsvp.h"
#include "feed/pager/v3_feed_front_panel.h"

/// The overlay of a community's experience: adds its type and date, the community, and the viewer's answer. What the
/// source did not deliver is loaded when the page comes into view.
class V3ExperienceFeedFrontPanel : public V3FeedFrontPanel {
  Q_OBJECT
  FIELD(PathItemAsset*, experienceDataRequest)
  FIELD(PathItemAsset*, communityDataRequest)
  FIELD(ExperienceRsvp*, rsvp)
  FIELD(QQuickItem*, circleVisibilityGo)
  FIELD(QQuickItem*, moreDetailsButton)
  FIELD(Label*, communityTitle)
  FIELD(Panel*, communityBg)
  FIELD(UrlImage*, communityImage)
  /// The join button and its hint, for a viewer who is no member.
  LIST_FIELD(QQuickItem, joinCommunityObjects)
  LIST_FIELD(QQuickItem, experienceLoading)
  LIST_FIELD(QQuickItem, communityLoading)

 public:
  V3ExperienceFeedFrontPanel();
  void Initialize(Ref<PostData> post, V3FeedBasePost* cell, Ref<ExperienceTypeData> experienceType,
                  Ref<CommunityData> community) override;
  void PostWillFocus() override;

  void OnMoreClick() override;
  Q_INVOKABLE void OpenRSVPPanel();
  Q_INVOKABLE void JoinCommunity();
  Q_INVOKABLE void OpenCommunityHome();
  Q_INVOKABLE void OpenAttendeesList();

 private:
  void OnDestroyed() override { CancelLoads(); }
  void SetCategoryIconWithTitle() override;
  void CancelLoads();
  Task LoadExperienceType();
  Task LoadCommunity();
  void ShowCommunity();
  Task WaitForServerRefresh();
  void OpenAndListen(const QString& id, const Args& args);

  Ref<ExperienceTypeData> experienceTypeData;
  Ref<CommunityData> communityData;
  TrackedLoad experienceLoad;
  TrackedLoad communityLoad;
};
