#pragma once

#include "communities/common/community_popup.h"
#include "communities/members/members.h"
#include "core/events/event_table.h"

/// The menu of a community, which relays its screens' news to the home.
class V3CommunityBrowseManage : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  LIST_FIELD(QQuickItem, adminButtons)
  FIELD(QQuickItem*, leaveCommunityButton)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressEditCommunity();
  Q_INVOKABLE void OnPressManageExperience();
  Q_INVOKABLE void OnPressSetPrivacy();
  Q_INVOKABLE void OnPressManageMembers();
  Q_INVOKABLE void OnPressSetNotification();
  Q_INVOKABLE void OnPressInvite();
  Q_INVOKABLE void OnPressDeleteCommunity();
  Q_INVOKABLE void OnPressLeaveCommunity();

 private:
  EventTable Events();
  /// Opens a screen that changes the community, whose news this menu relays.
  template <class R>
  void OpenEditor() {
    uiSystem->Open(R{.community = communityData, .listener = this});
  }

  std::optional<Members> communityMembers;
  EventTable events = Events();
};
