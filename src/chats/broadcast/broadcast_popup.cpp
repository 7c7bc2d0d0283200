/*
 * Runs what both sides of a broadcast share: choosing the mode, building the streamer, counting
 * those connected and letting go of the devices. With a post, Setup goes on to Watch, which joins
 * the channel; without one it starts the preview and waits for the host. Popups that have this one
 * as listener report back through OnEvent, and the table from Events turns their events into
 * calls.
 */
#include "chats/broadcast/broadcast_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/notices.h"
#include "core/screens/records/walls_screens.h"
#include "posts/optimistic_like.h"

void BroadcastPopup::Setup(const Args& args) {
  SetupSubject(args.Opened<BroadcastArgs>());
  OnTitleChangeValue(titleText->Text());
  ShowLike();
  ShowVideo(true);
  ShowOnAir(static_cast<bool>(postData));
  SetAsViewMode(postData ? ViewMode::ViewOnly : ViewMode::Edit);
  if (postData) return Watch();
  permissionWait = Run(StartPreview());
}

void BroadcastPopup::Close() {
  ReleaseDevices();
  BroadcastScreenBase::Close();
}

// The coroutines stop before the streamer is destroyed, because StartPreview could still create
// one and SendLivePost could still start a stream on it. The null check lets this run twice, as
// when the app quits after Close.
void BroadcastPopup::ReleaseDevices() {
  permissionWait.Stop();
  uploadCoroutine.Stop();
  lastOperation.Abort();
  if (videoStreamer) videoStreamer->CleanUp();
  videoStreamer.reset();
}

EventTable BroadcastPopup::Events() {
  using namespace BroadcastEvents;
  EventTable events;
  events.On(GO_LIVE, [this] { GoLive(); }).On(END_LIVE, [this] {
    // A second END_LIVE is dropped while the first request is out; after a failed attempt the next
    // one runs again.
    if (!ending.IsRunning()) ending = Run(EndLive());
  });
  for (const char* name : {END_CLOSE, GenericPopupEvent::BUTTON_TWO}) events.On(name, [this] { Close(); });
  return events;
}

void BroadcastPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

// Needs a post, and looks at its first attachment only.
Ref<Live> BroadcastPopup::LiveOfPost() const {
  const auto first = postData->attachments.empty() ? nullptr : postData->attachments.front();
  if (first && first->mediaType == MediaType::Live && first->live) return first->live;
  Log::Error("INCORRECT POST DATA");
  return nullptr;
}

void BroadcastPopup::CreateStreamer() {
  videoStreamer = std::make_unique<VideoStreamer>();
  videoStreamer->OnConnectedToStream.Subscribe(this, [this](quint32 uid) {
    usersOnStream.insert(uid);
    viewsCountText->SetText(ToText(usersOnStream.size()));
  });
  videoStreamer->OnUserDisconnected.Subscribe(this, [this](quint32 uid) {
    Log::Info("OnUserDisconnected: " + ToText(uid));
    usersOnStream.remove(uid);
    viewsCountText->SetText(ToText(usersOnStream.size()));
  });
}

void BroadcastPopup::Watch() {
  const auto live = LiveOfPost();
  if (!live) return;
  CreateStreamer();
  videoStreamer->Init(live->applicationId, IVideoStreamer::CLIENT_TYPE::AUDIENCE);
  // Viewers are participants too, but only the host sends pictures.
  videoStreamer->OnRemoteFrame.Subscribe(this, [this](quint32, const QImage& frame) { videoTexture->SetFrame(frame); });
  videoStreamer->OnRemoteVideoStateChanged.Subscribe(this, [this](IVideoStreamer::REMOTE_STATE state) {
    // Muted and offline both bring up the no-video sign.
    ShowVideo(state == IVideoStreamer::REMOTE_STATE::REMOTE_UNMUTED);
  });
  videoStreamer->JoinStream(live->token, live->channel);
}

// The mode's number picks the group: Practice is 2 and so practiceModeObjects. Each item is tested
// against that group, so one listed under both Edit and Practice stays on in either mode,
// whichever list is visited last.
void BroadcastPopup::SetAsViewMode(ViewMode mode) {
  const List<List<QQuickItem*>> groups{viewOnlyModeObjects, editModeObjects, practiceModeObjects, liveModeObjects,
                                       liveEndedModeObjects};
  for (const auto& group : groups) {
    for (QQuickItem* item : group) Objects::SetActive(item, groups[static_cast<int>(mode)].Contains(item));
  }
}

void BroadcastPopup::ShowVideo(bool show) {
  videoTexture->SetActive(show);
  Objects::SetActive(noVideoObject, !show);
}

void BroadcastPopup::ShowOnAir(bool onAir) {
  Objects::SetActive(liveLabel, onAir);
  Objects::SetActive(notLiveLabel, !onAir);
}

void BroadcastPopup::OnPressProfileButton() {
  // Close would release the devices and cut off a running broadcast.
  if (isLiveBroadcasting) return;
  OpenHostProfile();
  Close();
}

void BroadcastPopup::OnPressOptions() {
  auto* options = uiSystem->Open<ICustomEventSender>(PostPropertiesArgs{.wall = wallData, .post = postData}, true);

  if (options) options->SetOneListener(this);
}

void BroadcastPopup::OnPressLocation() {
  if (!isLiveBroadcasting) ShowWallOnMap();
}

void BroadcastPopup::OnToggleLike(bool value) {
  // A toggle that already agrees with the post sends no request.
  if (!postData || value == postData->iLikeIt) return;
  ToggleLike(postData, {likeRequest, dislikeRequest, WallId()}, this, [this] { ShowLike(); });
}

QML_TYPE(BroadcastPopup)
#include "moc_broadcast_popup.cpp"
