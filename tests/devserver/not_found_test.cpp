/*
 * Sends each matching operation of the API description twice as Ben, once with the id of something
 * hidden and once with an id that was made up. Status and body must agree, or the difference would
 * tell him that the hidden thing exists. Lines builds the requests from the description, so an
 * operation added there is tested without a change here.
 */
#include "base/files.h"
#include "http_test.h"

/// A hidden community and a chat of Ada's, which Ben is not in.
class NotFoundTest : public HttpTest {
 protected:
  /// Every operation of the API file that names a wall, a community or a chat in its path, with `ids` in place.
  QStringList Lines(const Parameters& ids) {
    const QJsonObject paths = ReadJson(ReadWholeFile(":/devserver/openapi.json"))["paths"].toObject();
    QStringList lines;
    for (const QString& path : paths.keys()) {
      if (!path.startsWith("/v{version}")) continue;
      for (const QString& verb : paths[path].toObject().keys()) {
        QString line = verb.toUpper() + ' ' + QString(path).remove("/v{version}") + '?';
        // The placeholders are looked for before any is replaced, so the choice of lines does not
        // depend on the ids. That keeps the lists for different ids equally long and in the same
        // order, and the test can pair them by index.
        if (!line.contains("{wallId}") && !line.contains("{communityId}") && !line.contains("{conversationId}"))
          continue;
        for (const QJsonValue parameter : paths[path][verb]["parameters"].toArray()) {
          const QString name = parameter["name"].toString();
          // An id that the caller left out becomes the made-up one, so an empty set of parameters
          // yields the list for things that do not exist.
          line.replace('{' + name + '}', ids.value(name, MADE_UP));
          if (parameter["in"] == "query" && parameter["required"].toBool()) line += name + "=1,1&";
        }
        lines << line;
      }
    }
    return lines;
  }

  static inline const QString MADE_UP = "5a1d0000-0000-4000-8000-00000000abcd";
  const QJsonObject community = NewCommunity(ada, 0);
  const QString chat = NewChat(ada, {cy.id})["id"].toString();
};

TEST_F(NotFoundTest, AnOutsiderIsAnsweredAsForAnIdThatDoesNotExist) {
  const Parameters madeUp{};
  // The last two sets put the id of a community and of a chat where a wall's is expected, since
  // those must not give themselves away there either.
  const QList<Parameters> hidden{
      {{"wallId", community["communityHomeId"].toString()},
       {"communityId", community["communityId"].toString()},
       {"conversationId", chat}},
      {{"wallId", community["communityId"].toString()}},
      {{"wallId", chat}},
  };
  const QStringList absent = Lines(madeUp);
  const QByteArray body = R"({"text": "Hi", "title": "Hi", "users": []})";
  for (const Parameters& ids : hidden) {
    const QStringList lines = Lines(ids);
    for (qsizetype index = 0; index < lines.size(); ++index) {
      const Response outsider = Fetch(ben, lines[index], body);
      const Response nobody = Fetch(ben, absent[index], body);
      EXPECT_EQ(outsider.status, nobody.status) << qPrintable(lines[index]);
      EXPECT_EQ(outsider.body, nobody.body) << qPrintable(lines[index]);
    }
  }
  EXPECT_EQ(Get(ada, "GET /Walls/" + chat)["id"], chat) << "a member still finds it";
}
