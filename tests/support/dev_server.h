#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/json/json.h"

/// Names in the sample town; devserver/README.md tells what is where.
namespace Town {
inline const QString MAYA = "maya@tirvo.example";
inline const QString JONAS = "jonas@tirvo.example";
/// The wall of a place such as "Corner Cup".
QString WallId(const QString& place);
}  // namespace Town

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
  /// The reply of a GET as the app's records: `Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + id)`.
  template <class T>
  T Get(const QString& email, const QString& path) {
    return Json::Read<T>(Send("GET " + path, "application/json", {}, TokenOf(email))).value();
  }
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
