/*
 * Sends texts that are hard to carry through HTTP, JSON and the database into the fields that take
 * them, and checks that they come back unchanged or are refused with the right error. Fields()
 * describes each field as a pair of callables: one writes a text given in both encodings and uses
 * the one its request takes, the other gets the reply to that write and reads the text back. The
 * tests then run every text through every field. Searches are tested apart, since they have
 * nothing to read back.
 */
#include "base/text.h"
#include "http_test.h"

using testing::HasSubstr;

namespace {

/// Texts that a careless path from the request to the database and back would change.
const QStringList AWKWARD{
    QStringLiteral(u"\uFFFEHello"),  // a byte order mark of the other byte order
    QStringLiteral(u"\uFEFF"),       // a byte order mark alone
    QStringLiteral(u"\uFEFFHi"),
    QStringLiteral(u"a\uFFFFb\uFFFE"),                               // noncharacters
    QStringLiteral(u"a\u0000b"),                                     // NUL
    QStringLiteral(u"Cafe\u0301 n\u0303"),                           // combining marks
    QStringLiteral(u"\u200F\u05E9\u05DC\u05D5\u05DD\u200E!"),        // right-to-left marks around Hebrew
    QStringLiteral(u"\U0001F600 \U0001F3F3\uFE0F\u200D\U0001F308"),  // four bytes, and a sequence
    QStringLiteral(u" \u00A0spaced\t "),                             // blanks at both ends
};

/// Lone surrogates as JSON escapes, and UTF-8 that is broken or cut off at the end, percent-encoded.
const QList<std::pair<QByteArray, QByteArray>> NOT_UNICODE{
    {R"("a\ud800b")", "a%ED%A0%80b"},  {R"("\udc00")", "%ED%B0%80"}, {R"("x\ud83d")", "x%FF"},
    {R"("Maya\ud83d")", "Maya%E2%82"}, {R"("\ud83d")", "%E2%82"},    {R"("\udbff")", "%C3"},
    {R"("x\udc00")", "x%F0%9F%98"},
};

// Shows the UTF-16 units as bytes in the machine's own order, so that texts which print alike can
// be told apart: on a little-endian machine "a" gives "61 00". The raw data is not copied, which
// is fine because toHex makes its own array while `text` still lives.
QString Hex(const QString& text) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex(' ');
}

/// A JSON string of raw UTF-8, as most clients write it: only what JSON requires is escaped.
QByteArray RawJson(const QString& text) { return WriteJson(text).replace("\\ufeff", "\xEF\xBB\xBF"); }

// Encodes the bytes of the UTF-8 form, so "é" becomes "%C3%A9".
QByteArray Percent(const QString& text) { return text.toUtf8().toPercentEncoding(); }

/// One text field: how to write it, given as a JSON string and percent-encoded, and how it reads back.
struct TextField {
  // The name that the server's error gives. It is not unique: several fields are called "title".
  const char* name;
  // The longest text taken, counted in UTF-16 units and not in bytes.
  qsizetype limit;
  // Gets the same text in both encodings and ignores the one that its request does not use.
  std::function<Response(const QByteArray& json, const QByteArray& query)> write;
  // Gets the parsed reply to the write, which is needed where the write made something new whose
  // id only the reply tells.
  std::function<QJsonValue(const QJsonValue& reply)> read;
};

}  // namespace

