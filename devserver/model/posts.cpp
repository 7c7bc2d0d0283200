/*
 * Reads posts through visible_posts, where the viewer column limits a lookup to what one user may
 * see, and writes them as JSON. FindPosts is the common query: RequirePost narrows it to one id,
 * and PostWriter uses it to collect answers. A PostWriter lives for one PostJson or PostsJson call
 * and calls itself for the replies of a comment. The text helpers strip markup and normalise
 * hashtags, and the token helpers encode positions for paging.
 */
#include "model/posts.h"

#include <QRegularExpression>

#include "model/media.h"
#include "model/users.h"
#include "model/walls.h"

namespace {

// The numbers go into the JSON as they stand, 0 to 2, so changing the order changes what the
// client reads.
enum PostType { ORDINARY_POST, PRIVATE_POST, EVENT_POST };

/// The host's token goes to the author alone, so that a viewer cannot pose as the host.
QJsonObject LiveJson(Call& call, const Row& post) {
  const Row broadcast = call.db.One("SELECT * FROM broadcasts WHERE post_id = ?", {post.Id()});
  QJsonObject live{{"version", 1}, {"applicationId", "tirvo"}, {"channel", post.Id()}};
  // Without a broadcast row there is no token to give, and only the fixed fields and the channel
  // go out.
  if (!broadcast) return live;
  const bool isHost = post.Text("author_id") == call.me;
  return Merged(live, {{"token", broadcast.Text(isHost ? "host_token" : "viewer_token")},
                       {"userId", broadcast.Text("host_uid")}});
}

QJsonArray AttachmentsJson(Call& call, const Row& post) {
  // The order is that of the link rows, not of the attachments themselves.
  const QList<Row> files = call.db.All(
      "SELECT a.* FROM post_attachments p JOIN attachments a ON a.id = p.attachment_id WHERE post_id = ? ORDER BY "
      "p.rowid",
      {post.Id()});
  QJsonArray attachments = JsonList(files, [&](const Row& file) {
    return QJsonObject{{"url", call.Url(file.Text("path"))}, {"mediaType", file.Int("media_type")}};
  });
  if (post.Text("kind") == "broadcast") {
    // The live entry has no file behind it, so its URL is empty, and it comes before the stored
    // files.
    attachments.prepend(QJsonObject{{"url", ""}, {"mediaType", LIVE}, {"live", LiveJson(call, post)}});
  }
  return attachments;
}

/// Writes posts, working out each author and each wall only once.
class PostWriter {
 public:
  explicit PostWriter(Call& call) : call(call) {}

  QJsonArray List(const QList<Row>& posts) {
    return JsonList(posts, [this](const Row& post) { return Write(post); });
  }

  QJsonObject Write(const Row& post) {
    const QString kind = post.Text("kind");
    QJsonObject json = Merged(Content(post), Reactions(post));
    // Comments and broadcasts have no number of their own and go out as ordinary posts.
    json["postType"] = kind == "event" ? EVENT_POST : (kind == "message" ? PRIVATE_POST : ORDINARY_POST);
    // For an event the time shown is when it takes place, not when it was written.
    json["postTime"] = TimeText(post.Int(kind == "event" ? "happens_at" : "created_at"));
    if (post.Flag("is_geotagged")) json["geoPointTag"] = post.Position().ToJson();
    if (post.Has("tag_text"))
      json["tag"] = QJsonObject{{"text", post.Text("tag_text")}, {"color", post.Text("tag_color")}};
    // A message goes out without wall and location. For the rest Wall() calls RequireWall, so a
    // wall closed to the caller throws and ends the whole list.
    if (kind != "message") {
      json["wall"] = Wall(post.Text("wall_id"));
      json["location"] = post.Position().ToJson();
    }
    return json;
  }

 private:
  QJsonObject Content(const Row& post) {
    return {{"postId", post.Id()},
            {"parentId", post.Text("parent_id")},
            {"continuationToken", TokenOf(post)},
            {"published", true},
            {"deleted", false},
            {"checkin", post.Flag("checkin")},
            {"text", post.Text("text")},
            {"externalUrl", post.Text("external_url")},
            {"privacyOptions", post.Int("friends_only")},
            {"userInfo", Author(post.Text("author_id"))},
            {"attachments", AttachmentsJson(call, post)},
            {"category", post.Int("category")},
            {"experienceTypeId", post.Text("experience_type_id")},
            {"visibility", post.Int("visibility")}};
  }

