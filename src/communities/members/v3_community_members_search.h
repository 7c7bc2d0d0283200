#pragma once

#include "communities/common/community_popup.h"
#include "communities/members/v3_community_member_item.h"
#include "core/events/event_table.h"
#include "ui/autocomplete/debounced_search.h"
#include "ui/list/row_pool.h"

/// Finds people by name and adds those who are picked to a community.
class V3CommunityMembersSearch : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, searchUserRequest)
  FIELD(PathItemAsset*, addMemberRequest)
  FIELD(DebouncedSearch*, search)
  FIELD(QQuickItem*, searchContent)
  FIELD(QQmlComponent*, userItem)
  FIELD(QQuickItem*, addSelectedButton)
  FIELD(QQuickItem*, noResultFound)
  FIELD(QQuickItem*, enterSomethingObject)
  OPTIONAL_FIELD(int, loadingMemberCount, 14)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void OnPressAddSelected() { Run(AddSelected()); }

 private:
  using Users = List<Ref<UserProfileData>>;

  EventTable Events();
  void OnRowToggled(V3CommunityMemberItem* row, const MemberToggleArgs& toggled);
  void ShowLoadingRows();
  void StopLoading();
  Task Search(QString text);
  void ShowResults(Users users);
  Task AddSelected();

  Members communityMembers;
  /// In the order in which they were picked. Their rows are taken out of the pool, and stay on top.
  Users selectedUsers;
  RowPool<V3CommunityMemberItem> memberItems;
  Routine searching;
  bool isLoading = false;
  EventTable events = Events();
};
