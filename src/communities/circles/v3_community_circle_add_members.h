/*
 * Holds the state of picking members: a copy of the circle, an offer for each candidate and the
 * number of promotions under way. Setup must run first, since it creates the circle that choosing
 * and saving work on. Rows, chips and the details screen report through OnEvent.
 */
#pragma once

#include "communities/circles/v3_community_circle_added_members_controller.h"
#include "communities/common/community_popup.h"
#include "communities/members/v3_community_member_item.h"
#include "core/events/event_table.h"

/// Picks members for a new circle or an existing one; for the admins' circle that promotes them.
class V3CommunityCircleAddMembers : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, editCircleDetailsRequest)
  FIELD(PathItemAsset*, promoteMemberRequest)
  FIELD(Label*, headerText)
  FIELD(Label*, countText)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, availableMembersContent)
  FIELD(QQuickItem*, nobodyNotice)
  FIELD(QQmlComponent*, chipTemplate)
  FIELD(QQuickItem*, addedMembersSV)
  FIELD(QQuickItem*, addedMembersSVContent)
  FIELD(Button*, saveMembersButton)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void SetFilteredMembers(const QString& text);
  Q_INVOKABLE void OnSaveClicked();

 private:
  using Chip = V3CommunityCircleAddedMembersController;

  // Ties a candidate to its row and chip. A non-null chip is itself the mark of a chosen member;
  // there is no separate flag.
  struct Offer {
    Ref<CommunityMemberData> member;
    V3CommunityMemberItem* row = nullptr;
    /// Only while the member is chosen.
    Chip* chip = nullptr;
  };

  EventTable Events();
  void OfferMembers(Members members);
  void Choose(const QString& userId, bool selected);
  void UpdateFooter();
  Task SaveMembers();
  Task PromoteMembers();
  Task Promote(Ref<CommunityMemberData> member);
  void Finish();

  CircleViewType viewType = CircleViewType::AddCircle;
  Ref<CommunityCircleData> communityCircleData;
  // The filter hides rows but does not shorten this list.
  List<Offer> offers;
  int promoteRequests = 0;
  // Built while the object is constructed, which works because Events only captures this and reads
  // no fields until an event arrives.
  EventTable events = Events();
};
