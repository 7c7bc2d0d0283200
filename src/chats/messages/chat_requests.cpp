/*
 * Holds request steps that chat screens share, each of which tells the user itself when it fails,
 * so a caller just has to stop on null or false.
 */
#include "chats/messages/chat_requests.h"

#include "core/screens/notices.h"
#include "core/screens/ui_system.h"
#include "platform/device.h"
#include "posts/attachments/uploading_send.h"

namespace {
constexpr double PAUSE_BEFORE_SENDING = 0.2;
}  // namespace

Async<Ref<WallData>> FetchChatWall(const PathItemAsset* asset, QString wallId) {
  const Inject<IUISystem> uiSystem;
  const auto busy = uiSystem->Busy();
  const auto wall = co_await Get(asset).With("wallId", wallId).As<WallData>();
  if (wall) co_return *wall;
  Log::Info("err : " + wall.Error().Message);
  uiSystem->ShowMessage(ChatTexts::NO_WALL);
  co_return nullptr;
}

bool RequireNetwork() {
  if (Inject<IDevice>()->HasNetwork()) return true;
  Notices::Ask(GenericPopupType::ERROR, "Ooops", "There is no internet connection or bad network");
  return false;
}

Async<Ref<PostData>> SendUploaded(Weak<UploadingSend> sending, RequestBuilder message) {
  co_await Seconds(PAUSE_BEFORE_SENDING);
  // The screen that owns the send may have gone during the pause; nothing is posted then.
  if (!sending) co_return nullptr;
  const auto post = co_await message.Track(sending->request).As<PostData>();
  // Checked again because the owner may also go while the request is awaited. The indicator is
  // hidden before the result is looked at, so it goes on failure too.
  if (sending) sending->HideIndicator();
  if (!post) Inject<IUISystem>()->ShowWarning(ChatTexts::SERVER_ERROR);
  co_return post.ValueOr();
}