/// Texts written through every text field, and read back as another user where one may see them.
class TextTest : public HttpTest {
 protected:
  // The callables hold `this` and copies of the paths, so the list must not outlive the fixture.
  QList<TextField> Fields() {
    const QString chatWall = "/Walls/" + chat["id"].toString() + "/Posts";
    const QString chatPath = "/Conversations/" + chat["id"].toString();
    const QString communityPath = "/Communities/" + community["communityId"].toString();
    const auto body = [this](const QString& line, const QByteArray& prefix = {}, const QByteArray& suffix = {}) {
      return [=, this](const QByteArray& json, const QByteArray&) {
        return Fetch(ada, line, "{" + prefix + json + suffix + "}");
      };
    };
    // The value is appended to the line, so the parameter under test has to be the last one.
    const auto query = [this](const QString& line) {
      return [=, this](const QByteArray&, const QByteArray& value) { return Fetch(ada, line + value); };
    };
    // Founds a new community at each call. The arguments are pieces of JSON, so one can carry the
    // text under test while the others stay valid.
    const auto newCommunity = [this](const QByteArray& title, const QByteArray& description,
                                     const QByteArray& type = R"({"title": "Walks"})") {
      return Fetch(
          ada, "POST /Communities",
          R"({"color": "FF8800", "privacy": 2, "geoPoint": {"latitude": 40.7, "longitude": -73.9}, "title": )" + title +
              R"(, "description": )" + description + R"(, "experienceTypes": [)" + type + "]}");
    };
    // From here on this name hides the fixture's member `community`, which is why `communityPath`
    // is taken from the member above.
    const auto community = [this](const QJsonValue& reply) {
      return Get(ben, "GET /Walls/" + reply["communityHomeId"].toString() + "/Community");
    };
    // Finds the type that the request asked for among those of the community by passing over the
    // default ones. With none found it gives null, which equals no text.
    const auto type = [=](const QJsonValue& reply) {
      for (const QJsonValue type : community(reply)["experienceTypes"].toArray()) {
        if (!type["isDefault"].toBool()) return type;
      }
      return QJsonValue();
    };
    // The readers of posts and replies take `data[0]`, and so rely on the newest coming first.
    return {
        {"text", Limit::POST_TEXT, body("POST /Walls/" + cafe + "/Posts", R"("text": )"),
         [=, this](const QJsonValue&) { return Get(ben, "GET /Walls/" + cafe + "/Posts")["data"][0]["text"]; }},
        {"text", Limit::POST_TEXT, body("POST " + post + "/Replies", R"("text": )"),
         [=, this](const QJsonValue&) { return Get(ben, "GET " + post + "/Replies")["data"][0]["text"]; }},
        {"text", Limit::POST_TEXT, body("POST " + chatWall, R"("text": )"),
         [=, this](const QJsonValue&) { return Get(ben, "GET " + chatWall)["data"][0]["text"]; }},
        {"value", Limit::USER_NAME, query("POST /Me/Values?property=name&value="),
         [=, this](const QJsonValue&) { return Get(ben, "GET /Users/" + ada.id)["name"]; }},
        {"title", Limit::TITLE,
         body("POST /Conversations", R"("title": )", R"(, "location": {"latitude": 40.7, "longitude": -73.9})"),
         [=, this](const QJsonValue& reply) {
           // Read as Ada, since the request names nobody else for the new conversation.
           return Get(ada, "GET /Conversations/" + reply["id"].toString())["title"];
         }},
        {"value", Limit::TITLE, query("POST " + chatPath + "/Title?value="),
         [=, this](const QJsonValue&) { return Get(ben, "GET " + chatPath)["title"]; }},
        {"title", Limit::TITLE, [=](const QByteArray& json, auto) { return newCommunity(json, R"("")"); },
         [=](const QJsonValue& reply) { return community(reply)["title"]; }},
        {"description", Limit::DESCRIPTION,
         [=](const QByteArray& json, auto) { return newCommunity(R"("Club")", json); },
         [=](const QJsonValue& reply) { return community(reply)["description"]; }},
        {"title", Limit::CAPTION_TITLE,
         [=](const QByteArray& json, auto) { return newCommunity(R"("Club")", R"("")", R"({"title": )" + json + "}"); },
         [=](const QJsonValue& reply) { return type(reply)["title"]; }},
        {"description", Limit::CAPTION_DESCRIPTION,
         [=](const QByteArray& json, auto) {
           return newCommunity(R"("Club")", R"("")", R"({"title": "Walks", "description": )" + json + "}");
         },
         [=](const QJsonValue& reply) { return type(reply)["description"]; }},
        {"title", Limit::CAPTION_TITLE, body("POST " + communityPath + "/Circles", R"("title": )"),
         [=, this](const QJsonValue&) {
           // A new circle is looked for at the end of the list, unlike a new post.
           return Get(ada, "GET " + communityPath + "/Circles").toArray().last()["title"];
         }},
    };
  }

  // Holds the path of the post, to which the fields above append "/Replies".
  QString post = Publish(ada, cafe, {{"text", "Hello"}});
  QJsonObject chat = NewChat(ada, {ben.id});
  QJsonObject community = NewCommunity(ada, 2);
};

