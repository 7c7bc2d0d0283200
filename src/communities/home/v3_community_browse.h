/*
 * Declares the screen that joins a community's header, its type filter and its two post blocks. It
 * is both sender and listener: the experiences block hears the chosen type from it, while the
 * popups it opens send their changes to OnEvent. The press handlers can be called from QML, and
 * the loads run as coroutines on the same members, so a member can still be empty when a handler
 * runs.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "communities/home/community_blocks.h"
#include "communities/home/experience_type_filter.h"
#include "communities/members/members.h"
#include "core/events/event_table.h"
#include "core/profile/communities_proxy.h"
#include "ui/animations/fades.h"
#include "ui/images/url_image.h"
#include "ui/layout/expanding_rect.h"

/// A community's home: who it is, its experiences and its wall.
class V3CommunityBrowse : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataFromWallId)
  FIELD(PathItemAsset*, getCommunityMembersRequest)
  FIELD(PathItemAsset*, leaveMemberRequest)
  FIELD(PathItemAsset*, postJoinRequest)
  FIELD(UrlImage*, banner)
  FIELD(Label*, communityTitleText)
  FIELD(Label*, addressText)
  FIELD(Label*, descriptionText)
  FIELD(QQuickItem*, memberCountBadge)
  FIELD(Label*, memberCountText)
  /// Each is named after a privacy level.
  LIST_FIELD(QQuickItem, privacyIcon)
  LIST_FIELD(QQuickItem, nonMemberObjects)
  LIST_FIELD(QQuickItem, memberObjects)
  LIST_FIELD(QQuickItem, adminObjects)
  FIELD(QQuickItem*, postContent)
  FIELD(QQuickItem*, privateCommunityNotice)
  FIELD(QQuickItem*, askToJoinButton)
  FIELD(QQuickItem*, requestSentButton)
  FIELD(QQuickItem*, publicJoinButton)
  FIELD(QQuickItem*, publicRequestSentButton)
  FIELD(FadeInOutCanvasGroup*, experiencePostsRect)
  FIELD(FadeInOutCanvasGroup*, wallPostsRect)
  FIELD(FadeInOutCanvasGroup*, newPostButtonRect)
  FIELD(ExpandingRect*, experienceToggleRect)
  FIELD(ExperienceTypeFilter*, typeFilter)
  FIELD(V3CommunityBrowseExperiencesBlock*, experiencesBlock)
  FIELD(V3CommunityBrowseWallBlock*, wallBlock)

 public:
  void Setup(const Args& args) override;
  // Looks the event up in `events`; names not listed there have no effect.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  // The two toggles report both going on and going off, and only going on changes the view.
  Q_INVOKABLE void OnToggleExperiences(bool on);
  Q_INVOKABLE void OnToggleWalls(bool on);
  Q_INVOKABLE void OnPressJoin();
  Q_INVOKABLE void OnPressAskToJoin();
  Q_INVOKABLE void OnPressNewPost();
  Q_INVOKABLE void OnPressCreateNewExperience();
  Q_INVOKABLE void OnPressManage();
  Q_INVOKABLE void OnPressMembers();
  Q_INVOKABLE void OnPressAddExperienceType();

 private:
  EventTable Events();
  void SetupUIElements();
  // True shows the experiences, false the wall together with the new post button.
  void ShowView(bool experiences);
  void ShowMembers(Members members);
  void TellParent(const QString& evName);
  void OpenComposer(const QString& id, const Args& args);

  Task LoadWall();
  Task LoadMembers();
  Task ReloadCommunity();
  Task ReloadWallSoon();
  /// `sentButton` takes the place of `joinButton`, unless the request fails.
  Task Join(QQuickItem* joinButton, QQuickItem* sentButton);
  Task RequestLeaveMember(Weak<UIPopupBase> sender);

  Inject<CommunitiesProxy> communitiesProxy;
  // Weak, because the opener may go away before this screen does.
  Weak<ICustomEventListener> parentListener;
  /// The blocks are initialized once it is there.
  Ref<WallData> wallData;
  // Empty until the members have loaded or a popup has sent a list.
  std::optional<Members> communityMembers;
  // Built once per object; its handlers capture `this`.
  EventTable events = Events();
};
