/*
 * Declares a popup that extends the circle list and also listens for events, which reach it
 * through `OnEvent` and an event table built once. The admin and everyone circles have rows of
 * their own, while `circleRows` pools rows that can be reused. Whether editing is offered is
 * worked out from two facts when asked, not stored.
 */
#pragma once

#include "communities/circles/circle_list_popup.h"
#include "communities/members/join_requests.h"
#include "core/events/event_table.h"
#include "ui/widgets/generic_buttons.h"

/// A community's circles and, for an admin who edits, its requests to join and the ways to add people.
class V3CommunityMembers : public CircleListPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, editCommunityRequest)
  FIELD(CommunityJoinRequests*, joinRequests)
  FIELD(QQuickItem*, addMemberButton)
  FIELD(QQuickItem*, inviteMemberButton)
  FIELD(QQuickItem*, welcomeToCirclesBlock)
  FIELD(GenericButtonWithSVGTexts*, adminCircleItem)
  FIELD(GenericButtonWithSVGTexts*, everyoneCircleItem)
  FIELD(QQuickItem*, customCircleSection)
  FIELD(QQuickItem*, customCircleSkeleton)
  FIELD(QQuickItem*, customCircleContent)
  FIELD(QQmlComponent*, circleItem)
  FIELD(QQuickItem*, controlsContent)
  FIELD(QQuickItem*, addCircleButton)
  FIELD(QQuickItem*, emptyCircleNotice)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressAddMember();
  Q_INVOKABLE void OnPressInviteMember();
  Q_INVOKABLE void OnPressAddCircle();
  Q_INVOKABLE void OnPressSetCirclesFromDialog();
  Q_INVOKABLE void OnPressNotNowFromDialog();

 private:
  // Both must hold: an admin outside edit mode gets false, as does anyone else in it. It reads
  // `communityData`, so that must be set before the first call.
  bool IsEditable() const { return communityData->isCurrentUserAdmin && isEditMode; }
  EventTable Events();
  void FollowJoinRequests();
  /// Tells the listener of the members, and shows them.
  void ShowMembers();
  void ReportMembers();
  Task GetMembersRequest();
  Task LoadCircles();
  Task RepostCommunity();
  void SetupElements();
  void ShowDefaultCircles();
  void ShowCustomCircles();
  Ref<CommunityCircleData> FindCircle(CommunityCircleType type) const;
  void ShowCircle(GenericButtonWithSVGTexts* row, const Ref<CommunityCircleData>& circle);

  bool isEditMode = false;
  Circles communityCircleDatas;
  RowPool<GenericButtonWithSVGTexts> circleRows;
  bool updatingCommunity = false;
  bool communityWasUpdate = false;
  // As an optional member the guard can outlive the function that makes it; it ends when it is
  // reset or with the popup.
  std::optional<ScopeGuard> waitingForUpdate;
  // Built during construction, before `Setup`, so handlers may capture `this` but should read the
  // popup's state only when an event arrives.
  EventTable events = Events();
};
