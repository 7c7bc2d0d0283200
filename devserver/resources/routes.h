/*
 * Declares one function for each group of routes, which adds that group to the Router, and joins
 * them in AddAllRoutes, so that a caller needs only this one.
 */
#pragma once

#include "api/router.h"

void AddSystemRoutes(Router& router);
void AddTokenRoutes(Router& router);
void AddAccountRoutes(Router& router);
void AddProfileRoutes(Router& router);
void AddFriendRoutes(Router& router);
void AddSearchRoutes(Router& router);
void AddWallRoutes(Router& router);
void AddPostListRoutes(Router& router);
void AddPublishingRoutes(Router& router);
void AddReactionRoutes(Router& router);
void AddChatRoutes(Router& router);
void AddCommunityRoutes(Router& router);
void AddMemberRoutes(Router& router);
void AddCircleRoutes(Router& router);

/* A new group needs a declaration above and a call here. Without the call the program still
   builds, but does not serve those routes. */
inline void AddAllRoutes(Router& router) {
  AddSystemRoutes(router);
  AddTokenRoutes(router);
  AddAccountRoutes(router);
  AddProfileRoutes(router);
  AddFriendRoutes(router);
  AddSearchRoutes(router);
  AddWallRoutes(router);
  AddPostListRoutes(router);
  AddPublishingRoutes(router);
  AddReactionRoutes(router);
  AddChatRoutes(router);
  AddCommunityRoutes(router);
  AddMemberRoutes(router);
  AddCircleRoutes(router);
}
