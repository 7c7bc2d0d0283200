#pragma once

#include "api/call.h"

/// Whether the call asks for newer items than those it has.
bool WantsNewer(const Call& call);

/// The page of posts that the call's `direction` and `continuationToken` ask for, newest first. A token holds the
/// newest and the oldest position delivered so far, so that it serves both directions.
QJsonObject PageByTime(Call& call, const Filter& filter);
/// The post of the call's token with its neighbours; the newest page if there is no such post.
QJsonObject PageAround(Call& call, const Filter& filter);
/// The same as `PageByTime`, most liked first; there are no newer pages.
QJsonObject PageByLikes(Call& call, const Filter& filter);
/// Whether the token came from `PageByLikes`.
bool IsRankToken(const QString& token);
