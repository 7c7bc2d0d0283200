#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

#include "net/http_head.h"

class QTcpSocket;

/// What a server does with the requests of its connections.
class HttpService {
 public:
  virtual ~HttpService() = default;
  virtual Admission Admit(const Request& head) = 0;
  /// Answers a whole request through `reply`, at once or later.
  virtual void Answer(const Request& request, std::function<void(const Response&)> reply) = 0;
  /// Whether a head that asks for a WebSocket names one.
  virtual bool TakesWebSocket(const Request& head) = 0;
  /// Takes over a socket whose head, still unread, asks for a WebSocket that it names.
  virtual void TakeWebSocket(QTcpSocket* socket) = 0;
};

/// One client's HTTP/1.1 connection. It reads one request at a time, and its body only within the limit that its head
/// is admitted with; a request that pauses too long or takes too long is answered 408. Refused requests close the
/// connection, after the client has had the time to read why.
class HttpConnection : public QObject {
 public:
  /// A request that sends nothing for this long, or is not whole after the second, is given up.
  static constexpr int LONGEST_PAUSE_MS = 10'000;
  static constexpr int LONGEST_REQUEST_MS = 120'000;
  /// How long a closing connection waits for its client to stop sending, once it has nothing more to send.
  static constexpr int LINGER_MS = 2'000;

  /// Becomes the socket's child.
  HttpConnection(QTcpSocket* socket, HttpService& service);

 private:
  /// Closing writes the last answer; lingering waits for the client to stop sending after it.
  enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Answering, Closing, Lingering };

  void Read();
  /// Reads what it can of the request; false when it has to wait.
  bool Step();
  bool ReadHead();
  void HandOver();
  bool ReadBody();
  bool ReadChunkLine();
  bool ReadChunkData();
  void Take(qint64 bytes);
  void Answer();
  void Reply(const Response& response, bool keepAlive);
  void Refuse(const Response& response);
  void Close();
  void HalfClose();
  void TimeOut();

  QTcpSocket* socket;
  HttpService& service;
  Stage stage = Stage::Head;
  Head head;
  qsizetype largestBody = 0;
  /// What is left of a body or a chunk.
  qint64 remaining = 0;
  QTimer pause;
  QElapsedTimer started;
};
