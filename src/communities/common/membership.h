#pragma once

#include "core/data/community_data.h"
#include "engine/async/task.h"

/// What the device remembers of the communities that its user is in, or has asked to join.
namespace Membership {

bool HasAskedToJoin(const CommunityData& community);
void SetAskedToJoin(const CommunityData& community, bool asked);
/// Reloads the user's communities and makes sure that this one is among them. False when the reload fails.
Async<bool> Enter(Ref<CommunityData> community);
/// The same, making sure that it is not.
Task Exit(Ref<CommunityData> community);

}  // namespace Membership
