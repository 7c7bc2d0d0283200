#pragma once

#include "core/data/post_data.h"

/// What comes with "CreateNewPost": the post as the server made it.
struct WallNewPostArgs {
  Ref<::PostData> PostData;
};

/// Names the post that an event such as "DeletePost" is about.
struct PostIdArgs {
  QString postId;
};
