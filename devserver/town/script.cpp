/*
 * Turns a wall's script into posts, comments, replies and likes, sent through the town's seeder as
 * the people who write them. PlayScript parses each line, lets Publish send it under the right
 * parent, and passes top-level posts that are not for friends to AddLikes. Before each call the
 * seeder's clock is set, so the order of SetNow and Invoke matters.
 */
#include "town/script.h"

#include "tiles/world.h"

namespace {

constexpr auto POST = "POST /Walls/{wallId}/Posts";

// Gives the bit of the first category, in the list's order, that the line names: "food" has index
// 2, so 1 << 2 = 4. Without one the result is 0.
int CategoryOf(const QStringList& words) {
  const QStringList categories{"general", "bucketlist", "food", "happenings", "fun", "deal", "view"};
  for (int bit = 0; bit < categories.size(); ++bit) {
    if (words.contains(categories[bit])) return 1 << bit;
  }
  return 0;
}

/// Writes "@handle" as the app's composer does. Hashtags stay plain, as when they are typed.
QString WithMentions(const Town& town, QString text) {
  for (const QString& handle : town.handles) {
    const QString link = R"(<link="%1"><color=#1395ED><b>@%2</b></color></link>)";
    text.replace('@' + handle, link.arg(town.Person(handle), handle));
  }
  return text;
}

void AddLikes(Town& town, const QString& wallId, const QString& postId, const ScriptLine& line,
              const QStringList& fans) {
  // Text and age make the seed, so an unchanged line keeps its seed from run to run.
  const int seed = qChecksum((line.text + line.age).toUtf8());
  const double appeal = line.media.isEmpty() ? 0.1 : 0.45;
  const QDateTime posted = town.When(line.age);
  for (int i = 0; i < fans.size(); ++i) {
    if (fans[i] == line.author || Chance(seed, i, 0) > appeal) continue;
    // For a post two hours old, a draw of 0.5 gives 7200 * 0.5 / 2 = 1800 seconds, a like half an
    // hour after posting.
    town.seeder.SetNow(posted.addSecs(qint64(posted.secsTo(town.now) * Chance(seed, i, 1) / 2)));
    town.seeder.Invoke(town.Person(fans[i]), POST + QString("/{postId}/Likes"),
                       {{"wallId", wallId}, {"postId", postId}});
  }
}

}  // namespace

ScriptLine::ScriptLine(const QString& line)
    : words(line.section('|', 0, 0).split(' ', Qt::SkipEmptyParts)), text(line.section('|', 1, 1).trimmed()) {
  // The marks must be a word of their own. Taking them off moves the handle to index 0 and the age
  // to 1.
  if (line.startsWith('>')) depth = static_cast<int>(words.takeFirst().size());
  author = words.value(0);
  age = words.value(1);
  media = line.section('|', 2).trimmed().split("; ", Qt::SkipEmptyParts);
}

QString Publish(Town& town, const QString& wallId, const ScriptLine& line, QJsonObject body, const QString& parentId) {
  const QString author = town.Person(line.author);
  town.seeder.SetNow(town.When(line.age));
  const bool isLive = line.words.contains("live");
  QJsonArray attachments = body["attchmentIds"].toArray();
  // A live line uploads nothing here; its first picture goes to HostBroadcast once the post has an
  // id.
  for (const QString& description : isLive ? QStringList() : line.media) {
    attachments << town.Attach(author, description);
  }
  body["attchmentIds"] = attachments;
  body["text"] = WithMentions(town, line.text);
  body["checkin"] = line.words.contains("checkin");
  body["isLiveBroadcast"] = isLive;
  body["privacyOptions"] = line.words.contains("friends") ? 1 : 0;
  if (!body.contains("category")) body["category"] = CategoryOf(line.words);

  Seeder::Parameters target{{"wallId", wallId}};
  if (!parentId.isEmpty()) target["postId"] = parentId;
  const QString operation = POST + QString(parentId.isEmpty() ? "" : "/{postId}/Replies");
  const QString id = town.seeder.Invoke(author, operation, target, body)["postId"].toString();
  if (line.words.contains("featured")) town.seeder.TagPost(id, "Featured", "#FF5599");
  if (isLive && !line.media.isEmpty()) town.seeder.HostBroadcast(id, line.media.first());
  return id;
}

void PlayScript(Town& town, const QString& wallId, const QStringList& script, const QStringList& fans) {
  QStringList thread;
  for (const QString& text : script) {
    const ScriptLine line(text);
    // Cuts the thread back to the line's ancestors. After a post, a comment and a reply, a ">"
    // line keeps one id and answers the post. At depth 0, value(-1) is empty, which makes a post.
    thread.resize(line.depth);
    thread << Publish(town, wallId, line, {}, thread.value(line.depth - 1));
    if (line.depth == 0 && !line.words.contains("friends")) AddLikes(town, wallId, thread.last(), line, fans);
  }
}
