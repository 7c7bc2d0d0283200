#pragma once

#include <QSet>

#include "core/images/native_image_loader.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/ui_system.h"
#include "core/session/user_auth.h"
#include "engine/scene/component.h"

/// Loads and keeps the own profile, with a copy on the device. What acts for the user is in
/// user_profile_operations.cpp.
class UserProfile : public Component, public IUserProfile {
  Q_OBJECT
  FIELD(PathItemAsset*, getMyProfileRequest)
  FIELD(PathItemAsset*, getMyFriends)
  FIELD(PathItemAsset*, sendAvatar)
  FIELD(PathItemAsset*, saveUserValue)
  FIELD(PathItemAsset*, sendUserLocation)
  FIELD(PathItemAsset*, getFavoriteListRequest)
  FIELD(PathItemAsset*, uploadContactsRequest)
  FIELD(PathItemAsset*, requestJoinToChat)
  FIELD(PathItemAsset*, requestJoinToCommunity)

 public:
  UserProfile();

  bool Loaded() const override { return loaded; }
  bool FriendsLoaded() const override { return friendsLoaded; }
  bool ProfilePictureLoaded() const override { return profilePictureLoaded; }
  bool FavoriteWallLoaded() const override { return favoriteWallLoaded; }
  bool LocationHasSent() const override { return locationHasSent; }
  Ref<UserSelfProfileData> UserInfo() const override { return userInfo; }
  const List<Ref<UserProfileData>>& Friends() const override { return friends; }
  const List<Ref<WallData>>& FavoriteWalls() const override { return favoriteWalls; }
  QMap<QString, Ref<SimpleWallData>>& FavoriteWallData() override { return favoriteWallData; }
  QImage GetProfilePicture() const override { return profilePicture; }
  const List<Ref<PostCategoryData>>& PostCategories() const override { return postCategoryRootData.data; }
  const CommunityPresetData& GetCommunityPresets() const override { return communityPresetData; }

  List<Ref<CalloutItem>> Callouts() const override;
  bool IsToolTipShown() const override { return isToolTipShown; }
  void DisableToolTips() override { isToolTipShown = true; }

  void Load(bool withPicture, bool withFriends, bool withFavorites) override;
  void Reload(bool withPicture, bool withFriends, bool withFavorites) override;
  void LoadNow(bool withPicture, bool withFriends, bool withFavorites) override;
  Promise<> LoadFriends() override;
  void LoadFavoriteWalls() override;

  Promise<> SaveUserValue(const QString& field, const QString& value) override;
  Promise<> SendUserLocation(double latitude, double longitude) override;
  Promise<> SetProfilePicture(const QImage& texture) override;
  Promise<> GetAndUploadContacts() override;
  void BlockUser(const QString& id) override;
  void UnblockUser(const QString& id) override;
  bool UserIsBlocked(const QString& id) const override { return userInfo && userInfo->blockedUserIds.Contains(id); }
  void InviteToChat(const QString& conversationID, const QString& linkJoinPassword) override;
  void InviteToCommunity(const QString& communityID, const QString& linkJoinPassword) override;

 private:
  void OnCreated() override;
  void OnCredentialsReceived();
  void OnLoggedOut();
  bool UseDeviceCopy();
  void SaveDeviceCopy() const;
  void UseGuestProfile();
  Task FetchProfile(bool withPicture, bool withFriends, bool withFavorites);
  Task LoadAfterSaves(bool withPicture, bool withFriends, bool withFavorites);
  Task FetchFriends(Promise<> done);
  Task FetchFavoriteWalls();
  /// `again` loads the same parts once more.
  void OnProfileGettingError(const RequestFailure& failure, std::function<void()> again);
  void AnnounceLoaded();
  void ProfileUpdated();
  Task RemindToCompleteProfile();
  void LoadPicture();
  void ShowPicture(const QImage& picture);

  Task UploadPicture(QImage texture, Promise<> done);
  Task UploadContacts(Promise<> done);
  /// Tells whether the invitation can go on; a guest's continues here after signing in.
  Async<bool> WaitForMember(QString invitation);
  Task JoinChat(QString conversationID, QString linkJoinPassword);
  Task JoinCommunity(QString handle);

  Inject<IUISystem> uiSystem;
  Inject<IUserAuthSystem> userAuthSystem;
  PostCategoryRootData postCategoryRootData;
  CommunityPresetData communityPresetData;

  Ref<UserSelfProfileData> userInfo;
  List<Ref<UserProfileData>> friends;
  List<Ref<WallData>> favoriteWalls;
  QMap<QString, Ref<SimpleWallData>> favoriteWallData;
  QImage profilePicture;
  ImageClaim pictureClaim;
  QSet<QString> waitingInvitations;

  // Loads are routines, so that a logout ends them and no reply for the last user reaches the next.
  Routine load;
  Routine waitSaveLoader;
  Routine completionReminder;
  Routine retry;
  int saveRequestsCounter = 0;
  /// Loads that failed since the last that came through.
  std::size_t failedLoads = 0;
  /// Whether the tokens were renewed because the server refused them, since the last load that came through.
  bool renewedTokens = false;
  bool loaded = false;
  bool friendsLoaded = false;
  bool profilePictureLoaded = false;
  bool favoriteWallLoaded = false;
  bool locationHasSent = false;
  bool isToolTipShown = false;
};
