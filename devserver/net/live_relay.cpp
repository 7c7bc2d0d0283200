/*
 * Lets sockets into channels, one for each broadcast's post id, and sends a host's frames to the
 * viewers there. `Accept` checks the token, starts the loop if the broadcast has one, enters the
 * newcomer, and ties the socket's signals to `Leave` and, for a host, to `Relay`. The timer sends
 * loop pictures through the same `Relay`. A channel is in `channels` only while someone is in it;
 * its loop goes with the last to leave, and the timer stops with the last loop.
 */
#include "net/live_relay.h"

#include <QWebSocket>
#include <QtEndian>

#include "art/pictures.h"
#include "base/database.h"
#include "base/json.h"
#include "base/secrets.h"

namespace {

/// A viewer this far behind misses frames, so that it cannot fill the server's memory.
constexpr qint64 LARGEST_BACKLOG = 8'000'000;

/// A host's binary frame, as the app sends them: a byte for the kind, the host's uid in 4 big-endian bytes, and the
/// content.
QByteArray Packet(char kind, quint32 uid, const QByteArray& content) {
  // All five bytes start as the kind, then the uid overwrites the last four: kind 'P' and uid 258
  // give 'P', 0, 0, 1, 2.
  QByteArray packet(5, kind);
  qToBigEndian(uid, packet.data() + 1);
  return packet + content;
}

}  // namespace

LiveRelay::LiveRelay(Database& db) : db(db) {
  loopTimer.setInterval(1000 / STREAM_FRAMES_PER_SECOND);
  connect(&loopTimer, &QTimer::timeout, this, &LiveRelay::PlayLoops);
}

void LiveRelay::Accept(QWebSocket* socket, const Parameters& query) {
  const std::optional<Participant> participant = Admit(socket, query);
  if (!participant) return socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Invalid token");
  const QString channel = query.value("channel");
  const Row broadcast = db.One("SELECT * FROM broadcasts WHERE post_id = ?", {channel});
  // This has to come before `Enter`, which tells the newcomer of the server's host only if the
  // loop is already in `loops`.
  if (broadcast.Has("loop") && !channels.contains(channel)) StartLoop(channel, broadcast);
  Enter(channel, *participant);
  connect(socket, &QWebSocket::disconnected, this, [=, this] { Leave(channel, *participant); });
  if (!participant->isHost) return;
  connect(socket, &QWebSocket::binaryMessageReceived, this,
          [=, this](const QByteArray& frame) { Relay(channel, frame); });
}

// The host's token opens the audience's side too, but not the other way round. A host takes its
// uid from the broadcast, a viewer the next one of a counter that all channels share.
std::optional<LiveRelay::Participant> LiveRelay::Admit(QWebSocket* socket, const Parameters& query) {
  const Row broadcast = db.One("SELECT * FROM broadcasts WHERE post_id = ?", {query.value("channel")});
  if (!broadcast) return {};
  const auto holds = [&](const char* column) { return SameSecret(broadcast.Text(column), query.value("token")); };
  const QString role = query.value("role");
  if (role == "host" && holds("host_token")) return Participant{socket, quint32(broadcast.Int("host_uid")), true};
  if (role == "audience" && (holds("viewer_token") || holds("host_token"))) {
    return Participant{socket, ++lastViewerUid, false};
  }
  return {};
}

void LiveRelay::StartLoop(const QString& channel, const Row& broadcast) {
  const quint32 uid = broadcast.Int("host_uid");
  const QString picture = broadcast.Text("loop");
  if (!drawnLoops.contains(picture)) drawnLoops[picture] = StreamLoop(picture);
  loops[channel] = {uid, drawnLoops[picture]};
  if (!loopTimer.isActive()) loopTimer.start();
}

void LiveRelay::PlayLoops() {
  // All loops share one counter, and each wraps it by its own number of pictures: at frame 9, a
  // loop of 4 shows the picture at index 1.
  ++loopFrame;
  for (const auto& [channel, loop] : loops.asKeyValueRange()) {
    Relay(channel, Packet('P', loop.uid, loop.pictures[loopFrame % loop.pictures.size()]));
  }
}

void LiveRelay::Enter(const QString& channel, const Participant& newcomer) {
  // The newcomer hears of itself first, then of the others. It joins the list last, so the loop
  // below never pairs it with itself.
  Tell(newcomer, "joined", newcomer);
  if (loops.contains(channel)) {
    const quint32 host = loops[channel].uid;
    // The server has no socket; `Tell` reads only the uid and the role of its subject.
    Tell(newcomer, "userJoined", {nullptr, host, true});
    // The loop has no sound.
    newcomer.socket->sendBinaryMessage(Packet('a', host, QByteArray(1, 1)));
  }
  for (const Participant& other : channels.value(channel)) {
    Tell(newcomer, "userJoined", other);
    Tell(other, "userJoined", newcomer);
  }
  channels[channel].append(newcomer);
}

void LiveRelay::Leave(const QString& channel, const Participant& leaver) {
  // Compared by socket, since two sockets with the same host token share a uid.
  channels[channel].removeIf([&](const Participant& other) { return other.socket == leaver.socket; });
  if (channels[channel].isEmpty()) {
    // An empty list left behind would keep `Accept` from starting the loop for the next viewer.
    channels.remove(channel);
    loops.remove(channel);
    if (loops.isEmpty()) loopTimer.stop();
  }
  for (const Participant& other : channels.value(channel)) Tell(other, "userLeft", leaver);
}

void LiveRelay::Relay(const QString& channel, const QByteArray& frame) const {
  for (const Participant& viewer : channels.value(channel)) {
    // The backlog is checked before sending, so it may pass the limit by one frame. Only the slow
    // viewer misses it.
    if (!viewer.isHost && viewer.socket->bytesToWrite() < LARGEST_BACKLOG) viewer.socket->sendBinaryMessage(frame);
  }
}

void LiveRelay::Tell(const Participant& listener, const char* event, const Participant& subject) {
  const QJsonObject news{
      {"event", event}, {"uid", qint64(subject.uid)}, {"role", subject.isHost ? "host" : "audience"}};
  listener.socket->sendTextMessage(WriteJson(news));
}
