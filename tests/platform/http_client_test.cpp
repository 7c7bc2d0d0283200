/*
 * Runs the HTTP client and the rich text page loader against small servers on the local machine,
 * so that real sockets, redirects, timeouts and broken replies are covered. Fixture tests send
 * through Start or Fetch, which collect answers in a shared list, and wait by running the event
 * loop. The servers live in the same thread and only reply while that loop runs.
 */
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/desktop/network/qt_http_client.h"
#include "platform/desktop/network/rich_text_pages.h"
#include "platform/events.h"
#include "support/log_watch.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Answers every request with the same raw bytes and hangs up; with none, it never answers.
struct RawServer : QTcpServer {
  explicit RawServer(const QByteArray& answer = {}) {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, [this, answer] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, [this, socket, answer] {
        received += socket->readAll();
        // A request may arrive in several pieces, so they are gathered until the expected end is
        // there. Replying at the blank line would be too early for a request with a body, which is
        // why such tests set requestEnd to the body.
        if (answer.isEmpty() || !received.endsWith(requestEnd)) return;
        socket->write(answer);
        // Closes only after the pending answer has been written out.
        socket->disconnectFromHost();
      });
    });
  }
  QUrl Url() const { return QString("http://127.0.0.1:%1/path?key=private").arg(serverPort()); }

  QByteArray requestEnd = "\r\n\r\n";
  QByteArray received;
};

// The status may bring header lines of its own, as in "201 Created\r\nX-Answer: yes", because it
// is pasted in ahead of Content-Length.
QByteArray Answer(const QByteArray& status, const QByteArray& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray RedirectTo(const QUrl& url) { return Answer("302 Found\r\nLocation: " + url.toEncoded(), ""); }

/// Answers at once, but never answers a request for a file under /media.
struct StallingFileServer : QTcpServer {
  StallingFileServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, [socket] {
        // The connection stays open here; Content-Length alone tells the client where the answer
        // ends.
        if (!socket->readAll().startsWith("GET /media/")) socket->write(Answer("200 OK", "answered"));
      });
    });
  }
  QUrl Url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
};

struct HttpClientTest : testing::Test {
  HttpHandle Start(const HttpRequest& request) {
    responses.clear();
    auto handle = client.Send(request, [this](const HttpResponse& response) { responses.push_back(response); });
    // The callback must never run inside Send, or a caller could be answered before it holds the
    // handle.
    EXPECT_TRUE(responses.empty());
    return handle;
  }
  HttpResponse Await() {
    // When nothing arrives in time, a default response is returned instead of reading an empty
    // list.
    return Eventually([&] { return !responses.empty(); }) ? responses.front() : HttpResponse();
  }
  HttpResponse Fetch(const HttpRequest& request) {
    Start(request);
    return Await();
  }

  std::vector<HttpResponse> responses;
  QtHttpClient client{"Tirvo/test"};
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyBothWays) {
  RawServer server(Answer("201 Created\r\nX-Answer: yes", "made"));
  server.requestEnd = "payload";
  const auto response = Fetch({"PATCH", server.Url(), {{"Content-Type", "text/plain"}}, "payload"});

  EXPECT_THAT(server.received.toStdString(), AllOf(testing::StartsWith("PATCH /path?key=private "),
                                                   HasSubstr("Content-Type: text/plain"), HasSubstr("Tirvo/test")));
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, "made");
  EXPECT_EQ(response.Header("x-answer"), "yes");
}

TEST_F(HttpClientTest, ARefusalKeepsItsStatusAndBody) {
  for (const QByteArray status : {"400 Bad Request", "401 Unauthorized", "404 Not Found", "500 Server Error"}) {
    const RawServer server(Answer(status, "why"));
    const auto response = Fetch({.url = server.Url()});
    EXPECT_FALSE(response.IsNetworkError()) << status.data();
    EXPECT_EQ(response.status, status.left(3).toInt());
    EXPECT_EQ(response.body, "why");
    // The URL carries key=private, which must not leak into the error text.
    EXPECT_FALSE(response.error.contains("private"));
  }
}

