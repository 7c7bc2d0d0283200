#pragma once

#include <QString>

#include "core/data/wall_data.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// What a host or viewer needs to join a broadcast.
struct Live {
  double version = 0;
  QString token;
  QString applicationId;
  QString channel;
  QString userId;
  QString expirationTime;

  RECORD(Live, version, token, applicationId, channel, userId, expirationTime)
};

/// One media item of a post.
struct Attachments {
  QString url;
  MediaType mediaType = MediaType::Photo;
  Ref<Live> live;

  RECORD(Attachments, url, mediaType, live)
};

/// A coloured label on a post.
struct TagData {
  QString text;
  QString color;

  RECORD(TagData, text, color)
};

/// A post, a comment, a reply or a chat message.
struct PostData {
  /// The post that this one answers, if any.
  QString parentId;
  QString postId;
  QString continuationToken;
  int repliesCount = 0;
  int likesCount = 0;
  bool published = false;
  bool deleted = false;
  bool checkin = false;
  QString text;
  QString postTime;
  QString externalUrl;
  PostType postType = PostType::Post;
  PostPrivacyOptions privacyOptions = PostPrivacyOptions::Everyone;
  Ref<UserProfileData> userInfo;
  List<Ref<Attachments>> attachments;
  bool iLikeIt = false;
  List<Ref<PostData>> subPosts;
  Ref<TagData> tag;
  Ref<GeoPointData> location;
  Ref<SimpleWallData> wall;
  /// Where the post was dropped on the map; test it with `HasPosition`.
  Ref<GeoPointData> geoPointTag;
  PostCategoryType category = PostCategoryType::NotSet;
  QString experienceTypeId;
  CommunityPostVisibility visibility = CommunityPostVisibility::Everyone;

  RECORD(PostData, parentId, postId, continuationToken, repliesCount, likesCount, published, deleted, checkin, text,
         postTime, externalUrl, postType, privacyOptions, userInfo, attachments, iLikeIt, subPosts, tag, location, wall,
         geoPointTag, category, experienceTypeId, visibility)
  NOT_SERIALISABLE
};

/// One page of posts.
struct PostRootData {
  QString continuationToken = "";
  List<Ref<PostData>> data;

  RECORD(PostRootData, continuationToken, data)
};

/// One like and who gave it.
struct PostLikesData {
  int id = 0;
  QString userId;
  QString userName;
  QString handle;
  QString friendshipStatus;
  QString profilePicture;

  RECORD(PostLikesData, id, userId, userName, handle, friendshipStatus, profilePicture)
};

/// One page of likes.
struct LikesRootData {
  QString continuationToken = "";
  List<Ref<PostLikesData>> data;

  RECORD(LikesRootData, continuationToken, data)
};

/// A user as listed with a post.
struct PostUserData {
  QString userId;
  QString userName;
  QString userProfilePicture;
  bool isFriend = false;

  RECORD(PostUserData, userId, userName, userProfilePicture, isFriend)
};
