#pragma once

#include "core/data/pin_event_args.h"
#include "core/profile/i_user_profile.h"
#include "map/pins/pin_disc.h"
#include "ui/images/url_image.h"

/// How one icon mode looks.
class PinLook : public QObject {
  Q_OBJECT
  OPTIONAL_FIELD(QString, icon, {})
  OPTIONAL_FIELD(QColor, color, Qt::white)
  OPTIONAL_FIELD(QColor, endColor, {})
  OPTIONAL_FIELD(QColor, iconColor, Qt::white)

  friend class WallPinFace;
};

/// The disc of a wall's pin, which shows one icon mode at a time and takes friends and categories in turn.
class WallPinFace : public Component {
  Q_OBJECT
  FIELD(PinDisc*, disc)
  /// A friend's picture over the disc, made the first time that it is shown.
  FIELD(QQmlComponent*, friendIconTemplate)

 public:
  /// The looks of the modes by the number of the `IconType`, which all pins share.
  void SetLooks(List<PinLook*> looks) { pinMode = std::move(looks); }
  void SetFriends(QStringList avatarUrls);
  void SetCategories(List<PostCategoryType> types) { postCategoryTypes = std::move(types); }
  /// Shows the mode at a scale over the pin's true size.
  void Show(IconType iconType, const WallData& wall, double zoom);
  /// Whether the friend whose turn it is has a picture.
  bool HasFriendPicture() const { return !friendAvatarUrls.value(friendIndex).isEmpty(); }

 private:
  void ShowNextFriend();
  void ShowNextCategory();

  Inject<IUserProfile> userProfile;
  List<PinLook*> pinMode;
  QPointer<UrlImage> friendIcon;
  QStringList friendAvatarUrls;
  List<PostCategoryType> postCategoryTypes;
  int friendIndex = 0;
  int categoryIndex = 0;
};