TEST_F(HttpClientTest, TheRequestLogNamesRouteAndOutcomeOnlyAndOnlyWhenAskedTo) {
  const LogWatch log;
  RawServer server(Answer("201 Created", "answer-body"));
  server.requestEnd = "request-body";
  const HttpRequest request{"POST", server.Url(), {{"Authorization", "Bearer secret-token"}}, "request-body"};
  const auto send = [&](const QString& route) {
    auto named = request;
    named.route = route;
    Fetch(named);
  };

  // Sent while the log category is still at its default, so nothing may be written.
  send("/v{version}/Quiet");
  EXPECT_FALSE(log.Contains("Quiet"));

  QLoggingCategory::setFilterRules("tirvo.http.info=true");
  send("/v{version}/Walls/{wallId}");
  const RawServer silent;
  Fetch({.url = silent.Url(), .timeout = 30ms, .route = "/v{version}/Silent"});
  // Filter rules hold for the whole process, so they are put back before other tests run.
  QLoggingCategory::setFilterRules({});

  EXPECT_TRUE(log.Contains("POST /v{version}/Walls/{wallId} 201"));
  EXPECT_TRUE(log.Contains("GET /v{version}/Silent timed out"));
  for (const char* secret : {"secret-token", "request-body", "answer-body", "private", "Authorization"}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

TEST_F(HttpClientTest, ACutOffBodyIsANetworkError) {
  // Content-Length promises 14 bytes, but only "the whole " with 10 arrives before the server
  // hangs up.
  const RawServer server(Answer("200 OK", "the whole body").chopped(4));
  EXPECT_EQ(Fetch({.url = server.Url()}).networkError, NetworkError::Failed);
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  const RawServer server;
  EXPECT_EQ(Fetch({.url = server.Url(), .timeout = 30ms}).networkError, NetworkError::TimedOut);
}

TEST_F(HttpClientTest, FilesThatTheServerHoldsUpLeaveTheApiItsConnections) {
  const StallingFileServer server;
  // QNetworkAccessManager opens at most six connections to one host and port over HTTP/1.1. Ten
  // stalled downloads sharing them with the API would keep the last request waiting until the test
  // gives up.
  for (int file = 0; file < 10; ++file) {
    client.Send({.url = server.Url(QString("/media/%1.png").arg(file)), .isDownload = true}, [](const auto&) {});
  }
  EXPECT_EQ(Fetch({.url = server.Url("/v1/Systems")}).body, "answered");
}

TEST_F(HttpClientTest, AnAbortIsAnsweredOnceAndLater) {
  const RawServer server;
  const HttpHandle handle = Start({.url = server.Url()});
  handle.Abort();
  handle.Abort();
  // Aborting must not call back at once, only from the event loop.
  EXPECT_TRUE(responses.empty());
  EXPECT_TRUE(Await().IsAborted());
  handle.Abort();
  // Gives a second answer the chance to show up, as neither the repeated abort nor the one after
  // the answer may cause any.
  QCoreApplication::processEvents();
  EXPECT_EQ(responses.size(), 1u);
}

TEST_F(HttpClientTest, CancellingTheOthersAfterAFailureKeepsQtQuiet) {
  // Some of the requests that the first answer cancels have had their own failure sent to them already.
  const LogWatch log;
  constexpr int REQUESTS = 12;
  // Whether a failure is already on its way when the abort comes depends on timing, so the round
  // is repeated, up to the first failed check.
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    const RawServer server(Answer("401 Unauthorized", "no"));
    std::vector<HttpHandle> handles;
    int answers = 0;
    for (int i = 0; i < REQUESTS; ++i) {
      handles.push_back(client.Send({.url = server.Url()}, [&](const HttpResponse&) {
        // Only the first answer aborts, and it aborts all twelve handles, its own included. The
        // list is complete by then, because no answer comes from within Send.
        if (++answers == 1) std::ranges::for_each(handles, &HttpHandle::Abort);
      }));
    }
    // Aborted requests are answered too, so the count has to reach twelve. The callbacks refer to
    // this round's locals, which must last until then.
    EXPECT_TRUE(Eventually([&] { return answers == REQUESTS; }));
  }
}

TEST_F(HttpClientTest, ReadsNoLocalFilesEvenAfterARedirect) {
  const RawServer redirecting(RedirectTo(QUrl("file:///etc/passwd")));
  // The redirecting server is reached over plain HTTP, so checking the scheme of the first URL
  // alone would not stop the third case.
  for (const QUrl& url : {QUrl("file:///etc/passwd"), QUrl("qrc:/content/settings.json"), redirecting.Url()}) {
    const auto response = Fetch({.url = url});
    EXPECT_EQ(response.networkError, NetworkError::Failed) << url.toString().toStdString();
    EXPECT_TRUE(response.body.isEmpty());
  }
}

TEST_F(HttpClientTest, FollowsARedirectToAnotherServerOnlyWithoutCredentials) {
  const RawServer target(Answer("200 OK", "there"));
  const RawServer redirecting(RedirectTo(target.Url()));
  // The two servers differ only in their port, which is enough to make the target another origin.
  // With an Authorization header the redirect fails before the target receives a single byte.
  EXPECT_TRUE(Fetch({.url = redirecting.Url(), .headers = {{"Authorization", "Bearer x"}}}).IsNetworkError());
  EXPECT_TRUE(target.received.isEmpty());
  EXPECT_EQ(Fetch({.url = redirecting.Url()}).body, "there");
}

TEST_F(HttpClientTest, AWebPageKeepsItsTextAndLosesWhatRunsOrLoads) {
  // The escaped &lt;img src=x&gt; is text and must stay escaped: were it decoded on the way,
  // "<img" would turn up in the result. The javascript link has to lose its target, and the list
  // item becomes a line with a bullet.
  const RawServer server(Answer("200 OK", R"html(<html><head><title>Tab</title><script>steal()</script></head>
    <body background="http://spy/a.png"><h1>Terms</h1><img src="file:///etc/passwd">
    <p>Be <b>kind</b> &lt;img src=x&gt; <a href="/more">more</a> <a href="javascript:run()">here</a></p>
    <ul><li>Café</li></ul></body></html>)html"));
  const auto page = OutcomeOf(RichTextPages(client).Load(server.Url()))->toStdString();

  EXPECT_THAT(page,
              AllOf(HasSubstr("<h1>"), HasSubstr("<b>kind</b>"), HasSubstr("/more\">more</a>"), HasSubstr("• Café")));
  for (const char* gone : {"steal", "spy", "<img", "passwd", "javascript", "Tab"})
    EXPECT_THAT(page, Not(HasSubstr(gone)));
}

}  // namespace
