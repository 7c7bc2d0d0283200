/*
 * Logs each request, picks its rule at once and keeps it in `open` as an exchange until it is
 * finished. `Forward` schedules the scripted response or passes the request to the real client,
 * and both ways end in `Finish`, which runs the callback. `open` owns the exchanges while pending
 * callbacks hold weak pointers, so a response that arrives after `Wrap` has cleared the list finds
 * nothing to finish.
 */
#include "support/scripted_http.h"

#include <QJsonDocument>
#include <QTimer>
#include <QUrlQuery>

#include "engine/base/log.h"

QString SentRequest::Line() const {
  const QString query = url.hasQuery() ? "?" + url.query(QUrl::FullyDecoded) : QString();
  return method + " " + url.path() + query;
}

QString SentRequest::Query(const QString& name) const {
  return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

QJsonObject SentRequest::Json() const { return QJsonDocument::fromJson(body).object(); }

void ScriptedHttp::Wrap(IHttpClient* real) {
  network = real;
  open.clear();
}

HttpHandle ScriptedHttp::Send(HttpRequest request, Callback callback) {
  sent.push_back({request});
  const auto exchange = std::make_shared<Exchange>(Exchange{request, callback, TakeRule(sent.back().Line())});
  open.push_back(exchange);
  if (!exchange->rule.holds) Forward(exchange);
  return HttpHandle([this, weak = std::weak_ptr(exchange)] {
    const auto aborted = weak.lock();
    if (!aborted || !open.Contains(aborted)) return;
    aborted->handle.Abort();
    // The new rule does not hold, so a held request that is aborted counts as busy until its
    // callback has run, and `ReleaseHeld` passes over it.
    aborted->rule = {.response = HttpResponse::Aborted()};
    Forward(aborted);
  });
}

void ScriptedHttp::Forward(const std::shared_ptr<Exchange>& exchange) {
  const std::weak_ptr weak(exchange);
  if (exchange->rule.response) {
    // The zero timer runs the callback from the event loop, after `Send` has returned its handle
    // to the caller.
    QTimer::singleShot(0, this, [this, weak] { Finish(weak.lock(), {}); });
  } else {
    exchange->handle = network->Send(exchange->request, [this, weak](auto response) { Finish(weak.lock(), response); });
  }
}

void ScriptedHttp::Finish(const std::shared_ptr<Exchange>& exchange, HttpResponse response) {
  // Whichever answer comes first takes the exchange out; a later one for the same request stops
  // here, so the callback runs once.
  if (!open.Remove(exchange)) return;
  if (exchange->rule.change) exchange->rule.change(response);
  Guarded(exchange->callback, exchange->rule.response.value_or(response));
}

ScriptedHttp::Rule ScriptedHttp::TakeRule(const QString& line) {
  // A used-up rule stays in the list but is skipped, which lets an older one apply again: after
  // `Refuse(p)` and `Answer(p, body, 200, 1)`, the first request is answered and the second
  // refused. Without a match the empty rule lets the request through to the network.
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    if (rule->times == 0 || !rule->pattern.match(line).hasMatch()) continue;
    --rule->times;
    return *rule;
  }
  return {};
}

void ScriptedHttp::Answer(const QString& pattern, const QByteArray& body, int status, int times) {
  HttpResponse response{.status = status, .body = body};
  if (response.IsHttpError()) response.error = QString("HTTP %1").arg(status);
  if (status == 0) response = HttpResponse::Failure(NetworkError::Failed, "Connection closed");
  rules.push_back({QRegularExpression(pattern), times, response});
}

void ScriptedHttp::Refuse(const QString& pattern, int status, int times) {
  Answer(pattern, R"({"error":"Refused"})", status, times);
}

void ScriptedHttp::Alter(const QString& pattern, std::function<void(HttpResponse&)> change, int times) {
  rules.push_back({.pattern = QRegularExpression(pattern), .times = times, .change = std::move(change)});
}

void ScriptedHttp::Hold(const QString& pattern, int times) {
  rules.push_back({.pattern = QRegularExpression(pattern), .times = times, .holds = true});
}

void ScriptedHttp::ReleaseHeld() {
  // The holding rules must go first, or `TakeRule` below could pick one and hold the request
  // again. Rules added during the hold do apply to what is released.
  rules.RemoveIf([](const Rule& rule) { return rule.holds; });
  for (const auto& exchange : open) {
    if (!std::exchange(exchange->rule.holds, false)) continue;
    exchange->rule = TakeRule(SentRequest{exchange->request}.Line());
    Forward(exchange);
  }
}

List<SentRequest> ScriptedHttp::Sent(const QString& pattern) const {
  auto matching = sent;
  const QRegularExpression expression(pattern);
  matching.RemoveIf([&](const SentRequest& request) { return !request.Line().contains(expression); });
  return matching;
}

SentRequest ScriptedHttp::Last(const QString& pattern) const {
  const auto matching = Sent(pattern);
  if (matching.empty()) Fail("No request matched " + pattern);
  return matching.back();
}

bool ScriptedHttp::IsBusy() const {
  return open.Any([](const auto& exchange) { return !exchange->rule.holds; });
}
