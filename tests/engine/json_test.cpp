/*
 * Holds the JSON reader and writers to their rules with small records that nest, derive from one
 * another and carry defaults. Texts are read into these records, into bare values or into a
 * JsonValue tree, and several tests write a value and compare the text or read it back. Reading is
 * lenient about the case of keys and about unknown ones, but strict about types, ranges and
 * syntax. Overwriting an existing record has to leave it as it was when the text is refused.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

namespace {

enum class Shade : quint8 { Light, Dark };

struct Leaf {
  QString label;
  double weight = 0;
  RECORD(Leaf, label, weight)
};

// The default writer leaves out a list of these, while JsonWriter::General writes it.
struct Note {
  QString text;
  RECORD(Note, text)
  NOT_SERIALISABLE
};

// The default of 7 differs from zero, so a test can tell a field that was left alone from one that
// was cleared.
struct Tree {
  QString name;
  int age = 7;
  Shade shade = Shade::Light;
  Ref<Leaf> top;
  List<Ref<Leaf>> leaves;
  RECORD(Tree, name, age, shade, top, leaves)
};

// Fields of the base are written before those added here, and reading fills both from one flat
// object.
struct OldTree : Tree {
  bool hollow = false;
  QDateTime planted;
  QMap<QString, QString> signs;
  List<Ref<Note>> notes;
  DERIVED_RECORD(OldTree, Tree, hollow, planted, signs, notes)
};

TEST(Json, ReadsKeysInAnyCaseAndSkipsWhatItDoesNotKnow) {
  // "roots" is unknown and holds a "name" and a wrongly typed "age" of its own. Skipping must pass
  // over the whole nested value, or these would reach the tree's fields.
  const auto tree = Json::Read<OldTree>(R"({"HOLLOW": true, "roots": {"name": "no", "deep": [1, {"age": "x"}]},
      "Name": "Éiche \ud83c\udf33", "age": null, "shade": 1, "leaves": [{"label": 12, "weight": 2}, null],
      "planted": "2020-05-01T12:00:00+02:00", "signs": {"Near": "pond"}})");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->name, "Éiche 🌳");
  // A null leaves the default in place.
  EXPECT_EQ(tree->age, 7);
  EXPECT_EQ(tree->shade, Shade::Dark);
  EXPECT_TRUE(tree->hollow);
  EXPECT_FALSE(tree->top);
  // The null in the list is dropped, not kept as an empty reference.
  ASSERT_EQ(tree->leaves.Count(), 1);
  // A number is accepted where a text is wanted.
  EXPECT_EQ(tree->leaves[0]->label, "12");
  EXPECT_EQ(tree->leaves[0]->weight, 2);
  EXPECT_EQ(tree->planted, QDateTime({2020, 5, 1}, {10, 0}, Qt::UTC));
  EXPECT_EQ(tree->signs["Near"], "pond");
}

TEST(Json, RefusesBadTextsWithoutQuotingThem) {
  // The nesting sits under an unknown key, so skipping has to cope with depth too and end in an
  // error.
  const QByteArray deep = R"({"roots":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
  // Among these are numbers just out of reach: 3000000000 is above the 2147483647 of an int, and
  // 256 is above the 255 of Shade's quint8. Others are cut short, have text after the end, hold
  // the wrong kind of value or are not valid UTF-8.
  for (const QByteArray& text :
       QByteArrayList{"", "null", "[]", R"("secret")", R"({"name": "secret)", "{} secret", R"({"age": "secret"})",
                      R"({"age": 1.5})", R"({"age": 3000000000})", R"({"shade": 256})", R"({"name": {}})",
                      R"({"leaves": {}})", R"({"leaves": [1]})", R"({"top": []})", R"({"signs": []})",
                      R"({"hollow": 1})", R"({"planted": "secret"})", "{\"name\": \"\xff\"}", deep}) {
    QString error;
    EXPECT_FALSE(Json::Read<Ref<OldTree>>(text, &error)) << text.left(40).data();
    // An error must be given, yet must not repeat content of the input, which may be private.
    EXPECT_FALSE(error.isEmpty() || error.contains("secret")) << text.left(40).data();
  }
}

TEST(Json, TextsReadBackAsWritten) {
  // A leading U+FEFF is easily taken for a byte order mark and dropped, and an embedded null for
  // the end of the text. Both must survive, as must noncharacters, direction marks and surrogate
  // pairs.
  for (const QString& text : {QStringLiteral(u"\uFEFF"), QStringLiteral(u"\uFEFFHi"), QStringLiteral(u"\uFFFEHello"),
                              QStringLiteral(u"a\uFFFF\u0000b"), QStringLiteral(u"\u200F\u05E9\u200E \U0001F600")}) {
    const QByteArray written = Json::Write(List<QString>{text}).toUtf8();
    EXPECT_EQ(Json::Read<List<QString>>(written), List<QString>{text}) << written.toHex(' ').constData();
  }
  EXPECT_EQ(Json::Read<QString>(R"("\ufeffHi")"), QStringLiteral(u"\uFEFFHi"));
}

TEST(Json, ATextBeyondTheLongestIsCutWholeLetterByLetter) {
  constexpr qsizetype LONGEST = 20'000;
  const QString smile = QStringLiteral(u"\U0001F600");
  // Length counts UTF-16 units, and the smile takes two. After 19,999 letters it would straddle
  // the limit, so it goes entirely and 19,999 units remain. After 19,998 it ends exactly at 20,000
  // and stays, and only the "b" is lost.
  const std::pair<QString, QString> texts[] = {
      {QString(LONGEST, 'a'), QString(LONGEST, 'a')},
      {QString(1'000'000, 'a'), QString(LONGEST, 'a')},
      {QString(LONGEST - 1, 'a') + smile, QString(LONGEST - 1, 'a')},
      {QString(LONGEST - 2, 'a') + smile + "b", QString(LONGEST - 2, 'a') + smile}};
  for (const auto& [sent, kept] : texts) {
    const auto read = Json::Read<Leaf>(Json::Write(Leaf{.label = sent}).toUtf8());
    EXPECT_EQ(read->label, kept) << sent.size();
  }
}

TEST(Json, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
  EXPECT_EQ(Json::Write(JsonValue::Object{{"b", 1}, {"a", 2}, {"b", 3}}), R"({"b":3,"a":2})");
}

TEST(Json, ReadsBareValues) {
  EXPECT_EQ(Json::Read<bool>("false"), false);
  EXPECT_EQ(Json::Read<Shade>("1"), Shade::Dark);
  EXPECT_EQ(Json::Read<List<QString>>(R"(["a", "b"])"), (List<QString>{"a", "b"}));
  // The id is read without the braces that Qt puts around one by default.
  EXPECT_TRUE(Json::Read<QUuid>(R"("7e1f0a11-0000-4000-8000-000000000001")"));
  EXPECT_FALSE(Json::Read<QUuid>(R"("soon")"));
}

TEST(Json, OverwritesAllOrNothing) {
  Tree tree{.name = "Ash", .leaves = {MakeRef<Leaf>()}};
  // The name is valid and comes before the bad age, so a reader that wrote fields as it went would
  // leave "Elm" behind.
  EXPECT_FALSE(Json::Overwrite(tree, R"({"name": "Elm", "age": []})"));
  EXPECT_TRUE(Json::Overwrite(tree, R"({"age": 9, "leaves": []})"));
  EXPECT_EQ(tree.name, "Ash");
  EXPECT_EQ(tree.age, 9);
  EXPECT_TRUE(tree.leaves.empty());
}

TEST(Json, TheWritersDifferInNullsAndLeftOutFields) {
  OldTree tree;
  tree.signs = {{"near", "pond"}};
  tree.notes = {MakeRef(Note{"say \"hi\"\n"})};
  // The default writer gives a null text as "" and a null reference as an object of defaults, and
  // leaves out the date, the map and the list of notes.
  EXPECT_EQ(Json::Write(tree),
            R"({"name":"","age":7,"shade":0,"top":{"label":"","weight":0.0},"leaves":[],"hollow":false})");
  EXPECT_EQ(Json::Write(tree, JsonWriter::General),
            R"({"name":null,"age":7,"shade":0,"top":null,"leaves":[],"hollow":false,"planted":null,)"
            R"("signs":{"near":"pond"},"notes":[{"text":"say \"hi\"\n"}]})");
}

TEST(Json, ValuesKeepTheirOrderAndNulls) {
  const QByteArray text = R"({"z":1,"a":[null,true,{"b":2.5}],"m":null,"t":""})";
  auto value = Json::Read<JsonValue>(text).value();
  EXPECT_EQ(Json::Write(value), text);
  EXPECT_EQ(value["A"].Items()[2]["b"].ToReal(), 2.5);
  // A missing key yields a null value that can itself be indexed, so a chain of lookups needs no
  // checks between.
  EXPECT_TRUE(value["missing"]["deeper"].IsNull());
  // Setting an existing key replaces its value in place, and a new key goes to the end.
  value.Set("a", Shade::Dark);
  value.Set("new", "x");
  EXPECT_EQ(Json::Write(value), R"({"z":1,"a":1,"m":null,"t":"","new":"x"})");
}

}  // namespace
