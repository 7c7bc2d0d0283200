#pragma once

#include "engine/async/task.h"
#include "engine/text/named_enum.h"

class PathItemAsset;

/// Why a post is reported. The server takes the name.
NAMED_ENUM(ReportType, int, Spam = 0, Inappropriate = 1)

namespace PostReport {
inline constexpr char FAILED[] = "Feedback is not sended. Please try again later";

/// Reports a post behind the loading icon and tells whether the server took it.
Async<bool> Send(const PathItemAsset* request, QString wallId, QString postId, ReportType type);
}  // namespace PostReport
