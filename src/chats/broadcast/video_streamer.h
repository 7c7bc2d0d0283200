#pragma once

#include "engine/async/task.h"
#include "platform/cameras.h"
#include "platform/live_video.h"

/// One side of a broadcast: the camera and the connection to the channel.
class IVideoStreamer {
 public:
  enum class CLIENT_TYPE { BROADCASTER, AUDIENCE };
  enum class REMOTE_STATE { REMOTE_MUTED, REMOTE_UNMUTED, REMOTE_OFFLINE };

  virtual ~IVideoStreamer() = default;

  /// The camera delivers; carries whether it faces the user.
  Event<bool> OnStartPreview;
  /// Each picture of the camera, upright.
  Event<QImage> OnPreviewFrame;
  Event<> OnStreamStart;
  Event<quint32> OnConnectedToStream;
  Event<quint32> OnUserDisconnected;
  Event<quint32, QImage> OnRemoteFrame;
  Event<REMOTE_STATE> OnRemoteVideoStateChanged;
  Event<REMOTE_STATE> OnRemoteAudioStateChanged;

  virtual void Init(const QString& appId, CLIENT_TYPE clientType) = 0;
  virtual void StartCameraPreview() = 0;
  /// Leaves the channel and releases the camera.
  virtual void CleanUp() = 0;
  /// Has no effect before the host has joined.
  virtual void MuteAudioStream(bool mute) = 0;
  virtual void MuteVideoStream(bool mute) = 0;
  virtual void SwitchCamera() = 0;
  virtual void StartStream(const QString& token, const QString& channelName, quint32 uid) = 0;
  virtual void JoinStream(const QString& token, const QString& channelName) = 0;
  /// Leaves the channel; the camera stays on.
  virtual void StopStream() = 0;
};

/// The only code that talks to the live video service.
class VideoStreamer : public QObject, public IVideoStreamer {
 public:
  void Init(const QString& appId, CLIENT_TYPE clientType) override;
  void StartCameraPreview() override;
  void CleanUp() override;
  void MuteAudioStream(bool mute) override;
  void MuteVideoStream(bool mute) override;
  void SwitchCamera() override;
  void StartStream(const QString& token, const QString& channelName, quint32 uid) override;
  void JoinStream(const QString& token, const QString& channelName) override;
  void StopStream() override;

 private:
  void ListenToEngine();
  void OnJoinChannelSuccess(const QString& channelName, quint32 uid, int elapsed);
  void OnCameraFrame(const QImage& frame);
  Task ShareFrames();
  bool IsStreaming() const { return sharing.IsRunning(); }

  std::unique_ptr<ILiveEngine> engine;
  std::unique_ptr<ICameraFeed> camera;
  Routine sharing;
  CLIENT_TYPE role = CLIENT_TYPE::AUDIENCE;
  bool isFrontCamera = true;
  bool previewStarted = false;
  bool muteVideo = false;
};
