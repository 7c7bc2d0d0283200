#pragma once

#include "core/data/community_data.h"
#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "feed/pager/tracked_load.h"

/// How many members gave each answer to an experience.
struct RSVPStatusCount {
  void Add(PostStatus status, int people);
  /// "2 people are going"; empty when nobody goes or is interested.
  QString Summary() const;

  int going = 0;
  int interested = 0;
  int notInterested = 0;
  RECORD(RSVPStatusCount, going, interested, notInterested)
};

/// A member's answer to an experience, and the line that counts everybody's.
class ExperienceRsvp : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, myPostStatusRequest)
  FIELD(PathItemAsset*, othersPostStatusRequest)
  FIELD(PathItemAsset*, setPostStatusRequest)
  /// For a viewer who has not said yes or maybe.
  FIELD(QQuickItem*, joinButtonGo)
  FIELD(Button*, statusButton)
  FIELD(QQuickItem*, goingPeopleCountGo)
  FIELD(Label*, goingPeopleCountText)
  LIST_FIELD(QQuickItem, statusLoading)
  LIST_FIELD(QQuickItem, rsvpLoading)

 public:
  /// Hides and forgets everything, and drops the loads that still run.
  void Reset();
  /// Loads what is not known or on its way yet.
  void Load(const QString& homeWallId, const QString& experienceId);
  void ChangeStatus(PostStatus status) { Run(SendMyPostStatusRequest(status)); }
  PostStatus MyPostStatus() const { return myPostStatus; }

 private:
  void OnDestroyed() override;
  RequestBuilder About(RequestBuilder request) const { return request.With("wallId", wallId).With("postId", postId); }
  Task LoadMyStatus();
  Task LoadCounts();
  Task SendMyPostStatusRequest(PostStatus status);
  void SetMyPostStatus(PostStatus status);
  void SetRSVPCount();

  QString wallId;
  QString postId;
  PostStatus myPostStatus = PostStatus::Unspecified;
  bool gotStatusData = false;
  Ref<RSVPStatusCount> rsvpStatsCount;
  TrackedLoad statusLoad;
  TrackedLoad countsLoad;
  RequestHandle statusChange;
};
