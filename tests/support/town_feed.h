/*
 * Fetches walls and posts as `Town::MAYA` and supplies what a feed is driven with: a page wrapped
 * as a delivery, and drags in both directions. Each fetch asks the server anew, so it shows the
 * posts as they are at that moment.
 */
#pragma once

#include "core/data/feed_view_event_args.h"
#include "support/harness.h"

// The sample town's posts, for tests and pictures of the feed.

inline Ref<WallData> WallOf(Harness& app, const QString& place) {
  return app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + Town::WallId(place));
}

/// The first page of a place.
inline List<Ref<PostData>> PostsOf(Harness& app, const QString& place) {
  return app.server.Get<Ref<PostRootData>>(Town::MAYA, "/v1/Walls/" + Town::WallId(place) + "/Posts")->data;
}

/// The newest experience of a public community.
inline Ref<PostData> ExperienceOf(Harness& app, const QString& title) {
  const auto communities = app.server.Get<List<Ref<CommunityData>>>(Town::MAYA, "/v1/PublicCommunities");
  // The title must be among the public communities and its wall must have such a post, since
  // neither result is checked before use.
  const QString home =
      communities.Find([&](const auto& community) { return community->title == title; })->communityHomeId;
  return app.server.Get<Ref<PostRootData>>(Town::MAYA, "/v1/Walls/" + home + "/Posts?category=128")->data.front();
}

inline FeedViewEventArgs Delivery(List<Ref<PostData>> posts) {
  return {.postRootData = MakeRef<PostRootData>({.data = std::move(posts)}),
          .feedViewWallType = FeedViewWallType::ExploreArea};
}

// Screen y grows upwards, so going from 1100 to 1900 moves the finger 800 units towards the top.
inline void SwipeUp(Harness& app) { app.Drag({400, 1100}, {400, 1900}, 0.3, 1); }
inline void SwipeDown(Harness& app) { app.Drag({400, 1700}, {400, 900}, 0.3, 1); }
