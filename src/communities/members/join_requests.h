#pragma once

#include "communities/members/v3_community_member_item.h"
#include "core/events/event_table.h"
#include "core/rest/request.h"
#include "ui/list/row_pool.h"

/// The section of the members screen in which an admin answers the requests to join.
class CommunityJoinRequests : public Component, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getPendingRequests)
  FIELD(PathItemAsset*, getConfirmRequest)
  FIELD(PathItemAsset*, getRejectRequest)
  FIELD(QQmlComponent*, userItem)
  FIELD(QQuickItem*, pendingContent)
  FIELD(Label*, pendingCountText)

 public:
  Task Load(QString community);
  int PendingNumber() const { return pendingNumber; }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  /// Raised at the press; one of the next two follows with the server's answer.
  Event<Ref<CommunityMemberData>> onAccepted;
  Event<> onConfirmed;
  Event<Ref<CommunityMemberData>> onAcceptFailed;

 protected:
  void OnCreated() override { rows.Init(userItem, pendingContent); }

 private:
  EventTable Events();
  Task Accept(V3CommunityMemberItem* row, Ref<CommunityMemberData> member);
  /// Counts the request as answered, and puts it back if the server refuses.
  Async<bool> Answer(PathItemAsset* request, V3CommunityMemberItem* row, Ref<CommunityMemberData> member);
  Task Decline(V3CommunityMemberItem* row, Ref<CommunityMemberData> member);
  void SetPendingNumber(int number);

  QString communityId;
  RowPool<V3CommunityMemberItem> rows;
  int pendingNumber = 0;
  int loads = 0;
  EventTable events = Events();
};
