/*
 * Reads communities and what belongs to them through `app.server`, with one request for each call,
 * so a result is a snapshot that later changes do not reach. `Community` finds one by its exact
 * title, and the other helpers build their paths from the ids in it. They dereference it at once,
 * so an absent community must not be passed on.
 */
#pragma once

#include "core/data/community_data.h"
#include "core/data/community_member_data.h"
#include "core/data/post_data.h"
#include "support/harness.h"

/// The sample town's communities, as the server has them now.
namespace Town {

/// Absent if the account cannot find it.
inline Ref<CommunityData> Community(Harness& app, const QString& title, const QString& account = MAYA) {
  return app.server.Get<List<Ref<CommunityData>>>(account, "/v1/Communities").Find([&](const auto& community) {
    return community->title == title;
  });
}

inline QString PathOf(const Ref<CommunityData>& community) { return "/v1/Communities/" + community->communityId; }

inline List<Ref<CommunityMemberData>> MembersOf(Harness& app, const Ref<CommunityData>& community) {
  return app.server.Get<List<Ref<CommunityMemberData>>>(MAYA, PathOf(community) + "/Members");
}

inline Ref<CommunityCircleData> Circle(Harness& app, const Ref<CommunityData>& community, const QString& title) {
  return app.server.Get<List<Ref<CommunityCircleData>>>(MAYA, PathOf(community) + "/Circles")
      .Find([&](const auto& one) { return one->title == title; });
}

// The posts hang on the wall named by `communityHomeId`, not under `PathOf`, which uses
// `communityId`.
inline List<Ref<PostData>> ExperiencesOf(Harness& app, const Ref<CommunityData>& community,
                                         const QString& account = MAYA) {
  const QString path = "/v1/Walls/" + community->communityHomeId + "/Posts?category=128";
  return app.server.Get<Ref<PostRootData>>(account, path)->data;
}

}  // namespace Town
