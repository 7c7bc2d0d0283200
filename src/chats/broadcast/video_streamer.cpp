/*
 * Connects a camera and a live video engine and turns their callbacks into the events of
 * IVideoStreamer. The camera needs no engine: from StartCameraPreview on, it feeds the preview
 * through OnCameraFrame. Sending needs both: Init creates the engine, StartStream joins, and the
 * answer in OnJoinChannelSuccess starts ShareFrames, which pushes pictures until the channel is
 * left or lost. Whether that loop runs is also what counts as streaming, so for an audience
 * IsStreaming stays false.
 */
#include "chats/broadcast/video_streamer.h"

#include "engine/async/waits.h"
#include "engine/base/list.h"
#include "engine/scene/container.h"
#include "engine/text/format.h"
#include "engine/time.h"

namespace {

constexpr QSize CAMERA_SIZE(1920, 1080);
constexpr int CAMERA_FRAMES_PER_SECOND = 30;
/// A camera that is still starting gives tiny pictures.
constexpr int SMALLEST_REAL_WIDTH = 100;
constexpr int FRAME_CROP = 10;

IVideoStreamer::REMOTE_STATE ToRemoteState(RemoteStreamChange change) {
  using enum IVideoStreamer::REMOTE_STATE;
  if (change == RemoteStreamChange::Offline) return REMOTE_OFFLINE;
  return change == RemoteStreamChange::Muted ? REMOTE_MUTED : REMOTE_UNMUTED;
}

}  // namespace

void VideoStreamer::Init(const QString& appId, CLIENT_TYPE clientType) {
  role = clientType;
  engine = Inject<ILiveVideo>()->CreateEngine(appId);
  // Muted at the engine itself, because MuteAudioStream acts only while frames are being shared.
  if (role == CLIENT_TYPE::AUDIENCE) engine->MuteLocalAudio(true);
  ListenToEngine();
}

void VideoStreamer::ListenToEngine() {
  engine->onJoined.Subscribe(this, &VideoStreamer::OnJoinChannelSuccess);
  engine->onLeft.Subscribe(this, [this] { sharing.Stop(); });
  engine->onWarning.Subscribe(this, [](int code, const QString& text) {
    Log::Warning(Format("OnSDKWarning warn: {0}, msg: {1}", code, text));
  });
  engine->onError.Subscribe(
      this, [](int code, const QString& text) { Log::Error(Format("OnSDKError error: {0}, msg: {1}", code, text)); });
  engine->onConnectionLost.Subscribe(this, [this] {
    Log::Warning("OnConnectionLost ");
    // A later join finds no running loop and starts a new one.
    sharing.Stop();
  });
  engine->onRemoteAudioChanged.Subscribe(this, [this](quint32 uid, RemoteStreamChange change) {
    Log::Info(Format("Audio state changed: {0} | {1}", uid, change));
    OnRemoteAudioStateChanged.Raise(ToRemoteState(change));
  });
  engine->onRemoteVideoChanged.Subscribe(this, [this](quint32 uid, RemoteStreamChange change) {
    Log::Info(Format("Video state changed: {0} | {1}", uid, change));
    OnRemoteVideoStateChanged.Raise(ToRemoteState(change));
  });
  engine->onUserJoined.Subscribe(this, [this](quint32 uid) {
    Log::Info(Format("OnUserJoined uid: {0}", uid));
    OnConnectedToStream.Raise(uid);
  });
  engine->onUserOffline.Subscribe(this, [this](quint32 uid) {
    Log::Info(Format("OnUserOffLine uid: {0}", uid));
    OnUserDisconnected.Raise(uid);
  });
  engine->onRemoteFrame.Subscribe(this, [this](quint32 uid, const QImage& frame) { OnRemoteFrame.Raise(uid, frame); });
}

