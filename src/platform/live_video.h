#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "engine/base/event.h"

enum class RemoteStreamChange { Muted, Unmuted, Offline };

/// A picture for the channel.
struct OutgoingVideoFrame {
  QImage image;
  /// Pixels to cut from each edge.
  int crop = 0;
  /// Degrees clockwise that make the picture stand upright.
  int rotation = 0;
};

/// One client's connection to a live channel. Destroying it leaves the channel without raising anything.
class ILiveEngine {
 public:
  virtual ~ILiveEngine() = default;

  /// The host joins under its own `uid`; a viewer passes 0 and is given one. Every participant hears of every other,
  /// also of those who came before, but only the host is seen and heard.
  virtual void Join(const QString& token, const QString& channel, quint32 uid) = 0;
  virtual void Leave() = 0;
  /// Switches the microphone and the speaker on or off; off at first.
  virtual void EnableAudio(bool enabled) = 0;
  /// Switches sending and receiving pictures on or off; off at first.
  virtual void EnableVideo(bool enabled) = 0;
  virtual void MuteLocalAudio(bool mute) = 0;
  virtual void MuteLocalVideo(bool mute) = 0;
  /// Frames that the connection has no room for are dropped.
  virtual void PushVideoFrame(const OutgoingVideoFrame& frame) = 0;
  virtual QString Version() const = 0;

  /// The channel, this client's uid and the milliseconds since `Join`.
  Event<QString, quint32, int> onJoined;
  Event<> onLeft;
  Event<> onConnectionLost;
  /// A code and a message.
  Event<int, QString> onWarning;
  Event<int, QString> onError;
  Event<quint32> onUserJoined;
  Event<quint32> onUserOffline;
  Event<quint32, RemoteStreamChange> onRemoteAudioChanged;
  Event<quint32, RemoteStreamChange> onRemoteVideoChanged;
  /// A participant's picture, upright and not mirrored.
  Event<quint32, QImage> onRemoteFrame;
};

/// The live video service.
class ILiveVideo {
 public:
  virtual ~ILiveVideo() = default;

  virtual std::unique_ptr<ILiveEngine> CreateEngine(const QString& appId) = 0;
};
