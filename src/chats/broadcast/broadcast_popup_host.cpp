/*
 * Takes the host from camera preview to the end of the broadcast. Once both permissions are there,
 * StartPreview creates the streamer that the later steps need. A confirmed go-live event leads to
 * GoLive, which runs SendLivePost; the post that comes back carries the credentials with which
 * StartStream joins the channel. EndLive first tells the server, then opens the summary and stops
 * the stream.
 */
#include "chats/broadcast/broadcast_popup.h"
#include "core/data/new_post_data.h"
#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/ui_screens.h"
#include "platform/device.h"
#include "platform/permissions.h"

using namespace Constants;

namespace {

constexpr double SEND_DELAY = 0.2;

// Asks for each permission that is missing. The &= evaluates its right side even after a refusal,
// so the camera is still asked for when the microphone was denied. One granted and one denied give
// false, and StartPreview keeps waiting.
bool AskForDevices() {
  const Inject<IPermissions> permissions;
  bool granted = true;
  for (const Permission permission : {Permission::Microphone, Permission::Camera}) {
    granted &= permissions->IsGranted(permission) || permissions->Request(permission) == PermissionState::Granted;
  }
  return granted;
}

}  // namespace

Task BroadcastPopup::StartPreview() {
  co_await Until(AskForDevices);
  CreateStreamer();
  videoStreamer->OnStartPreview.Subscribe(this, [this](bool frontFacing) {
    // People expect to see themselves as in a mirror.
    videoStreamer->OnPreviewFrame.Unsubscribe(this);
    // Each switch of the camera raises OnStartPreview again, and a handler left from the last one
    // would draw the same frame with the old mirroring. The front camera is flipped left to right,
    // the back one is not.
    videoStreamer->OnPreviewFrame.Subscribe(
        this, [this, frontFacing](const QImage& frame) { videoTexture->SetFrame(frame.mirrored(frontFacing, false)); });
  });
  // A microphone that was switched off before there was a stream must stay off.
  videoStreamer->OnStreamStart.Subscribe(this, [this] {
    OnToggleMic(micToggle->IsOn());
    OnToggleVideo(videoToggle->IsOn());
  });
  videoStreamer->StartCameraPreview();
}

void BroadcastPopup::OnTitleChangeValue(const QString& value) {
  // Three spaces enable the button, but SendLivePost turns a blank title down.
  goLiveButton->SetInteractable(!value.isEmpty());
  titleText->SetText(value);
}

void BroadcastPopup::OnPressSwitchCamera() {
  if (videoStreamer) videoStreamer->SwitchCamera();
}

void BroadcastPopup::OnToggleVideo(bool value) {
  if (videoStreamer) videoStreamer->MuteVideoStream(value);
  ShowVideo(!value);
}

void BroadcastPopup::OnToggleMic(bool value) {
  if (videoStreamer) videoStreamer->MuteAudioStream(value);
}

void BroadcastPopup::OnPressGoLiveButton() {
  uiSystem->Open(BroadcastConfirmArgs{
      {.listener = this, .title = "START LIVE STREAMING?", .labels = {"", BroadcastEvents::GO_LIVE, "NOT YET"}}});
}

void BroadcastPopup::OnPressEndLiveButton() {
  // While the post is on its way there is no broadcast to end, so no question is asked.
  if (lastOperation.IsRunning()) return CancelGoingLive();
  uiSystem->Open(BroadcastConfirmArgs{
      {.listener = this, .title = "STOP LIVE STREAMING?", .labels = {BroadcastEvents::END_LIVE, "", "NOT YET"}}});
}

void BroadcastPopup::GoLive() {
  // Without a streamer the permissions are still pending; the other two checks drop a repeated
  // confirmation.
  if (!videoStreamer || uploadCoroutine.IsRunning() || isLiveBroadcasting) return;
  if (Inject<IDevice>()->HasNetwork()) {
    uploadCoroutine = Run(SendLivePost());
  } else {
    uiSystem->Open(GenericNoticeArgs{.type = GenericPopupType::ERROR,
                                     .title = "Ooops",
                                     .description = "There is no internet connection or bad network",
                                     .listener = this});
  }
}

Task BroadcastPopup::SendLivePost() {
  Objects::SetActive(connectingLabel, true);
  SetAsViewMode(ViewMode::Live);
  co_await NextFrame();
  if (IsBlank(titleText->Text())) {
    CancelGoingLive();
    co_return uiSystem->ShowMessage("Title cannot be empty");
  }
  NewPostBodyData body;
  body.text = titleText->Text();
  body.isLiveBroadcast = true;
  auto request = Post(sendLivePostRequest).With("wallId", WallId()).Body(body);
  // A broadcast without a wall is placed by its coordinates.
  if (!wallData) request.With("point", location);
  co_await Seconds(SEND_DELAY);

  const auto post = co_await request.Track(lastOperation).As<PostData>();
  if (!post) {
    ReportFailure(post.Error());
    CancelGoingLive();
    co_return uiSystem->ShowMessage("Cannot send post for this wall");
  }
  // StartStream reads the credentials from postData, and EndLive needs its postId.
  postData = *post;
  Objects::SetActive(connectingLabel, false);
  SendEvent(BroadcastEvents::START_BROADCAST);
  StartStream();
}

void BroadcastPopup::StartStream() {
  const auto live = LiveOfPost();
  if (!live || !videoStreamer) return;
  isLiveBroadcasting = true;
  videoStreamer->Init(live->applicationId, IVideoStreamer::CLIENT_TYPE::BROADCASTER);
  videoStreamer->StartStream(live->token, live->channel, live->userId.toUInt());
  ShowOnAir(true);
}

void BroadcastPopup::CancelGoingLive() {
  uploadCoroutine.Stop();
  lastOperation.Abort();
  Objects::SetActive(connectingLabel, false);
  SetAsViewMode(ViewMode::Practice);
}

Task BroadcastPopup::EndLive() {
  // END_LIVE can arrive before there is a post, for instance when it is confirmed during the short
  // delay before sending; then only the upload is called off.
  if (!postData) co_return CancelGoingLive();
  Objects::SetActive(connectingLabel, true);
  const auto reply =
      co_await Patch(endLivePostRequest).With("wallId", WallId()).With("postId", postData->postId).Send();
  Objects::SetActive(connectingLabel, false);
  // On failure the stream goes on and the host can try again.
  if (!reply) co_return uiSystem->ShowMessage("Something went wrong, please try again");

  isLiveBroadcasting = false;
  ShowOnAir(false);
  SetAsViewMode(ViewMode::LiveEnded);
  auto* summary = uiSystem->Open<ICustomEventSender>(
      BroadcastEndedArgs{.wall = wallData, .position = location, .livePost = postData});
  // The END_CLOSE of the summary then closes this popup too.
  if (summary) summary->SetOneListener(this);
  if (videoStreamer) videoStreamer->StopStream();
  Log::Info("END STREAMING");
}
