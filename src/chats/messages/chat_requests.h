#pragma once

#include "core/data/conversation_data.h"
#include "core/data/new_post_data.h"
#include "core/data/post_data.h"
#include "core/data/wall_data.h"
#include "core/rest/request.h"
#include "engine/async/task.h"
#include "engine/base/weak.h"

class UploadingSend;

/// What the chat screens say when a request fails.
namespace ChatTexts {
inline constexpr char NO_WALL[] = "Cannot get data for this wall";
inline constexpr char TRY_AGAIN[] = "Something went wrong, please try again";
inline constexpr char SERVER_ERROR[] = "Server returned error";
}  // namespace ChatTexts

/// Addresses a request to the chat itself, as opposed to its messages.
inline RequestBuilder ForChat(RequestBuilder request, const QString& conversationId) {
  return request.With("wallId", EMPTY_GUID).With("conversationId", conversationId);
}

/// The request that posts a message; a chat's messages are the posts of the wall that has the chat's id.
inline RequestBuilder ChatMessage(const PathItemAsset* asset, const QString& chatId, const NewPostBodyData& body) {
  return Post(asset).With("wallId", chatId).Body(body);
}

/// Fetches the wall of a chat's place behind the loading icon; when that fails it tells the user and gives none.
Async<Ref<WallData>> FetchChatWall(const PathItemAsset* asset, QString wallId);

/// Whether the device has a network at all; when it has none, a notice says so.
bool RequireNetwork();

/// The last step of a send with attachments: posts `message`, so that `sending` can cancel it. A failure is shown and
/// gives none.
Async<Ref<PostData>> SendUploaded(Weak<UploadingSend> sending, RequestBuilder message);
