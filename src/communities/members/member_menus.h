#pragma once

#include "communities/common/community_popup.h"
#include "communities/members/members.h"
#include "core/events/community_events.h"

/// The base of the menus on one member, from which an admin can remove them from the community.
class CommunityMemberMenu : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, deleteMemberRequest)

 public:
  Q_INVOKABLE void OnPressRemove();

 protected:
  using ActionType = CommunityMemberManageArgs::ActionType;

  void AskToRemove(const QString& title, std::function<void()> remove);
  /// Sends `request` for the member, reports the action if it succeeds, and closes.
  Task Act(ActionType action, RequestBuilder request);

  Ref<CommunityMemberData> memberData;
};

/// Promotes, demotes or removes a member.
class V3CommunityManageMembers : public CommunityMemberMenu {
  Q_OBJECT
  FIELD(PathItemAsset*, promoteMemberRequest)
  FIELD(PathItemAsset*, demoteMemberRequest)
  FIELD(QQuickItem*, promoteButton)
  FIELD(QQuickItem*, demoteButton)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressPromote() { Run(Act(ActionType::Promote, Post(promoteMemberRequest))); }
  Q_INVOKABLE void OnPressDemote() { Run(Act(ActionType::Demote, Post(demoteMemberRequest))); }
};

/// Removes a member from a custom circle or from the community.
class V3CommunityCircleManageMember : public CommunityMemberMenu {
  Q_OBJECT
  FIELD(PathItemAsset*, removeCircleMemberRequest)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressRemoveFromCircle();

 private:
  Task RemoveFromCircle();

  Ref<CommunityCircleData> circleData;
};
