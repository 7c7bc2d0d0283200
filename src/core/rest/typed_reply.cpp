/*
 * Gives an unreadable reply one reason for both the log and the caller.
 */
#include "core/rest/typed_reply.h"

RequestFailure UnreadableReply(const QString& reason) {
  Log::Error("Cannot read a reply: " + reason);
  return {RequestFailure::Kind::Unreadable, reason};
}
