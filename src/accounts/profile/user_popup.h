/*
 * Declares a page that listens to the screens and cards it shows, serves as data source for the
 * recycling post list, and supplies the pager with posts. The id is settled first and the profile
 * follows, while the posts stay in the request manager, so the list and the pager draw on the same
 * data. Everything that arrives as an event goes through one table.
 */
#pragma once

#include "accounts/profile/friends_screen.h"
#include "core/loaders/posts_request_manager.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/widgets/label.h"
#include "posts/post_list_popup.h"
#include "ui/images/url_image.h"
#include "ui/list/recyclable_scroll_rect.h"

/// One user's page: who that is, the viewer's relation to them, and their posts (user_popup_posts.cpp), which it also
/// feeds to the pager as their journey.
class UserPopup : public FriendsScreen, public IDataSource, public IUsageEventSource {
  Q_OBJECT
  FIELD(PostsRequestManager*, postsRequestManager)
  FIELD(PathItemAsset*, getFriendsDataRequest)
  FIELD(PathItemAsset*, sendAddFriendRequest)
  FIELD(PathItemAsset*, unblockUserRequest)
  FIELD(RecyclableScrollRect*, scrollRectPosts)
  FIELD(QQmlComponent*, postTemplate)
  FIELD(PostListFooter*, loadingPanel)
  FIELD(Label*, profileName)
  FIELD(Label*, userName)
  FIELD(Label*, friendCount)
  FIELD(Label*, postCount)
  FIELD(UrlImage*, userProfileImage)
  /// Disabled until it is known whose page this is.
  LIST_FIELD(QQuickItem, userControls)
  LIST_FIELD(QQuickItem, ownPageObjects)
  FIELD(QQuickItem*, buttonAddFriend)
  FIELD(QQuickItem*, buttonRequestPending)
  FIELD(QQuickItem*, buttonFriendBlock)
  FIELD(QQuickItem*, buttonProfileMore)
  FIELD(QQuickItem*, buttonUnblockUser)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void FriendRequest() { Run(SendFriendRequest()); }
  Q_INVOKABLE void OnPressedUnblockUser() { Run(Unblock()); }
  Q_INVOKABLE void OnPressedMore();
  Q_INVOKABLE void OnPressedOpenUserProfileEditor();
  Q_INVOKABLE void OnPressedOpenFriendsListPopup();
  Q_INVOKABLE void OnPressedSuggestedFriendsListPopup();
  Q_INVOKABLE void OnPressedShowJourney();
  Q_INVOKABLE void OnPressedPhoto();
  Q_INVOKABLE void OnPressedShare();
  std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const override;

 private:
  void OnDestroyed() override;
  // Two ids that are both still empty compare equal, so the answer counts only after
  // `IdentifyUser` has settled the id.
  bool IsOwnPage() const { return userId == userProfile->UserId(); }
  Task IdentifyUser();
  void SetupProfileData(Ref<UserProfileData> profile);
  void SetProfileButton(bool own, const UserProfileData& profile);
  // The pointer to member lets one method serve both the friends count and the posts count.
  void ChangeOwnCount(int UserProfileData::*count, int change);
  void OnProfileUpdated();
  Task SendFriendRequest();
  Task Unblock();

  /// The events of its friends' screens, and those of its posts in user_popup_posts.cpp.
  EventTable Events();
  void BindPostsEvents(EventTable& events);
  // Refers to the manager's own list, which changes as posts arrive or are deleted, so indices do
  // not stay valid across a wait.
  const List<Ref<PostData>>& Posts() const { return postsRequestManager->Data(); }
  void RequestUserPosts(WallPostsDirection direction);
  void OnPostsResult(const DataRequestResultArgs& result);
  Task ShowJourney();
  Arg FeedArgs(WallPostsDirection direction, bool postsAdded);

  // The extra row is the footer. With 10 posts there are 11 rows and index 10 is the loading
  // panel; with none, index 0 is, so loading and failure can still be shown.
  int ItemsCount() const override { return Posts().Count() + 1; }
  int ExtraItemsVisible() const override { return 4; }
  CellPrototype GetPrototypeCell(int index) const override;
  void CellCreated(int index, ICell* cell, QQuickItem* item) override;
  void SetCellData(ICell* cell, int index) override;
  void ReachedScrollEnd() override;

  // Null until the profile is known. On the viewer's own page it is the viewer's profile itself.
  Ref<UserProfileData> friendData;
  QString userId;
  // Empty when no other screen opened this page, in which case its end reopens home.
  QString parentPopup;
  /// The attachment page that each post showed last, by its id.
  QHash<QString, int> lastSelectedPicture;
  // Weak because the pager can close on its own; results are passed on only while it is there.
  Weak<ICustomEventListener> journey;
  // Set by `SetProfileButton` alone; false for a blocked user even if the status still says
  // friends.
  bool itsMyFriend = false;
  // Built during construction, so the handlers capture `this` and read members only once an event
  // arrives.
  EventTable events = Events();
};
