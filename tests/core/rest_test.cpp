/*
 * Tests how requests are built, refused, answered, aborted and timed out, with the fixture itself
 * bound as HTTP client and token source. A request that is not refused lands in a list and leaves
 * its callback behind, and it stays unanswered until a test calls that callback or ticks the
 * engine past the timeout. Only the latest callback is kept, so a further send gives up the means
 * of answering the one before.
 */
#include <gmock/gmock.h>

#include "core/data/wall_data.h"
#include "core/rest/api.h"
#include "core/rest/api_asset.h"
#include "core/rest/request_proxy.h"
#include "core/rest/server_helper.h"
#include "engine/engine.h"
#include "support/printing.h"

namespace {

// The id stands twice in the path, so one value has to fill both places. The summary sits beside
// the operation without being one, and first is declared before second so that a test can set them
// the other way round.
constexpr auto DOCUMENT = R"({
  "servers": [{"url": "https://{host}.test", "variables": {"host": {"default": "api"}}}],
  "paths": {"/v{version}/{id}/again/{id}": {"summary": "Not an operation", "get": {"operationId": "Find", "parameters": [
    {"name": "version", "in": "path", "required": true}, {"name": "id", "in": "path", "required": true},
    {"name": "first", "in": "query"}, {"name": "second", "in": "query"},
    {"name": "secret", "in": "header"}, {"name": "crumb", "in": "cookie"}]}}}})";

/// Stands in for the network and the session, and answers only when told to.
class RestTest : public testing::Test, IHttpClient, IAuthTokenSource {
 protected:
  RestTest() {
    engine.Services().Bind<IHttpClient>(this);
    engine.Services().Bind<IAuthTokenSource>(this);
  }

  // The handle's action only counts. It does not answer the request, so a test can abort first and
  // still deliver a late answer.
  HttpHandle Send(HttpRequest request, Callback callback) override {
    sent.push_back(std::move(request));
    answer = std::move(callback);
    return HttpHandle([this] { ++aborts; });
  }
  QString GetAuthToken() const override { return token; }

  RequestBuilder Find(const QString& id = "7") const { return Get(asset).With("id", id); }
  std::string LastUrl() const { return sent.back().url.toEncoded().toStdString(); }

  template <class T>
  static RequestResult<T> Outcome(const RequestPromise<T>& promise) {
    if (!promise.IsSettled()) Fail("The request is still running");
    return promise.await_resume();
  }

  Engine engine;
  ApiAsset api{DOCUMENT};
  // Members are built in declaration order, so this lookup must stay below api.
  PathItemAsset* asset = api.FindPath("/v{version}/{id}/again/{id}");
  QString token = "Bearer t";
  List<HttpRequest> sent;
  Callback answer;
  int aborts = 0;
};

TEST_F(RestTest, BuildsTheRequestInDeclarationOrder) {
  Find()
      .With("second", LatLong(1.5, -2))
      .With("first", true)
      .With("crumb", "c")
      .Version("2.0")
      .Body(WallType::Friends)
      .Send();
  // The query follows the document, not the calls: second was set before first but comes after it.
  // The cookie value shows up neither here nor among the headers.
  EXPECT_EQ(LastUrl(), "https://api.test/v2.0/7/again/7?first=True&second=1.5,-2");
  EXPECT_EQ(sent.back().route, "/v{version}/{id}/again/{id}");
  EXPECT_EQ(sent.back().headers, (HttpHeaders{{"Authorization", "Bearer t"}, {"Content-Type", "application/json"}}));
  EXPECT_EQ(sent.back().body, "1");

  // Public leaves out the Authorization header though a token is at hand, and the raw bytes win
  // over a Body call that comes later. Without a Version call the path gets v1.
  Find().Public().Header("secret", "s").Raw("png", "image/jpeg").Body(QString("{}")).Send();
  EXPECT_EQ(LastUrl(), "https://api.test/v1/7/again/7");
  EXPECT_EQ(sent.back().headers, (HttpHeaders{{"secret", "s"}, {"Content-Type", "image/jpeg"}}));
  EXPECT_EQ(sent.back().body, "png");
}

TEST_F(RestTest, ValuesCannotChangeTheAddressAndAreEncodedOnce) {
  // Text that is already percent-encoded passes unchanged, while a bare percent sign is escaped:
  // 100% becomes 100%25. A value of {id} must not be taken for a placeholder and filled in again.
  const std::pair<QString, std::string> cases[] = {{"a/b?c=1&d#e", "a%2Fb%3Fc=1%26d%23e"},
                                                   {"1+1 é\n", "1%2B1%20%C3%A9%0A"},
                                                   {PercentEncode("é & 5%+"), "%C3%A9%20%26%205%25%2B"},
                                                   {"100%", "100%25"},
                                                   {"12:30,5", "12:30,5"},
                                                   {"{id}", "%7Bid%7D"}};
  for (const auto& [value, encoded] : cases) {
    Find(value).With("first", value).Send();
    EXPECT_EQ(LastUrl(), "https://api.test/v1/" + encoded + "/again/" + encoded + "?first=" + encoded);
  }
}

