/*
 * Cuts lists of posts into pages and writes the continuation tokens that ask for the next one. By
 * time, a token holds the newest and oldest positions delivered so far, so a client can go on from
 * either end. By likes, it holds the likes and position of the last post and leads only downwards.
 */
#include "model/paging.h"

#include <QRegularExpression>

#include "model/posts.h"

namespace {

constexpr int PAGE_SIZE = 20;
constexpr int NEIGHBOURS = 10;
constexpr char RANGE = 'r';
constexpr char RANK = 't';

using Numbers = std::pair<qint64, qint64>;

/// A token is a letter for its kind and two numbers.
std::optional<Numbers> ReadToken(const QString& token, char kind) {
  // Eighteen digits at most always fit a `qint64`, so the conversions below cannot overflow. The
  // pattern takes any first character; the kind is checked apart.
  static const QRegularExpression pattern(R"(\A.([0-9]{1,18})-([0-9]{1,18})\z)");
  const auto match = pattern.match(token);
  if (!match.hasMatch() || !token.startsWith(kind)) return {};
  return Numbers(match.captured(1).toLongLong(), match.captured(2).toLongLong());
}

Numbers RequireToken(const QString& token, char kind) {
  const auto numbers = ReadToken(token, kind);
  if (!numbers) throw BadRequest("Invalid continuation token");
  return *numbers;
}

QList<Row> Older(Call& call, const Filter& filter, qint64 position, int count) {
  return FindPosts(call, filter & Filter{"position < ?", {position}}, NEWEST_FIRST, count);
}

QList<Row> Newer(Call& call, const Filter& filter, qint64 position, int count) {
  // Read upwards so that the limit keeps the posts next to `position`, then reversed to newest
  // first. After 100, with posts up to 150 and a count of 10, this gives 110 to 101; reading
  // downwards would give 150 to 141 and leave a gap.
  const QList<Row> posts = FindPosts(call, filter & Filter{"position > ?", {position}}, "position", count);
  return {posts.rbegin(), posts.rend()};
}

QJsonObject Page(Call& call, const QList<Row>& posts, std::optional<Numbers> delivered = {}) {
  if (posts.isEmpty()) return PageJson({}, delivered ? RangeToken(delivered->first, delivered->second) : QString());
  const Numbers range(posts.first().Int("position"), posts.last().Int("position"));
  const auto [newest, oldest] = delivered.value_or(range);
  // The token only ever widens: after 120-101, an older page of 100 to 81 gives 120-81. An empty
  // page repeats the range it was given.
  return PageJson(PostsJson(call, posts), RangeToken(std::max(newest, range.first), std::min(oldest, range.second)));
}

QJsonObject NewestPage(Call& call, const Filter& filter) {
  return Page(call, FindPosts(call, filter, NEWEST_FIRST, PAGE_SIZE));
}

}  // namespace

bool WantsNewer(const Call& call) { return call.Number("direction", 1) == 1; }

QJsonObject PageByTime(Call& call, const Filter& filter) {
  const bool wantsNewer = WantsNewer(call);
  const QString token = call.Text("continuationToken");
  if (token.isEmpty()) return NewestPage(call, filter);
  const Numbers delivered = RequireToken(token, RANGE);
  const auto [newest, oldest] = delivered;
  return Page(call, wantsNewer ? Newer(call, filter, newest, PAGE_SIZE) : Older(call, filter, oldest, PAGE_SIZE),
              delivered);
}

QJsonObject PageAround(Call& call, const Filter& filter) {
  // An unreadable token is not refused here: the position becomes 0, and if no post has it, the
  // newest page is given.
  const qint64 position = ReadToken(call.Text("continuationToken"), RANGE).value_or(Numbers()).first;
  const QList<Row> centre = FindPosts(call, filter & Filter{"position = ?", {position}});
  if (centre.isEmpty()) return NewestPage(call, filter);
  return Page(call, Newer(call, filter, position, NEIGHBOURS) + centre + Older(call, filter, position, NEIGHBOURS));
}

QJsonObject PageByLikes(Call& call, const Filter& filter) {
  const bool wantsNewer = WantsNewer(call);
  const QString token = call.Text("continuationToken");
  Filter rest = filter;
  if (!token.isEmpty()) {
    const auto [likes, position] = RequireToken(token, RANK);
    if (wantsNewer) return PageJson({}, token);
    // Compares likes first and position on a tie. After (5, 90) come (5, 89) and (4, 200), but not
    // (5, 95), so posts with equal likes are neither repeated nor skipped.
    rest = filter & Filter{"(likes, position) < (?, ?)", {likes, position}};
  }
  const QList<Row> posts = FindPosts(call, rest, "likes DESC, position DESC", PAGE_SIZE);
  if (posts.isEmpty()) return PageJson({}, token);
  return PageJson(PostsJson(call, posts), RANK + posts.last().Text("likes") + '-' + posts.last().Text("position"));
}

bool IsRankToken(const QString& token) { return token.startsWith(RANK); }
