/*
 * Shows a finished broadcast and fetches its like count, which stays hidden until the answer
 * arrives.
 */
#include "chats/broadcast/broadcast_ended_popup.h"

void BroadcastEndedPopup::Setup(const Args& args) {
  SetupSubject(args.Opened<BroadcastEndedArgs>());
  Objects::SetActive(likesObject, false);
  if (postData) Run(LoadLikes());
}

Task BroadcastEndedPopup::LoadLikes() {
  // Setup calls this only with a post, because the request needs its postId.
  const auto likes =
      co_await Get(getPostLikesRequest).With("wallId", WallId()).With("postId", postData->postId).As<LikesRootData>();
  if (!likes) co_return uiSystem->ShowMessage("Cannot get posts for this wall");
  Objects::SetActive(likesObject, true);
  likesText->SetText(ToText(likes->data.Count()));
}

void BroadcastEndedPopup::OnPressProfile() {
  OpenHostProfile();
  Close();
}

void BroadcastEndedPopup::Close() {
  // The event goes out first, while this popup is still open.
  SendEvent(BroadcastEvents::END_CLOSE);
  BroadcastScreenBase::Close();
}

QML_TYPE(BroadcastEndedPopup)
#include "moc_broadcast_ended_popup.cpp"
