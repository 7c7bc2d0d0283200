#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include "api_test_base.h"
#include "net/server.h"

/// The server on a port, spoken to as a client would.
class HttpTest : public ApiTest {
 protected:
  /// `line` is a verb and a path without the version; a path that starts with "http" is taken whole.
  Response Fetch(const Person& who, const QString& line, const QByteArray& body = {},
                 const QByteArray& contentType = "application/json") {
    const QString path = line.section(' ', 1);
    QNetworkRequest request{QUrl(path.startsWith("http") ? path : backend.origin + "/v1" + path)};
    request.setRawHeader("Authorization", "Bearer " + who.token.toLatin1());
    request.setRawHeader("Content-Type", contentType);
    QNetworkReply* reply = network.sendCustomRequest(request, line.section(' ', 0, 0).toLatin1(), body);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 20'000));
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("Content-Type"),
            reply->readAll()};
  }

  /// The same for a request that must succeed.
  QJsonValue Get(const Person& who, const QString& line) {
    const Response response = Fetch(who, line);
    EXPECT_EQ(response.status, 200) << qPrintable(line) << ' ' << response.body.constData();
    return ReadJson(response.body);
  }

  Server server{backend};
  QNetworkAccessManager network;
};
