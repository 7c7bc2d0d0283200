#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

/// A development server of the test's own, on a free port and a fresh copy of the sample town.
class DevServer {
 public:
  static constexpr auto SAMPLE_PASSWORD = "tirvo-sample";

  DevServer();
  ~DevServer() { Stop(); }

  QString Url() const { return QString("http://127.0.0.1:%1").arg(port); }
  void Stop();
  /// Starts it again on the same port and data.
  void Start();

  /// Calls the API as the sample account `email` (as a guest when blank), past the app, and gives the reply's JSON:
  /// `Call(email, "POST /v1/Walls/" + id + "/Posts", QJsonObject{{"text", "Hi"}})`. Throws when it is refused.
  QJsonValue Call(const QString& email, const QString& line, const QJsonValue& body = {});
  /// The rows of an SQL query on the server's database, for the outbox.
  QJsonArray Query(const QString& sql);

 private:
  QByteArray Send(const QString& line, const QByteArray& contentType, const QByteArray& body, const QString& token);
  QString TokenOf(const QString& email);

  QTemporaryDir data;
  QProcess process;
  int port = 0;
  QHash<QString, QString> tokens;
};
