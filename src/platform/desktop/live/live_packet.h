#pragma once

#include <QByteArray>
#include <QtEndian>
#include <optional>

/// One binary frame from a live channel's host: a byte for the kind, the host's uid (big-endian) and the content.
struct LivePacket {
  /// The content is a JPEG file, samples of an `ISoundPort`, or one byte that is 1 for muted and 0 for not.
  enum class Kind : char { Picture = 'P', Sound = 'S', VideoMuted = 'v', AudioMuted = 'a' };
  static constexpr qsizetype HEADER_SIZE = 5;

  Kind kind;
  quint32 uid;
  QByteArray content;

  QByteArray Encode() const {
    QByteArray bytes(HEADER_SIZE, static_cast<char>(kind));
    qToBigEndian(uid, bytes.data() + 1);
    return bytes + content;
  }
  static std::optional<LivePacket> Decode(const QByteArray& bytes) {
    if (bytes.size() <= HEADER_SIZE) return std::nullopt;
    return LivePacket{static_cast<Kind>(bytes[0]), qFromBigEndian<quint32>(bytes.data() + 1), bytes.mid(HEADER_SIZE)};
  }
};