void VideoStreamer::StartCameraPreview() {
  camera.reset();
  const Inject<ICameras> cameras;
  const List<CameraDevice> devices = cameras->Devices();
  if (devices.empty()) return;
  const int wanted = devices.FindIndex([this](const auto& device) { return device.isFrontFacing == isFrontCamera; });
  // With no camera facing the wanted way the first one serves, and the next line records how it
  // really faces. With a single back camera, a wish for the front gives index 0 and isFrontCamera
  // becomes false.
  const CameraDevice& device = devices[std::max(wanted, 0)];
  isFrontCamera = device.isFrontFacing;
  previewStarted = false;
  camera = cameras->Open(device.name, CAMERA_SIZE, CAMERA_FRAMES_PER_SECOND);
  if (!camera) return;
  // The new camera takes over the mute state, so switching does not turn the picture back on.
  camera->SetPaused(muteVideo);
  camera->onFrame.Subscribe(this, &VideoStreamer::OnCameraFrame);
}

void VideoStreamer::OnCameraFrame(const QImage& frame) {
  if (frame.width() < SMALLEST_REAL_WIDTH) return;
  const int angle = camera->RotationAngle();
  // Raised once per opened camera and before its first frame goes out, so a listener can set up
  // its frame handler and still get that frame.
  if (!std::exchange(previewStarted, true)) OnStartPreview.Raise(isFrontCamera);
  // A quarter turn makes a 1920 by 1080 picture 1080 by 1920.
  OnPreviewFrame.Raise(angle == 0 ? frame : frame.transformed(QTransform().rotate(angle)));
}

void VideoStreamer::SwitchCamera() {
  isFrontCamera = !isFrontCamera;
  StartCameraPreview();
}

void VideoStreamer::MuteAudioStream(bool mute) {
  if (IsStreaming()) engine->MuteLocalAudio(mute);
}

void VideoStreamer::MuteVideoStream(bool mute) {
  if (IsStreaming()) engine->MuteLocalVideo(mute);
  // Remembered without a stream too, for the next camera and for ShareFrames.
  muteVideo = mute;
  if (camera) camera->SetPaused(mute);
}

void VideoStreamer::StartStream(const QString& token, const QString& channelName, quint32 uid) {
  engine->EnableAudio(true);
  engine->EnableVideo(true);
  Log::Info("Try joint to: " + channelName);
  engine->Join(token, channelName, uid);
}

void VideoStreamer::JoinStream(const QString& token, const QString& channelName) {
  sharing.Stop();
  StartStream(token, channelName, 0);
}

void VideoStreamer::OnJoinChannelSuccess(const QString& channelName, quint32 uid, int elapsed) {
  Log::Info(Format("sdk version: {0}", engine->Version()));
  Log::Info(Format("onJoinChannelSuccess channelName: {0}, uid: {1}, elapsed: {2}", channelName, uid, elapsed));
  if (role == CLIENT_TYPE::BROADCASTER && !IsStreaming()) sharing = Run(this, ShareFrames());
  // Raised after the loop has started, because handlers that mute the sound need IsStreaming to be
  // true.
  OnStreamStart.Raise();
}

Task VideoStreamer::ShareFrames() {
  for (;;) {
    // Waits first, so that each continue still gives up the frame; otherwise the loop could spin
    // without yielding. Only even frames send: 10 and 12 do, 11 does not.
    co_await EndOfFrame();
    if (Time::Frame() % 2 != 0 || muteVideo || !camera) continue;
    const QImage frame = camera->Frame();
    if (frame.width() >= SMALLEST_REAL_WIDTH) engine->PushVideoFrame({frame, FRAME_CROP, camera->RotationAngle()});
  }
}

void VideoStreamer::StopStream() {
  sharing.Stop();
  // A host who closes the preview without going live has no engine.
  if (!engine) return;
  engine->Leave();
  engine->EnableVideo(false);
  engine->EnableAudio(false);
}

void VideoStreamer::CleanUp() {
  StopStream();
  engine.reset();
  camera.reset();
}