TEST_F(TextTest, EveryTextFieldReadsBackAsSent) {
  for (const TextField& field : Fields()) {
    for (const QString& text : AWKWARD) {
      const Response reply = field.write(RawJson(text), Percent(text));
      // Stops the test at the first refusal, since an error's body has no text to read back.
      ASSERT_EQ(reply.status, 200) << field.name << ' ' << qPrintable(Hex(text)) << ' ' << reply.body.constData();
      EXPECT_EQ(field.read(ReadJson(reply.body)), text) << field.name << ' ' << qPrintable(Hex(text));
    }
  }
}

TEST_F(TextTest, AFieldThatIsNotUnicodeOrTooLongIsRefusedByName) {
  for (const TextField& field : Fields()) {
    // Each é is one UTF-16 unit but two bytes of UTF-8, so a server that counted bytes would
    // refuse this text at half its length.
    const QString longest(field.limit, QChar(u'é'));
    for (const auto& [json, query] : NOT_UNICODE) {
      const Response reply = field.write(json, query);
      EXPECT_EQ(reply.status, 400) << field.name << ' ' << json.constData();
      EXPECT_THAT(reply.body.toStdString(), HasSubstr("field " + std::string(field.name) + " is not valid"))
          << json.constData();
    }
    // Exactly the limit is taken, and one character more is refused below.
    EXPECT_EQ(field.write(RawJson(longest), Percent(longest)).status, 200) << field.name;
    const Response tooLong = field.write(RawJson(longest + 'x'), Percent(longest + 'x'));
    EXPECT_EQ(tooLong.status, 400) << field.name;
    EXPECT_THAT(tooLong.body.toStdString(), HasSubstr("field " + std::string(field.name) + " is too long"));
  }
  // So large a body gets 413 for its size, and not the 400 of a text over its limit.
  const QByteArray huge = RawJson(QString(5'000'000, 'x'));
  EXPECT_EQ(Fetch(ada, "POST /Walls/" + cafe + "/Posts", R"({"text": )" + huge + "}").status, 413);
  // The loop has renamed Ada several times by now, so the name is read here and not assumed. The
  // refused write must leave it as it is.
  const QJsonValue name = Get(ben, "GET /Users/" + ada.id)["name"];
  EXPECT_EQ(Fetch(ada, "POST /Me/Values?property=name&value=" + QString(20'000, 'x')).status, 400);
  EXPECT_EQ(Get(ben, "GET /Users/" + ada.id)["name"], name);
}

TEST_F(TextTest, SearchesTakeAnyUnicodeAndRefuseTheRest) {
  // The accent is a character of its own after the e. It must stay part of the hashtag and must
  // not be merged into a single é.
  Publish(ada, cafe, {{"text", QStringLiteral(u"#cafe\u0301 #\u05E9\u05DC\u05D5\u05DD")}});
  EXPECT_EQ(Get(ben, "GET /Search/Hashtags?hashtag=" + Percent(QStringLiteral(u"cafe\u0301")))[0]["hashtagText"],
            QStringLiteral(u"cafe\u0301"));
  // Here the hashtag is sent with its '#', as "%23"; a bare '#' would start the fragment of the
  // address and cut the value off.
  EXPECT_EQ(Get(ben, "GET /Hashtags/AllPosts?hashtag=" + Percent(QStringLiteral(u"#\u05E9\u05DC\u05D5\u05DD")))
                .toArray()
                .size(),
            1);
  // Each ends in the name of its parameter and '=', ready for the value to be appended.
  const QStringList searches{
      "GET /Search/Places?centerPointLatitude=40.7&centerPointLongitude=-73.9&searchTerm=", "GET /Search/Users?name=",
      "GET /Search/Hashtags?hashtag=", "GET /Hashtags/Posts?hashtag=", "POST /Hashtags/Follow?hashtag="};
  for (const QString& search : searches) {
    // Only the status counts here: a text that finds nothing is still a valid search.
    for (const QString& text : AWKWARD) EXPECT_EQ(Fetch(ben, search + Percent(text)).status, 200) << qPrintable(search);
    for (const auto& [json, query] : NOT_UNICODE) {
      const Response reply = Fetch(ben, search + query);
      EXPECT_EQ(reply.status, 400) << qPrintable(search);
      EXPECT_THAT(reply.body.toStdString(), HasSubstr("is not valid UTF-8")) << qPrintable(search);
    }
    EXPECT_EQ(Fetch(ben, search + QString(Limit::SEARCH + 1, 'x')).status, 400) << qPrintable(search);
  }
}
