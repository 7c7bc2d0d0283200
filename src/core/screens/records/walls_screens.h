#pragma once

#include <QImage>
#include <optional>

#include "core/data/category_data.h"
#include "core/data/community_data.h"
#include "core/data/enums.h"
#include "core/data/geo.h"
#include "core/data/post_data.h"
#include "core/data/screen_modes.h"
#include "core/data/search_data.h"
#include "core/data/user_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"

/// "Posts/V3CreatePostAtPositionPopUp": a post, an experience or a chat pin at the map point under its pin. Opened with
/// nothing it starts an ordinary post.
struct CreatePostAtPositionArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CREATE_POST_AT_POSITION;

  /// Creates a chat pin with friends in place of a post.
  bool creatingChat = false;
  /// An experience of this community, of this type when there is one.
  Ref<CommunityData> community;
  Ref<ExperienceTypeData> experienceType;
};

/// "V2WallPanel": the board of one wall, given itself, or found by its id or by a point on it.
struct WallPanelArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALLPANEL_V2;

  Ref<WallData> wall;
  std::optional<LatLongAltitude> point;
  QString wallId;
  /// A post just written, which the board scrolls to with a reminder to share it.
  QString newPostId;
  /// Starts minimized, as the result of a search.
  bool searched = false;
};

/// "V2IntegrationsPopup": all events of a wall.
struct IntegrationsArgs {
  static constexpr auto ID = Constants::POPUP_INTEGRATIONS_POPUP;

  Ref<SimpleWallData> wall;
  /// Names the list.
  PostType heading = PostType::Event;
  /// Shown first, or none.
  Ref<PostData> first;
};

/// "V2WallExploreNearby": the top or the recent posts around the user, or those of a trending hashtag.
struct WallExploreNearbyArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALL_EXPLORE_NEARBY_V2;

  Weak<ICustomEventListener> listener;
};

/// "V2HashTagPostPopup": all posts that carry one hashtag, which can be followed.
struct HashTagPostArgs {
  static constexpr auto ID = Constants::POPUP_NAME_HASHTAG_POST;

  Ref<HashTagData> hashtag;
};

/// "PopupTools/DatePicker/DateTimePicker": five wheels that pick a day and a time.
struct PickDateTimeArgs {
  static constexpr auto ID = Constants::POPUP_NAME_DATETIME_PICKER;

  /// The date to start on, as text; without one it starts on now.
  QString start;
};

/// The record of a screen about one post on its wall.
template <const char* Id>
struct WallPostArgs {
  static constexpr auto ID = Id;

  Ref<SimpleWallData> wall;
  Ref<PostData> post;
};

/// "V2WallPanelPostProperties": a post's menu, delete for its author, report and block for the others.
using PostPropertiesArgs = WallPostArgs<Constants::POPUP_NAME_POST_PROPERTIES_V2>;
/// "V2SendReport": asks why a post is reported and tells the server.
using SendReportArgs = WallPostArgs<Constants::POPUP_NAME_POPUP_REPORT>;

/// "V2WallPanelPostShare": a post laid out as a card, pictured and shared with a link to its author.
struct WallPostShareArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALL_POST_SHARE;

  Ref<UserProfileData> author;
  QString text;
  /// Null for a post without one.
  QImage picture;
};

/// "V2LikesPopup": the users who like a post.
struct LikesArgs {
  static constexpr auto ID = Constants::POPUP_NAME_LIKES_V2;

  QString wallId;
  QString postId;
  /// Shown until the likes have come.
  int likesCount = 0;
};

/// "Posts/V3PostCommentsPanel": the comments of a post, headed by their count.
struct PostCommentsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_POST_COMMENTS;

  Ref<SimpleWallData> wall;
  Ref<PostData> post;
  /// Told when the user adds or deletes a comment.
  Weak<ICustomEventListener> listener;
  /// A comment to pulse, or none.
  QString commentId;
  /// The users to offer for mentions.
  List<Ref<UserProfileData>> mentionUsers;
};

/// "V2WallPanelComments": the comments of a post under a copy of the card that opened them.
struct WallPanelCommentsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALLPANEL_COMMENTS_V2;

  Ref<SimpleWallData> wall;
  Ref<PostData> post;
  /// The post card that opened them, which is told when the user adds or deletes a comment.
  Weak<ICustomEventListener> card;
  List<Ref<UserProfileData>> mentionUsers;
};

/// "V2WallChoices": offers a place's public wall and the user's chats that are pinned there.
struct WallChoicesArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALL_CHOICE;

  Ref<WallData> wall;
};

/// "V2CheckinPanel": lets the user check in at a place that the device is near.
struct CheckinPanelArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHECKIN_PANEL_V2;

  /// The place, or none.
  Ref<SimpleWallData> wall;
  /// The opener's point, where the wall has no position.
  LatLongAltitude point;
};

/// "Posts/V3WallPanelNewPost": writes and sends one post, community post or experience. Every field is optional.
struct WallPanelNewPostArgs {
  static constexpr auto ID = Constants::POPUP_NAME_WALLPANEL_NEWPOST;

  Ref<SimpleWallData> wall;
  LatLongAltitude position;
  bool openedFromCommunityWall = false;
  /// Without one, the community's category or none.
  Ref<PostCategoryData> category;
  Ref<CommunityData> community;
  /// Makes it an experience of this type.
  Ref<ExperienceTypeData> experienceType;
  /// The text to start with.
  QString text;
  /// Where its first medium comes from.
  CaptureOrLibrary source = CaptureOrLibrary::Unknown;
  /// A post being edited, whose text it starts with.
  Ref<PostData> earlierPost;
};
