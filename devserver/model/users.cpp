/*
 * Creates and looks up users, checks profile values before they are stored, and writes profiles as
 * the caller sees them. The users table holds guests too, while accounts leaves them out, so the
 * choice of table decides whether a guest can be found. SetProfileValue sends each property
 * through its check, which throws before anything is written. FriendshipWith supplies the relation
 * to the caller, as a number in ProfileJson and as a name in FriendshipName.
 */
#include "model/users.h"

#include <QRegularExpression>

#include "base/secrets.h"

namespace {

// The values go into the profile JSON as numbers and also index the names in FriendshipName, so
// both depend on this order.
enum Friendship { NONE, FRIENDS, REQUEST_SENT, REQUEST_RECEIVED };

// The keys are in lower case because SetProfileValue lowers the property before the lookup:
// "notifyMeOnLikes" finds "notify_likes".
const QHash<QString, const char*> SWITCH_COLUMNS = {{"livevideoenabled", "live_enabled"},
                                                    {"friendshidden", "friends_hidden"},
                                                    {"notifymeonlikes", "notify_likes"},
                                                    {"notifymeonreplies", "notify_replies"},
                                                    {"notifymeonfriendrequest", "notify_requests"}};

Friendship FriendshipWith(Call& call, const QString& other) {
  const auto request = "SELECT 1 FROM friend_requests WHERE user_id = ? AND other_id = ?";
  // Friendship is tested first, so a request row left beside it does not matter. The same request
  // query then runs in both directions, with the ids swapped.
  if (call.db.Any("SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?", {call.me, other})) return FRIENDS;
  if (call.db.Any(request, {call.me, other})) return REQUEST_SENT;
  return call.db.Any(request, {other, call.me}) ? REQUEST_RECEIVED : NONE;
}

bool HandleIsTaken(Call& call, const QString& handle, const QString& exceptUserId = {}) {
  return call.db.Any("SELECT 1 FROM users WHERE handle = ? AND id != ?", {handle, exceptUserId});
}

QString CheckedHandle(Call& call, const QString& userId, const QString& text) {
  static const QRegularExpression pattern(R"(\A[a-z0-9.]{4,10}\z)");
  const QString handle = text.trimmed().toLower();
  // The check sees the trimmed, lowered text: " Ann.B " passes as "ann.b", while "ann" is too
  // short.
  if (!pattern.match(handle).hasMatch()) throw BadRequest("Invalid handle");
  // The user's own row is left out, so saving an unchanged handle is no clash.
  if (HandleIsTaken(call, handle, userId)) throw BadRequest("This handle is taken");
  return handle;
}

QString CheckedGender(const QString& text) {
  for (const QString gender : {"Unknown", "Male", "Female", "Other"}) {
    // Returns the spelling of the list and not the input, so "male" is stored as "Male".
    if (gender.compare(text, Qt::CaseInsensitive) == 0) return gender;
  }
  throw BadRequest("Invalid gender");
}

QVariant CheckedBirthdate(const QString& text) {
  // This text is not an ISO date, so it has to be caught before parsing. An empty value clears the
  // birthdate.
  if (text.isEmpty() || text == "01/01/0001 00:00:00") return {};
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (!date.isValid()) throw BadRequest("Invalid birthdate");
  // Any date in year 1 also means no birthdate, so "0001-01-01" is stored as null.
  return date.year() == 1 ? QVariant() : date.toString(Qt::ISODate);
}

bool CheckedSwitch(const QString& text) {
  // Accepts only the two words, in any case; "1" or an empty text is an error and not false.
  if (text.toLower() != "true" && text.toLower() != "false") throw BadRequest("True or false is expected");
  return text.toLower() == "true";
}

}  // namespace

QString CreateUser(Call& call, Database::Columns columns) {
  QString handle;
  do {
    // "user" and six digits make ten characters, the most that CheckedHandle allows, so a
    // generated handle is also one that a user could choose.
    handle = "user" + RandomDigits(6);
  } while (HandleIsTaken(call, handle));
  const QString id = NewId();
  call.db.Insert("users", columns + Database::Columns{{"id", id}, {"handle", handle}, {"joined_at", call.now}});
  return id;
}

// An unknown id gives an empty row and no error, so callers that are not sure of the id must test
// the row.
Row LoadUser(Call& call, const QString& id) { return call.db.One("SELECT * FROM users WHERE id = ?", {id}); }

Row RequireAccount(Call& call, const QString& id) {
  return call.db.One("SELECT * FROM accounts WHERE id = ?", {id}).OrThrow(NotFound("No such user"));
}

Row FindAccountByEmail(Call& call, const QString& email) {
  // Brings the input into the form that NormalEmail returns, without judging it; a malformed
  // address simply finds nobody.
  return call.db.One("SELECT * FROM accounts WHERE email = ?", {email.trimmed().toLower()});
}

