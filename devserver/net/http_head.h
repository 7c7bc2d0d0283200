#pragma once

#include "api/messages.h"

/// A request's line and headers, and how its body comes.
struct Head {
  Request request;
  /// The declared length of the body; 0 without one, or for a chunked body.
  qint64 length = 0;
  bool chunked = false;
  /// Whether the client waits for "100 Continue" before it sends the body.
  bool expectsContinue = false;
  bool keepAlive = true;
};

/// The longest head taken, and the longest line of a chunked body's sizes.
constexpr qsizetype LONGEST_HEAD = 64 * 1024;
constexpr qsizetype LONGEST_CHUNK_LINE = 1024;

/// Reads a head: its lines, each with its CRLF, without the blank line that ends it. Throws `ApiError` when it is
/// malformed, declares a length twice differently, or both a length and a chunked body, whose ends would then be
/// ambiguous.
Head ParseHead(QByteArrayView bytes);
/// The size of a chunk from its line, without the line's end; throws unless it is hexadecimal.
qint64 ParseChunkSize(QByteArrayView line);
/// The status line and headers of a response, for a request that `keepAlive` or not.
QByteArray WriteHead(const Response& response, qsizetype length, bool keepAlive);
