#pragma once

#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>

#include "engine/base/list.h"
#include "platform/http_client.h"

/// A request that the app sent.
struct SentRequest : HttpRequest {
  /// "POST /v1/Walls/1f/Posts?point=1,2", decoded: what patterns are searched in.
  QString Line() const;
  QString Query(const QString& name) const;
  QJsonObject Json() const;
};

/// Stands between the app and the network: records every request and lets a test answer, fail or delay some.
/// A pattern is a regular expression such as "POST .*/Likes"; the newest rule that matches wins.
class ScriptedHttp : public QObject, public IHttpClient {
 public:
  static constexpr int ALWAYS = INT_MAX;

  /// Lets the app reach `network` through this.
  void Wrap(IHttpClient* network);
  HttpHandle Send(HttpRequest request, Callback callback) override;

  void Answer(const QString& pattern, const QByteArray& body, int status = 200, int times = ALWAYS);
  /// Status 0 is a dropped connection.
  void Refuse(const QString& pattern, int status = 500, int times = ALWAYS);
  /// Lets the server answer and changes what it said.
  void Alter(const QString& pattern, std::function<void(HttpResponse&)> change, int times = ALWAYS);
  /// Keeps matching requests from the server until `ReleaseHeld`.
  void Hold(const QString& pattern, int times = ALWAYS);
  /// Sends what was held and holds no more.
  void ReleaseHeld();
  void ClearRules() { rules.clear(); }

  List<SentRequest> Sent(const QString& pattern = {}) const;
  int Count(const QString& pattern) const { return Sent(pattern).Count(); }
  /// Throws when there was none.
  SentRequest Last(const QString& pattern) const;
  void ForgetSent() { sent.clear(); }

  /// Whether a request that is not held is on its way.
  bool IsBusy() const;

 private:
  struct Rule {
    QRegularExpression pattern;
    int times = 0;
    std::optional<HttpResponse> response;
    std::function<void(HttpResponse&)> change;
    bool holds = false;
  };
  struct Exchange {
    HttpRequest request;
    Callback callback;
    Rule rule;
    HttpHandle handle;
  };

  Rule TakeRule(const QString& line);
  void Forward(const std::shared_ptr<Exchange>& exchange);
  void Finish(const std::shared_ptr<Exchange>& exchange, HttpResponse response);

  IHttpClient* network = nullptr;
  List<Rule> rules;
  List<SentRequest> sent;
  List<std::shared_ptr<Exchange>> open;
};
