/*
 * Carries a live channel over one web socket, on which text messages tell who comes and goes and
 * binary ones hold a `LivePacket`. `Join` opens the socket, but a host sends nothing until the
 * server's "joined" arrives. `Leave` and `OnClosed` both go through `Disconnect`, which clears
 * `visit` and the socket before any listener is told. The enabled and muted flags are kept outside
 * `visit`, so they carry over to the next channel.
 */
#include "platform/desktop/live/relay_engine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

#include "platform/desktop/media/jpeg.h"
#include "platform/desktop/network/socket_address.h"
#include "platform/desktop/network/socket_limits.h"

namespace {

constexpr int LONGEST_SIDE = 960;
constexpr int QUALITY = 65;
// At most 20 pictures a second.
constexpr qint64 MIN_PICTURE_GAP_MS = 50;
// With more than this many bytes unsent, new pictures and sound are dropped, so a slow connection
// loses media instead of falling ever further behind.
constexpr qint64 MAX_BACKLOG = 512 * 1024;
/// The largest message that the server relays: a picture.
constexpr qint64 LARGEST_MESSAGE = 4'000'000;
constexpr int JOIN_FAILED = 1;
constexpr int BAD_PICTURE = 2;

QImage Upright(const OutgoingVideoFrame& frame) {
  // The crop comes off all four sides: with a crop of 10, a picture of 640 by 480 becomes 620 by
  // 460.
  const QImage cropped = frame.image.copy(frame.image.rect() - QMargins(1, 1, 1, 1) * frame.crop);
  return FitWithin(cropped, LONGEST_SIDE).transformed(QTransform().rotate(frame.rotation));
}

void NoteMute(const LivePacket& packet, bool& muted, const Event<quint32, RemoteStreamChange>& changed) {
  const bool nowMuted = packet.content[0] != 0;
  // The host repeats its state whenever somebody joins, so only a real change is raised.
  // `content[0]` exists because `Decode` refuses a frame without content.
  if (std::exchange(muted, nowMuted) == nowMuted) return;
  changed.Raise(packet.uid, nowMuted ? RemoteStreamChange::Muted : RemoteStreamChange::Unmuted);
}

}  // namespace

RelayEngine::RelayEngine(QString serverUrl, std::unique_ptr<ISoundPort> soundPort)
    : serverUrl(std::move(serverUrl)), sound(std::move(soundPort)) {
  sound->onRecorded.Subscribe(this, [this](const QByteArray& samples) { SendMedia(LivePacket::Kind::Sound, samples); });
}

void RelayEngine::Join(const QString& token, const QString& channel, quint32 uid) {
  Disconnect();
  // A uid of 0 asks to join as audience; any other joins as host.
  const bool isHost = uid != 0;
  visit = {channel, uid, isHost};
  sinceJoin.start();

  // The application is the parent, so that destroying the engine does not destroy a socket that is
  // still delivering.
  socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, qApp);
  connect(socket, &QWebSocket::textMessageReceived, this, &RelayEngine::OnNews);
  connect(socket, &QWebSocket::binaryMessageReceived, this, &RelayEngine::OnPacket);
  connect(socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    // Reached both when connecting fails and when a connection ends later; `OnClosed` tells the
    // two apart by `visit.joined`.
    if (state == QAbstractSocket::UnconnectedState) OnClosed();
  });
  const QUrl address = SocketAddress(
      serverUrl, "/live",
      {{"channel", channel}, {"token", token}, {"uid", QString::number(uid)}, {"role", isHost ? "host" : "audience"}});
  OpenWithin(*socket, QNetworkRequest(address), {.mostReceived = LARGEST_MESSAGE});
}

void RelayEngine::Leave() {
  // Read first, since `Disconnect` resets `visit`. Leaving before the server has confirmed raises
  // nothing.
  const bool wasIn = visit.joined;
  Disconnect();
  if (wasIn) onLeft.Raise();
}

/// The socket goes later, since a listener may leave or destroy the engine while the socket is delivering.
void RelayEngine::Disconnect() {
  visit = {};
  sound->SetRecording(false);
  if (!socket) return;
  // Without this, the state change caused by `close` would come back as `OnClosed` and be reported
  // as a lost connection.
  socket->disconnect(this);
  socket->close();
  socket->deleteLater();
  socket = nullptr;
}