QString NormalEmail(const QString& text) {
  // Asks for exactly one "@" with text on both sides and no spaces or invisible control
  // characters. "a@b" passes and "a@b@c" does not; no dot is required.
  static const QRegularExpression pattern(R"(\A[^@\s\p{C}]+@[^@\s\p{C}]+\z)");
  const QString email = text.trimmed().toLower();
  if (!pattern.match(email).hasMatch()) throw BadRequest("Invalid email");
  return email;
}

QString UnusedEmail(Call& call, const QString& text) {
  if (FindAccountByEmail(call, text)) throw BadRequest("This address is already in use");
  return NormalEmail(text);
}

QString NewPasswordHash(Call& call, const QString& password) {
  if (password.isEmpty()) throw BadRequest("A password is required");
  return HashPassword(password, call.settings.cheapHashes);
}

QString DigitsOf(const QString& phoneNumber) {
  // Only the digits 0 to 9 stay, so "+1 555-01" becomes "155501" and the plus sign is lost.
  static const QRegularExpression others("[^0-9]");
  return QString(phoneNumber).remove(others);
}

void SetProfileValue(Call& call, const QString& userId, const QString& property, const QString& value) {
  // Every branch below writes at most one column. The check runs while the arguments are
  // evaluated, so a bad value throws before the update.
  const auto set = [&](const char* column, const QVariant& to) { call.db.Update("users", userId, {{column, to}}); };
  const QString key = property.toLower();
  if (key == "name") return set("name", Checked(value, "value", Limit::USER_NAME));
  if (key == "handle") return set("handle", CheckedHandle(call, userId, value));
  if (key == "gender") return set("gender", CheckedGender(value));
  if (key == "birthdate") return set("birthdate", CheckedBirthdate(value));
  if (SWITCH_COLUMNS.contains(key)) return set(SWITCH_COLUMNS[key], CheckedSwitch(value));
  if (key != "email") throw BadRequest("No such property");
  // An unchanged address is accepted without a write, so that a client may send the whole profile
  // back. Any other address is refused here.
  if (value.trimmed().toLower() != LoadUser(call, userId).Text("email")) throw BadRequest("A new address needs a code");
}

bool Estranged(Call& call, const QString& a, const QString& b) {
  // Both orders of the pair are looked up, so one block in either direction is enough and the
  // order of the arguments does not matter.
  return call.db.Any("SELECT 1 FROM blocks WHERE (user_id, other_id) IN (VALUES (?, ?), (?, ?))", {a, b, b, a});
}

QString DisplayName(const Row& user) { return user.Text(user.Text("name").isEmpty() ? "handle" : "name"); }

QString NameInSentence(const Row& user) {
  const QString name = DisplayName(user);
  // The two characters open and close an isolate and belong together; without the second, the
  // isolation would run on into the sentence.
  return name.isRightToLeft() ? QChar(0x2068) + name + QChar(0x2069) : name;
}

QJsonObject ProfileJson(Call& call, const Row& user) {
  const QString id = user.Id();
  // Only friendshipStatus depends on the caller. totalPosts counts rows of kind 'post', so
  // comments, messages and events are left out.
  return {{"id", id},
          {"name", user.Text("name")},
          {"profilePicture", call.Url(user.Text("picture"))},
          {"type", "Personal"},
          {"handle", user.Text("handle")},
          {"friendsHidden", user.Flag("friends_hidden")},
          {"joinDate", TimeText(user.Int("joined_at"))},
          {"friendsCount", call.db.Number("SELECT count(*) FROM friends WHERE user_id = ?", {id})},
          {"totalPosts", call.db.Number("SELECT count(*) FROM posts WHERE author_id = ? AND kind = 'post'", {id})},
          {"gender", user.Text("gender")},
          {"friendshipStatus", FriendshipWith(call, id)}};
}

QJsonArray ProfilesJson(Call& call, const Filter& filter) {
  if (call.Number("pageNumber", INT_MAX) > 0) return {};  // The first page holds everything.
  // Names sort without regard to ASCII case, and the handle settles the order of equal names.
  const QString sql = "SELECT * FROM accounts WHERE " + filter.sql + " ORDER BY name COLLATE NOCASE, handle";
  return JsonList(call.db.All(sql, filter.values), [&](const Row& user) { return ProfileJson(call, user); });
}

QJsonObject NameplateJson(Call& call, const QString& userId) {
  const Row user = LoadUser(call, userId);
  return {{"userId", userId},
          {"userName", user.Text("name")},
          {"handle", user.Text("handle")},
          {"profilePicture", call.Url(user.Text("picture"))}};
}

QString FriendshipName(Call& call, const QString& userId) {
  return std::array{"None", "Friends", "FriendRequestSent", "FriendRequestReceived"}[FriendshipWith(call, userId)];
}
