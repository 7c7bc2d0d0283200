/*
 * Declares the live engine that works through the development server and the factory that makes
 * it. What belongs to one channel sits in `Visit` and is replaced as a whole on joining or
 * leaving. The four flags at the end of the engine hold the app's wishes and outlast a visit.
 */
#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "platform/desktop/live/live_packet.h"
#include "platform/desktop/media/sound_port.h"
#include "platform/live_video.h"

class QWebSocket;

/// A live channel through the development server, which tells who comes and goes and relays the host's packets.
class RelayEngine : public QObject, public ILiveEngine {
 public:
  RelayEngine(QString serverUrl, std::unique_ptr<ISoundPort> sound);
  // The socket belongs to the application, so it has to be closed here explicitly.
  ~RelayEngine() override { Disconnect(); }

  void Join(const QString& token, const QString& channel, quint32 uid) override;
  void Leave() override;
  void EnableAudio(bool enabled) override;
  // Needs no `ApplyMutes`, because the flag is read for each picture sent or received.
  void EnableVideo(bool enabled) override { videoEnabled = enabled; }
  void MuteLocalAudio(bool mute) override;
  void MuteLocalVideo(bool mute) override;
  void PushVideoFrame(const OutgoingVideoFrame& frame) override;
  QString Version() const override { return "relay 1"; }

 private:
  /// What this client knows of the channel it is in.
  struct Visit {
    QString channel;
    quint32 uid = 0;
    bool isHost = false;
    bool joined = false;
    bool hostAudioMuted = false;
    bool hostVideoMuted = false;
  };

  // A host counts only once the server has confirmed the join; the audience never does.
  bool IsBroadcasting() const { return visit.isHost && visit.joined; }
  void Disconnect();
  void OnClosed();
  void OnNews(const QString& text);
  void OnUserLeft(quint32 uid, bool wasHost);
  void OnPacket(const QByteArray& bytes);
  void ApplyMutes();
  void SendMedia(LivePacket::Kind kind, const QByteArray& content);

  QString serverUrl;
  std::unique_ptr<ISoundPort> sound;
  // Becomes null by itself if the application deletes the socket first.
  QPointer<QWebSocket> socket;
  Visit visit;
  QElapsedTimer sinceJoin;
  QElapsedTimer sincePicture;
  // Both directions stay off until the app enables them: sound is neither recorded nor played,
  // pictures neither sent nor shown.
  bool audioEnabled = false;
  bool videoEnabled = false;
  bool audioMuted = false;
  bool videoMuted = false;
};

/// Live video through the development server.
class RelayLiveVideo : public ILiveVideo {
 public:
  RelayLiveVideo(QString serverUrl, SoundPortFactory openSound)
      : serverUrl(std::move(serverUrl)), openSound(std::move(openSound)) {}

  std::unique_ptr<ILiveEngine> CreateEngine(const QString& appId) override {
    // A new sound port for each engine, which owns it.
    return std::make_unique<RelayEngine>(serverUrl, openSound());
  }

 private:
  QString serverUrl;
  SoundPortFactory openSound;
};
