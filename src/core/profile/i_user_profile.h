#pragma once

#include <QImage>

#include "core/callouts/callout_source.h"
#include "core/data/category_data.h"
#include "core/data/community_preset_data.h"
#include "core/data/user_data.h"
#include "core/data/wall_data.h"
#include "engine/async/promise.h"

/// The signed-in user's own profile, and what is done on that user's behalf. Operations that reach the server give a
/// promise, which is rejected with the failure's text; they run to their end whether or not anybody waits.
class IUserProfile : public ICalloutSource {
 public:
  /// The key of the copy of the profile on the device.
  static constexpr const char* MYSELF_PROFILE_SAVE_NAME = "MySelfUserProfile";

  /// A load ended; false when it failed and the cached profile stays in use.
  Event<bool> OnLoad;
  Event<> OnUpdate;
  /// Raised whenever the picture is set.
  Event<QImage> OnProfilePicture;

  virtual bool Loaded() const = 0;
  virtual bool FriendsLoaded() const = 0;
  virtual bool ProfilePictureLoaded() const = 0;
  virtual bool FavoriteWallLoaded() const = 0;
  virtual bool LocationHasSent() const = 0;

  /// Absent until the first credentials have come. Screens may change it in place.
  virtual Ref<UserSelfProfileData> UserInfo() const = 0;
  /// A null text while there is no profile.
  QString UserId() const { return UserInfo() ? UserInfo()->id : QString(); }
  virtual const List<Ref<UserProfileData>>& Friends() const = 0;
  virtual const List<Ref<WallData>>& FavoriteWalls() const = 0;
  /// By wall id. Screens keep it in step with their changes.
  virtual QMap<QString, Ref<SimpleWallData>>& FavoriteWallData() = 0;
  virtual QImage GetProfilePicture() const = 0;
  /// Calls `handler` with the picture now and at every change; a guest's is null, which shows as the placeholder.
  void ObserveProfilePicture(const QObject* owner, std::function<void(const QImage&)> handler) {
    handler(GetProfilePicture());
    OnProfilePicture.Subscribe(owner, std::move(handler));
  }

  virtual const List<Ref<PostCategoryData>>& PostCategories() const = 0;
  virtual const CommunityPresetData& GetCommunityPresets() const = 0;

  /// Does nothing when the profile is loaded or loading.
  virtual void Load(bool withPicture, bool withFriends, bool withFavorites) = 0;
  /// Loads again, unless a load is running.
  virtual void Reload(bool withPicture, bool withFriends, bool withFavorites) = 0;
  /// Loads again as soon as all running saves have been answered.
  virtual void LoadNow(bool withPicture, bool withFriends, bool withFavorites) = 0;
  virtual Promise<> LoadFriends() = 0;
  virtual void LoadFavoriteWalls() = 0;

  /// Leaves the local profile as it is. Encode typed text with `PercentEncode` first.
  virtual Promise<> SaveUserValue(const QString& field, const QString& value) = 0;
  virtual Promise<> SendUserLocation(double latitude, double longitude) = 0;
  /// Settles when the upload has ended, and at once without a picture.
  virtual Promise<> SetProfilePicture(const QImage& texture) = 0;
  virtual Promise<> GetAndUploadContacts() = 0;

  /// These keep the local list; the screens tell the server.
  virtual void BlockUser(const QString& id) = 0;
  virtual void UnblockUser(const QString& id) = 0;
  virtual bool UserIsBlocked(const QString& id) const = 0;

  /// A guest is sent through sign-up first.
  virtual void InviteToChat(const QString& conversationID, const QString& linkJoinPassword) = 0;
  virtual void InviteToCommunity(const QString& communityID, const QString& linkJoinPassword) = 0;
};
