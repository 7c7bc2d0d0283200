/*
 * Holds a circle's members beside those of its community, and turns events from the popups it
 * opens into changes of these lists followed by a redraw.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "communities/members/v3_community_member_item.h"
#include "core/events/event_table.h"
#include "ui/list/row_pool.h"

/// The members of one circle, where an admin who edits also manages them.
class V3CommunityCircleMembers : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(Label*, titleText)
  FIELD(Label*, memberText)
  FIELD(Label*, memberCountText)
  FIELD(QQuickItem*, memberContent)
  FIELD(QQmlComponent*, userItem)
  FIELD(QQuickItem*, addMemberToCommunityButton)
  FIELD(QQuickItem*, addMemberToCircleButton)
  FIELD(QQuickItem*, editCircleButton)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressAddMemberToCommunity();
  Q_INVOKABLE void OnPressAddMemberToCircle();
  Q_INVOKABLE void OnPressEditCircle();

 private:
  // Dereferences circleData, so it may be called only once Setup has filled it.
  bool Is(CommunityCircleType type) const { return circleData->circleType == type; }
  EventTable Events();
  void OpenOptions(const Ref<CommunityMemberData>& member);
  void ApplyAction(const CommunityMemberManageArgs& action);
  void SetMemberType(const QString& userId, const QString& type);
  void RemoveFromCircle(const QString& userId);
  void Redraw();

  bool isEditMode = false;
  // Passed to the popup that adds people to the circle, and sent to the listener after a member's
  // role changes or the member is deleted.
  Members communityMembers;
  /// Its `members` are the rows' source and what every save of the circle sends.
  Ref<CommunityCircleData> circleData;
  RowPool<V3CommunityMemberItem> memberItems;
  // Built during construction, before Setup. That works because the handlers only capture `this`
  // and read the other fields when an event arrives.
  EventTable events = Events();
};
