#pragma once

#include "api/call.h"

/// Tells those whom the caller's new post, comment or message concerns, as far as they may see it.
void AnnouncePost(Call& call, const Row& post);
void AnnounceLike(Call& call, const Row& post);
