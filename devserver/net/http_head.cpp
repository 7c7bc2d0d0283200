/*
 * Turns the bytes of a request's head into a `Head`, and a response into the head that goes out
 * before its body. `ParseHead` cuts the bytes into lines, then reads the request line, the
 * headers, and what the headers say of the body. That order matters, because a Connection header
 * overrides the `keepAlive` that the HTTP version has set. Whatever does not match is thrown as an
 * error, and nothing is kept from one call to the next.
 */
#include "net/http_head.h"

#include <QRegularExpression>

#include "base/errors.h"

namespace {

const QHash<int, QByteArray> REASONS = {
    {100, "Continue"},
    {200, "OK"},
    {206, "Partial Content"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {408, "Request Timeout"},
    {413, "Content Too Large"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
};

/// A number of at most 18 digits, which fits a qint64.
std::optional<qint64> Digits(QByteArrayView text) {
  // The pattern comes first because `toLongLong` alone would also take a sign or spaces around the
  // number.
  static const QRegularExpression DIGITS(R"(\A[0-9]{1,18}\z)");
  if (!DIGITS.match(QLatin1StringView(text)).hasMatch()) return {};
  return text.toLongLong();
}

/// The one length that every Content-Length header and every item of their lists agree on.
qint64 DeclaredLength(const QByteArrayList& values) {
  std::optional<qint64> length;
  for (const QByteArray& value : values) {
    for (const QByteArray& item : value.split(',')) {
      const std::optional<qint64> number = Digits(item.trimmed());
      // "5, 5" gives 5, while "5, 6" is refused, and so is "5,", whose last item is empty.
      if (!number || (length && *length != *number)) throw BadRequest("The length of the body is not clear");
      length = number;
    }
  }
  return length.value_or(0);
}

void ReadRequestLine(QByteArrayView line, Head& head) {
  // The target has to start with a slash, so "*" and whole URLs are refused, as is any version but
  // 1.0 and 1.1.
  static const QRegularExpression REQUEST_LINE(R"(\A([A-Z]{1,20}) (/[!-~]*) HTTP/1\.([01])\z)");
  const auto match = REQUEST_LINE.match(QLatin1StringView(line));
  if (!match.hasMatch()) throw BadRequest("The request line is malformed");
  head.request.method = match.captured(1).toLatin1();
  head.request.url = QUrl::fromEncoded(match.captured(2).toLatin1(), QUrl::StrictMode);
  if (!head.request.url.isValid()) throw BadRequest("The request line is malformed");
  // HTTP/1.1 keeps the connection open by default, HTTP/1.0 does not.
  head.keepAlive = match.captured(3) == "1";
}

/// Headers by lower-case name; a name that comes twice keeps every value.
QMultiHash<QByteArray, QByteArray> ReadHeaders(const QByteArrayList& lines) {
  // A line that starts with a space or has one before its colon does not match, so folded headers
  // are refused.
  static const QRegularExpression HEADER(R"(\A([!#$%&'*+.^_`|~0-9A-Za-z-]+):[ \t]*(.*?)[ \t]*\z)");
  QMultiHash<QByteArray, QByteArray> headers;
  for (const QByteArray& line : lines) {
    const auto match = HEADER.match(QLatin1StringView(line));
    if (!match.hasMatch()) throw BadRequest("A header is malformed");
    headers.insert(match.captured(1).toLatin1().toLower(), match.captured(2).toLatin1());
  }
  return headers;
}

void ReadBodyHeaders(const QMultiHash<QByteArray, QByteArray>& headers, Head& head) {
  const QByteArrayList encodings = headers.values("transfer-encoding");
  if (!encodings.isEmpty()) {
    // A list such as "gzip, chunked" is refused too, since nothing here unpacks the inner
    // encoding.
    if (encodings.size() > 1 || encodings.first().toLower() != "chunked")
      throw ApiError(501, "Only a chunked body is understood");
    if (headers.contains("content-length")) throw BadRequest("The length of the body is not clear");
    head.chunked = true;
  }
  head.length = DeclaredLength(headers.values("content-length"));
  const QByteArray expect = headers.value("expect").toLower();
  if (!expect.isEmpty() && expect != "100-continue") throw ApiError(417, "Only 100-continue is understood");
  head.expectsContinue = !expect.isEmpty();
  const QByteArray connection = headers.value("connection").toLower();
  if (connection.contains("close")) head.keepAlive = false;
  if (connection.contains("keep-alive")) head.keepAlive = true;
}

}  // namespace

Head ParseHead(QByteArrayView bytes) {
  QByteArrayList lines = bytes.toByteArray().split('\n');
  // The last line ends with its own line feed, so the split leaves an empty piece after it: "GET /
  // HTTP/1.1\r\nHost: a\r\n" gives three pieces for two lines.
  lines.removeLast();
  for (QByteArray& line : lines) {
    if (!line.endsWith('\r')) throw BadRequest("A line of the head does not end as it should");
    line.chop(1);
  }
  // Empty input leaves no line at all, and `takeFirst` needs one.
  if (lines.isEmpty()) throw BadRequest("The request line is malformed");
  Head head;
  ReadRequestLine(lines.takeFirst(), head);
  const QMultiHash<QByteArray, QByteArray> headers = ReadHeaders(lines);
  ReadBodyHeaders(headers, head);
  for (const QByteArray& name : headers.uniqueKeys()) {
    QByteArrayList values = headers.values(name);
    // `QMultiHash` gives the latest value first; turned round, "A: 1" and then "A: 2" become "1,
    // 2".
    std::reverse(values.begin(), values.end());
    head.request.headers.insert(name, values.join(", "));
  }
  return head;
}

qint64 ParseChunkSize(QByteArrayView line) {
  // Fifteen hexadecimal digits stay below 2^60, so the size fits a qint64. An extension after a
  // semicolon is ignored: "1a;x=y" gives 26.
  static const QRegularExpression SIZE(R"(\A([0-9A-Fa-f]{1,15})[ \t]*(;.*)?\z)");
  const auto match = SIZE.match(QLatin1StringView(line));
  if (!match.hasMatch()) throw BadRequest("A chunk of the body is malformed");
  return match.captured(1).toLongLong(nullptr, 16);
}

// The length comes apart from the body because the answer to a HEAD request declares a body that
// is not sent. A status that `REASONS` lacks gets the word "Status".
QByteArray WriteHead(const Response& response, qsizetype length, bool keepAlive) {
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + REASONS.value(response.status, "Status") +
                    "\r\nContent-Type: " + response.contentType + "\r\nContent-Length: " + QByteArray::number(length) +
                    "\r\n";
  for (const auto& [name, value] : response.headers.asKeyValueRange()) head += name + ": " + value + "\r\n";
  if (!keepAlive) head += "Connection: close\r\n";
  return head + "\r\n";
}
