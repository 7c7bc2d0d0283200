/*
 * Turns short text lines into requests and hands them straight to backend.Handle, with no network
 * between. Send adds the version and the token, Ok adds the check for 200 and parses the answer,
 * and the helpers that set up chats, posts, friendships and communities build on Ok, so a failed
 * setup step is reported with its request. Grant and Upload build their own requests because their
 * bodies are not JSON.
 */
#include "api_test_base.h"

#include <QBuffer>
#include <QtEndian>

// NewUser and SignIn run on a half-built object and use backend and seeder, so those must stay
// declared before the people in the class.
ApiTest::ApiTest()
    : ada(NewUser("ada")),
      ben(NewUser("ben")),
      cy(NewUser("cy")),
      guest(SignIn("grant_type=deviceid&deviceId=guest")) {}

// Splits at the first space: "GET /Me" gives the verb GET and the path /v1/Me. A person without a
// token still sends the header, with nothing after "Bearer".
Response ApiTest::Send(const Person& who, const QString& line, const QJsonValue& body) {
  return backend.Handle({line.section(' ', 0, 0).toLatin1(),
                         QUrl("/v1" + line.section(' ', 1)),
                         {{"authorization", "Bearer " + who.token.toLatin1()}},
                         WriteJson(body)});
}

// A wrong status is recorded but does not stop the test, so callers then work on the parsed error
// body.
const QJsonValue ApiTest::Ok(const Person& who, const QString& line, const QJsonValue& body) {
  const Response response = Send(who, line, body);
  EXPECT_EQ(response.status, 200) << qPrintable(line) << ' ' << response.body.constData();
  return ReadJson(response.body);
}

QStringList ApiTest::Listed(const Person& who, const QString& line, const QString& key) {
  return Values(Ok(who, line), key);
}

// Takes a bare array or a page with its items under "data". Values become text, 3 as "3" and true
// as "true"; an item without the key gives an empty string, so the count still matches.
QStringList ApiTest::Values(const QJsonValue& list, const QString& key) {
  QStringList values;
  for (const QJsonValue item : (list.isArray() ? list : list["data"]).toArray())
    values << item[key].toVariant().toString();
  return values;
}

Response ApiTest::Upload(const Person& who, const QString& path, const QByteArray& bytes, const QByteArray& type) {
  return backend.Handle({"POST",
                         QUrl("/v1" + path),
                         {{"authorization", "Bearer " + who.token.toLatin1()}, {"content-type", type}},
                         bytes});
}

QByteArray ApiTest::Picture(const char* format, const QImage& image) {
  QImage picture = image;
  if (picture.isNull()) {
    picture = QImage(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
  }
  QByteArray bytes;
  // Needs no open call, as QImage::save opens the device for writing.
  QBuffer buffer(&bytes);
  EXPECT_TRUE(picture.save(&buffer, format));
  return bytes;
}

QByteArray ApiTest::Video(const QByteArray& samples) {
  // A box starts with its length in four big-endian bytes, then a four-letter type. The length
  // includes these 8 bytes, so "ftyp" around "isom" says 12 and the empty "moov" says 8.
  const auto box = [](const char* type, const QByteArray& content) {
    QByteArray size(4, 0);
    qToBigEndian<quint32>(content.size() + 8, size.data());
    return size + type + content;
  };
  return box("ftyp", "isom") + box("moov", {}) + box("mdat", samples);
}

// Compares the database once around all the lines, so a failure there names the whole list.
void ApiTest::ExpectRefused(const Person& who, const QStringList& lines, const QJsonValue& body) {
  const QString before = Dump();
  for (const QString& line : lines) {
    const Response response = Send(who, line, body);
    EXPECT_EQ(response.status / 100, 4) << qPrintable(line) << ' ' << WriteJson(body).constData();
    // A mistyped path would also give a 4xx and pass for a refusal; this catches it.
    EXPECT_FALSE(response.body.contains("No such operation")) << qPrintable(line);
  }
  EXPECT_TRUE(Dump() == before) << "A refused request changed the database: " << qPrintable(lines.join(", "));
}

// The form is sent as given, so callers must percent-encode their values.
Response ApiTest::Grant(const QString& form) {
  const QString client = "clientId=tirvo-app&clientSecret=tirvo-development&";
  return backend.Handle({"POST", QUrl("/connect/token"), {}, (client + form).toUtf8()});
}

// The token must come first, because the id is asked for with it. A refused grant leaves it empty
// and shows up as a failure in Ok.
Person ApiTest::SignIn(const QString& form) {
  Person person{.token = ReadJson(Grant(form).body)["access_token"].toString()};
  person.id = Ok(person, "GET /Me")["id"].toString();
  return person;
}

Person ApiTest::NewUser(const QString& name) {
  const QString id = seeder.AddUser(name + "@example.com", "secret");
  seeder.Invoke(id, "POST /Me/Values", {{"property", "name"}, {"value", name}});
  return SignIn("grant_type=password&password=secret&deviceId=" + name + "&username=" + name + "@example.com");
}

// The highest id is the latest message; with none for the recipient the result is empty.
QString ApiTest::LastCode(const QString& recipient) {
  return backend.db.Texts("SELECT code FROM outbox WHERE recipient = ? ORDER BY id DESC", {recipient}).value(0);
}

void ApiTest::Befriend(const Person& a, const Person& b) {
  Ok(a, "POST /Users/" + b.id + "/Friendship");
  Ok(b, "POST /Users/" + a.id + "/Friendship/Accept");
}

// The returned path has no verb, so callers can put one in front and add "/Replies" behind.
QString ApiTest::Publish(const Person& who, const QString& wallId, const QJsonObject& body) {
  const QString posts = "/Walls/" + wallId + "/Posts";
  return posts + '/' + Ok(who, "POST " + posts, body)["postId"].toString();
}

QJsonObject ApiTest::NewChat(const Person& creator, const QJsonArray& others) {
  return Ok(creator, "POST /Conversations",
            QJsonObject{{"title", "Lunch"}, {"location", CAFE.ToJson()}, {"users", others}})
      .toObject();
}

QJsonObject ApiTest::NewCommunity(const Person& admin, int privacy) {
  const QJsonObject body{{"title", "Runners"},
                         {"color", "FF8800"},
                         {"privacy", privacy},
                         {"geoPoint", CAFE.ToJson()},
                         {"experienceTypes", QJsonArray{QJsonObject{{"title", "Runs"}}}}};
  return Ok(admin, "POST /Communities", body).toObject();
}

QJsonObject ApiTest::ExperienceIn(const QJsonObject& community, const QJsonObject& more) {
  // Index 1 is the second type in the answer, although NewCommunity sends just one.
  return Merged({{"category", 128},
                 {"experienceTypeId", community["experienceTypes"][1]["communityExperienceTypeId"]},
                 {"experienceDateTime", "2099-03-18T19:30:00+02:00"}},
                more);
}

// Writes each row of each table as one JSON text. Table names go into the SQL directly, as a name
// after FROM cannot be a bound parameter.
QString ApiTest::Dump() {
  QStringList dump;
  for (const QString& table : backend.db.Texts("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
    const QStringList columns = backend.db.Texts("SELECT name FROM pragma_table_info(?)", {table});
    dump += backend.db.Texts("SELECT json_array(" + columns.join(", ") + ") FROM " + table);
  }
  return dump.join('\n');
}