TEST_F(RestTest, RefusesMissingAndUnsafeValuesAtOnce) {
  // Outcome needs a settled promise and no answer is given here, so the refusal has to happen
  // within Send. Dot segments count in their encoded spelling too.
  for (const char* id : {"..", ".", "%2e%2E", "a/../b", "..%2FMe"}) EXPECT_FALSE(Outcome(Find(id).Send())) << id;
  EXPECT_FALSE(Outcome(Find().Header("secret", "s\r\nHost: x").Send()));
  EXPECT_EQ(Outcome(Find("").Send()).Error().Message, "Required parameter id value missed");
  token.clear();
  const auto failure = Outcome(Find().As<WallData>()).Error();
  EXPECT_EQ(failure.Message, "Required parameter Authorization value missed");
  EXPECT_FALSE(failure.IsTransferError());
  EXPECT_TRUE(sent.empty());
}

TEST_F(RestTest, ProgrammingErrorsThrow) {
  EXPECT_THAT(
      [&] { Find().With("Id", 1); },
      testing::ThrowsMessage<std::exception>(testing::StrEq("No parameter with name <Id> found in operation Find")));
  EXPECT_ANY_THROW(Post(asset).Send());
  EXPECT_ANY_THROW(Api::Path("/nowhere"));
}

TEST_F(RestTest, TellsAnswersAndFailuresApart) {
  const auto exchange = [&](const HttpResponse& response) {
    const auto promise = Find().As<WallData>();
    answer(response);
    return Outcome(promise);
  };
  EXPECT_EQ(exchange({200, R"({"Name": "Pier"})"})->name, "Pier");
  EXPECT_EQ(exchange({404, "gone"}).Error().Details(), "404 | gone");
  EXPECT_EQ(exchange({500, QByteArray(1'000'000, 'x')}).Error().ServerText, QString(20'000, 'x'));
  EXPECT_TRUE(exchange(HttpResponse::Failure(NetworkError::Failed, "down")).Error().IsNetworkError());
  // A 200 whose body cannot be read as a wall still fails, with a message of its own but with
  // status 0 and no server text.
  for (const char* body : {"", "null", "[]", R"({"name": "Pi)"}) {
    const auto failure = exchange({200, body}).Error();
    EXPECT_FALSE(failure.IsTransferError() || failure.Message.isEmpty()) << body;
    EXPECT_EQ(failure.Details(), "0 | ");
  }
}

TEST_F(RestTest, AbortsOnlyARunningRequestAndDropsItsLateAnswer) {
  RequestHandle handle;
  handle.Abort();
  Find().Track(handle).Send();
  answer({200});
  handle.Abort();
  EXPECT_EQ(aborts, 0);

  const auto promise = Find().Track(handle).Send();
  EXPECT_TRUE(handle.IsRunning());
  handle.Abort();
  EXPECT_EQ(aborts, 1);
  // Aborting ends the handle's run at once but leaves the promise open until the client answers;
  // then even a 200 is reported as aborted.
  EXPECT_FALSE(handle.IsRunning() || promise.IsSettled());
  answer({200});
  EXPECT_TRUE(Outcome(promise).Error().IsAborted());
}

TEST_F(RestTest, EndsARequestAfterHalfAMinuteOfSilenceOnly) {
  const auto stalled = Find().Send();
  engine.Tick(29);
  EXPECT_FALSE(stalled.IsSettled());
  engine.Tick(1.5);
  ASSERT_TRUE(stalled.IsSettled());
  EXPECT_TRUE(Outcome(stalled).Error().IsNetworkError());
  EXPECT_EQ(Outcome(stalled).Error().Message, "Request timeout");
  EXPECT_EQ(aborts, 1);

  const auto moving = Find("8").Send();
  // Each progress report restarts the silence, so 80 seconds in steps of 20 do not time out,
  // whereas 29 and 1.5 seconds without one did.
  for (int step = 0; step < 4; ++step) {
    engine.Tick(20);
    sent.back().onProgress();
  }
  EXPECT_FALSE(moving.IsSettled());
  answer({200, "moved"});
  EXPECT_EQ(*Outcome(moving), "moved");
}

TEST_F(RestTest, TheProxyAnswersThroughItsCallbacks) {
  RequestProxy proxy;
  QStringList heard;
  for (const HttpResponse& response : {HttpResponse{200, R"({"name": "Pier"})"}, {.status = 500, .error = "broken"}}) {
    proxy.Request<WallData>(
        asset, {{"id", "7"}}, [&](const auto& wall) { heard += wall->name; },
        [&](const auto& message) { heard += message; });
    answer(response);
  }
  EXPECT_EQ(heard, (QStringList{"Pier", "broken"}));
}

TEST_F(RestTest, TemplatesGetThePackagedPathsAndAnErrorForOthers) {
  QQmlComponent component(&engine.Qml());
  component.setData(R"(import QtQml; import Tirvo
      QtObject {
        property PathItemAsset wall: Api.path("/v{version}/Walls/{wallId}")
        property string error: { try { Api.path("/nowhere"); return "" } catch (e) { return e.message } }
      })",
                    {});
  const std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  // The same pointer comes back, so the template and C++ share one asset for this path.
  EXPECT_EQ(object->property("wall").value<PathItemAsset*>(), Api::Path("/v{version}/Walls/{wallId}"));
  EXPECT_EQ(object->property("error"), "The API has no path /nowhere");
}

}  // namespace
