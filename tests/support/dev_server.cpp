#include "support/dev_server.h"

#include <sys/prctl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLockFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlQuery>
#include <QSqlRecord>
#include <csignal>
#include <filesystem>

#include "engine/base/log.h"

namespace {

constexpr int PATIENCE_MS = 240'000;
/// The town's dates are relative to its making, so an old one is made anew.
constexpr int TOWN_LIFETIME_SECONDS = 3600;

QString Program() { return QCoreApplication::applicationDirPath() + "/tirvo-devserver"; }

/// Seeds the town once for all tests of a build, and copies it.
void CopySampleTown(const QString& target) {
  const QString town = QCoreApplication::applicationDirPath() + "/../sample-town";
  QLockFile lock(town + ".lock");
  lock.setStaleLockTime(PATIENCE_MS);
  lock.lock();
  const QFileInfo stamp(town + "/seeded");
  const QDateTime oldest = QDateTime::currentDateTime().addSecs(-TOWN_LIFETIME_SECONDS);
  if (!stamp.exists() || stamp.lastModified() < std::max(oldest, QFileInfo(Program()).lastModified())) {
    QDir(town).removeRecursively();
    if (QProcess::execute(Program(), {"--data-dir", town, "--cheap-hashes", "--seed-only"}) != 0)
      Fail("Seeding failed");
    QFile(stamp.filePath()).open(QIODevice::WriteOnly);
  }
  std::filesystem::copy(town.toStdString(), target.toStdString(), std::filesystem::copy_options::recursive);
}

QByteArray ToBytes(const QJsonValue& value) {
  if (value.isNull()) return {};
  return (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject())).toJson();
}

}  // namespace

QString Town::WallId(const QString& place) {
  return QUuid::createUuidV5(QUuid(), place).toString(QUuid::WithoutBraces);
}

DevServer::DevServer() {
  CopySampleTown(data.path());
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  Start();
}

void DevServer::Start() {
  process.start(Program(), {"--data-dir", data.path(), "--cheap-hashes", "--port", QString::number(port)});
  static const QRegularExpression listening(R"(listening on http://127\.0\.0\.1:(\d+)\n)");
  for (QString output; process.waitForReadyRead(PATIENCE_MS);) {
    output += process.readAll();
    if (const auto match = listening.match(output); match.hasMatch()) {
      port = match.captured(1).toInt();
      return;
    }
  }
  Fail("The development server did not start: " + process.errorString());
}

void DevServer::Stop() {
  process.kill();
  process.waitForFinished();
}

QJsonValue DevServer::Call(const QString& email, const QString& line, const QJsonValue& body) {
  const QByteArray reply = Send(line, "application/json", ToBytes(body), TokenOf(email));
  return QJsonDocument::fromJson("[" + reply + "]").array().at(0);
}

QString DevServer::TokenOf(const QString& email) {
  if (tokens.contains(email)) return tokens[email];
  QByteArray form = "clientId=tirvo-app&clientSecret=tirvo-development&scope=offline_access+user&deviceId=" +
                    QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
  form += email.isEmpty()
              ? QByteArray("&grant_type=deviceid")
              : "&grant_type=password&username=" + QUrl::toPercentEncoding(email) + "&password=" + SAMPLE_PASSWORD;
  const QByteArray reply = Send("POST /connect/token", "application/x-www-form-urlencoded", form, {});
  return tokens[email] = QJsonDocument::fromJson(reply)["access_token"].toString();
}

QByteArray DevServer::Send(const QString& line, const QByteArray& contentType, const QByteArray& body,
                           const QString& token) {
  QNetworkRequest request(Url() + line.section(' ', 1));
  request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
  if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  QNetworkAccessManager network;
  QNetworkReply* reply = network.sendCustomRequest(request, line.section(' ', 0, 0).toUtf8(), body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  if (reply->error() != QNetworkReply::NoError) Fail(line + ": " + reply->errorString() + " " + reply->readAll());
  return reply->readAll();
}

QJsonArray DevServer::Query(const QString& sql) {
  const auto forget = qScopeGuard([this] { QSqlDatabase::removeDatabase(data.path()); });
  auto database = QSqlDatabase::addDatabase("QSQLITE", data.path());
  database.setDatabaseName(data.filePath("tirvo.db"));
  if (!database.open()) Fail("Cannot open the server's database");
  QSqlQuery query(database);
  if (!query.exec(sql)) Fail("Cannot run " + sql);
  QJsonArray rows;
  while (query.next()) {
    QJsonObject row;
    for (int i = 0; i < query.record().count(); ++i) row[query.record().fieldName(i)] = query.value(i).toJsonValue();
    rows << row;
  }
  return rows;
}