  QJsonObject Reactions(const Row& post) {
    // The search runs as the caller, so repliesCount counts only the answers that they may see.
    // Ordering by position puts the oldest first.
    const QList<Row> answers = FindPosts(call, {"parent_id = ?", {post.Id()}}, "position");
    // Only a post with a parent carries its answers in full; a top-level post gives just their
    // number. List() leads back here for each answer, so the nesting goes as deep as the thread.
    return {{"likesCount", post.Int("likes")},
            {"iLikeIt", call.db.Any("SELECT 1 FROM likes WHERE post_id = ? AND user_id = ?", {post.Id(), call.me})},
            {"repliesCount", answers.size()},
            {"subPosts", post.Has("parent_id") ? List(answers) : QJsonArray()}};
  }

  QJsonObject Author(const QString& id) {
    if (!authors.contains(id)) authors[id] = ProfileJson(call, LoadUser(call, id));
    return authors[id];
  }

  QJsonObject Wall(const QString& id) {
    if (!walls.contains(id)) walls[id] = SimpleWallJson(call, RequireWall(call, id));
    return walls[id];
  }

  Call& call;
  // Nothing refreshes these two maps, so a writer must not be kept across changes to users or
  // walls.
  QHash<QString, QJsonObject> authors;
  QHash<QString, QJsonObject> walls;
};

}  // namespace

QList<Row> FindPosts(Call& call, const Filter& filter, const QString& order, int limit) {
  // The values must follow the order of the question marks: the viewer, then the filter's own,
  // then the limit. The order text becomes part of the SQL, so it has to be a column expression
  // written in code. SQLite reads a limit of -1 as none.
  Filter visible = Filter{"viewer = ?", {call.me}} & filter;
  const QString sql = "SELECT * FROM visible_posts WHERE " + visible.sql + " ORDER BY " + order + " LIMIT ?";
  return call.db.All(sql, visible.values << limit);
}

Row RequirePost(Call& call, const QString& id) {
  // An empty result gives an empty row, which becomes the 404. A hidden post and a missing one
  // therefore get the same answer.
  return FindPosts(call, {"id = ?", {id}}).value(0).OrThrow(NotFound("No such post"));
}

// Takes the user as an argument, unlike FindPosts, because news is checked for its recipients and
// not for the caller.
bool CanSee(Call& call, const QString& userId, const QString& postId) {
  return call.db.Any("SELECT 1 FROM visible_posts WHERE viewer = ? AND id = ?", {userId, postId});
}

QString RangeToken(qint64 newest, qint64 oldest) { return QString("r%1-%2").arg(newest).arg(oldest); }

// A single post is a range whose ends are equal: position 57 gives "r57-57".
QString TokenOf(const Row& post) { return RangeToken(post.Int("position"), post.Int("position")); }

QString NormalHashtag(const QString& text) { return text.trimmed().remove('#').toLower(); }

QStringList HashtagsIn(const QString& text) {
  static const QRegularExpression pattern(R"(#[\p{L}\p{M}\p{N}_]+)");
  QStringList hashtags;
  // Markup has to go first, or a tag such as <#ff0000> would count as a hashtag.
  for (const auto& match : pattern.globalMatch(WithoutMarkup(text))) hashtags.append(NormalHashtag(match.captured()));
  // Duplicates are removed after normalising, so "#Cats #cats" yields one "cats".
  hashtags.removeDuplicates();
  return hashtags;
}

QString WithoutMarkup(const QString& text) {
  // A tag needs a letter, a slash or "#" right after the bracket, so "<3" and "3 < 5" survive. A
  // <br> turns into a space to keep the words on either side apart.
  static const QRegularExpression tag("<[/#a-zA-Z][^<>]*>");
  return QString(text).replace("<br>", " ").remove(tag);
}

QJsonObject PostJson(Call& call, const Row& post) { return PostWriter(call).Write(post); }

QJsonArray PostsJson(Call& call, const QList<Row>& posts) { return PostWriter(call).List(posts); }

QJsonObject PageJson(const QJsonArray& items, const QString& token) {
  return {{"continuationToken", token}, {"data", items}};
}