void RelayEngine::OnClosed() {
  const bool wasIn = visit.joined;
  Disconnect();
  wasIn ? onConnectionLost.Raise() : onError.Raise(JOIN_FAILED, "The channel cannot be joined");
}

void RelayEngine::EnableAudio(bool enabled) {
  audioEnabled = enabled;
  ApplyMutes();
}

void RelayEngine::MuteLocalAudio(bool mute) {
  audioMuted = mute;
  ApplyMutes();
}

void RelayEngine::MuteLocalVideo(bool mute) {
  videoMuted = mute;
  ApplyMutes();
}

/// The microphone is open only while its sound is sent.
void RelayEngine::ApplyMutes() {
  // Comes before the return, so that the microphone is also closed when nothing is being
  // broadcast.
  sound->SetRecording(IsBroadcasting() && audioEnabled && !audioMuted);
  if (!IsBroadcasting()) return;
  // Sent whatever the backlog, unlike media: a lost mute would leave the audience with the wrong
  // state.
  socket->sendBinaryMessage(LivePacket{LivePacket::Kind::AudioMuted, visit.uid, QByteArray(1, audioMuted)}.Encode());
  socket->sendBinaryMessage(LivePacket{LivePacket::Kind::VideoMuted, visit.uid, QByteArray(1, videoMuted)}.Encode());
}

void RelayEngine::PushVideoFrame(const OutgoingVideoFrame& frame) {
  if (!IsBroadcasting() || !videoEnabled || videoMuted) return;
  // The timer is invalid until the first picture, which therefore goes out at once.
  if (sincePicture.isValid() && sincePicture.elapsed() < MIN_PICTURE_GAP_MS) return;
  sincePicture.start();
  SendMedia(LivePacket::Kind::Picture, EncodeJpeg(Upright(frame), QUALITY));
}

void RelayEngine::SendMedia(LivePacket::Kind kind, const QByteArray& content) {
  if (!IsBroadcasting() || socket->bytesToWrite() > MAX_BACKLOG) return;
  socket->sendBinaryMessage(LivePacket{kind, visit.uid, content}.Encode());
}

void RelayEngine::OnNews(const QString& text) {
  const QJsonObject news = QJsonDocument::fromJson(text.toUtf8()).object();
  const QString event = news["event"].toString();
  const quint32 uid = news["uid"].toVariant().toUInt();
  if (event == "joined") {
    visit.joined = true;
    // The uid that the server names replaces the requested one and marks the packets sent from
    // here on.
    visit.uid = uid;
    ApplyMutes();
    // The channel is copied because a listener may leave, which clears `visit` during the call.
    onJoined.Raise(QString(visit.channel), uid, static_cast<int>(sinceJoin.elapsed()));
  } else if (event == "userJoined") {
    ApplyMutes();  // the newcomer has not heard them yet
    onUserJoined.Raise(uid);
  } else if (event == "userLeft") {
    OnUserLeft(uid, news["role"].toString() == "host");
  }
}

void RelayEngine::OnUserLeft(quint32 uid, bool wasHost) {
  // Any of these listeners may destroy the engine, so its events are touched again only while
  // `alive` holds.
  const QPointer alive(this);
  if (wasHost) onRemoteAudioChanged.Raise(uid, RemoteStreamChange::Offline);
  if (wasHost && alive) onRemoteVideoChanged.Raise(uid, RemoteStreamChange::Offline);
  if (alive) onUserOffline.Raise(uid);
}

void RelayEngine::OnPacket(const QByteArray& bytes) {
  const auto packet = LivePacket::Decode(bytes);
  if (!packet) return;
  switch (packet->kind) {
    case LivePacket::Kind::Picture: {
      // Checked before decoding, so pictures cost little while video is off.
      if (!videoEnabled) return;
      const QImage picture = QImage::fromData(packet->content, "JPEG");
      if (picture.isNull()) return onWarning.Raise(BAD_PICTURE, "A picture cannot be decoded");
      return onRemoteFrame.Raise(packet->uid, picture);
    }
    case LivePacket::Kind::Sound:
      if (audioEnabled) sound->Play(packet->content);
      return;
    case LivePacket::Kind::AudioMuted: return NoteMute(*packet, visit.hostAudioMuted, onRemoteAudioChanged);
    case LivePacket::Kind::VideoMuted: return NoteMute(*packet, visit.hostVideoMuted, onRemoteVideoChanged);
  }
}
