/*
 * Serves the caller's own data: profile, settings, picture, position, devices, notifications and
 * address book. The handlers work on call.me and take no user id from the request. Finding friends
 * takes two calls: UploadContacts stores the address book in a normal form, and MatchingContacts
 * later compares it with the accounts. Both shape phone numbers with PhoneKey, and must go on
 * doing so, or equal numbers would no longer meet.
 */
#include "model/documents.h"
#include "model/media.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

constexpr int INBOX_SIZE = 100;
/// Numbers are compared by their ends, as an address book may leave out the country.
constexpr int SIGNIFICANT_DIGITS = 9;

QJsonObject OwnProfile(Call& call) {
  const Row user = LoadUser(call, call.me);
  // Lists only the users whom the caller has blocked, not those who have blocked the caller.
  const QStringList blocked = call.db.Texts("SELECT other_id FROM blocks WHERE user_id = ?", {call.me});
  // An unset birthdate is sent as 0001-01-01, so the field still holds a date. A phone number
  // counts as verified as soon as one is stored.
  const QJsonObject own{{"email", user.Text("email")},
                        {"incomingFriendRequestsCount",
                         call.db.Number("SELECT count(*) FROM friend_requests WHERE other_id = ?", {call.me})},
                        {"birthdate", user.Has("birthdate") ? user.Text("birthdate") : "0001-01-01"},
                        {"notifyMeOnFriendRequest", user.Flag("notify_requests")},
                        {"notifyMeOnLikes", user.Flag("notify_likes")},
                        {"notifyMeOnReplies", user.Flag("notify_replies")},
                        {"notifyMeWhenTaggedInMapIcon", true},
                        {"mobileIsVerified", user.Has("phone_number")},
                        {"liveVideoEnabled", user.Flag("live_enabled")},
                        {"mobileCountryAlpha2Iso", user.Text("phone_country")},
                        {"mobileNumberRaw", user.Text("phone_number")},
                        {"CustomExploreText", ""},
                        {"HqIndicatorType", 0},
                        {"blockedUserIds", QJsonArray::fromStringList(blocked)},
                        {"callouts", QJsonArray()}};
  return Merged(Merged(ProfileJson(call, user), own), ReadDocument(call.db, Document::Announcements));
}

void SetValue(Call& call) { SetProfileValue(call, call.me, call.Text("property"), call.Text("value")); }

void SetAvatar(Call& call) { call.db.Update("users", call.me, {{"picture", StoreImage(call)}}); }

void SetLocation(Call& call) {
  // Latitude must come first: "52.5" and "13.4" are parsed as "52.5,13.4". The stored position is
  // the one that Nearby searches around.
  const GeoPoint point = GeoPoint::Parse(call.Text("lat") + ',' + call.Text("long"));
  call.db.Update("users", call.me, {{"latitude", point.latitude}, {"longitude", point.longitude}});
}

void RegisterDevice(Call& call) {
  // A row that clashes with an existing one on a unique key replaces it, so registering again is
  // no error.
  call.db.Run("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)", {call.Text("Channel"), call.me, call.signIn});
}

QJsonArray Inbox(Call& call) {
  // The join drops entries whose actor has no users row. The id settles the order of entries
  // created at the same time.
  const QList<Row> entries = call.db.All(
      "SELECT n.*, u.picture FROM notifications n JOIN users u ON u.id = n.actor_id WHERE n.user_id = ? "
      "ORDER BY n.created_at DESC, n.id DESC LIMIT ?",
      {call.me, INBOX_SIZE});
  return JsonList(entries, [&](const Row& entry) {
    return QJsonObject{{"notificationActionType", entry.Int("action")},
                       {"title", entry.Text("title")},
                       {"text", entry.Text("text")},
                       {"iconUrl", call.Url(entry.Text("picture"))},
                       {"time", TimeText(entry.Int("created_at"))},
                       {"unread", entry.Flag("unread")},
                       {"parameters", ReadJson(entry.Text("parameters").toUtf8())}};
  });
}

// Reading the inbox leaves the flags as they are, so entries stay unread until this call.
void ReadAll(Call& call) { call.db.Run("UPDATE notifications SET unread = 0 WHERE user_id = ?", {call.me}); }

// "+1 202 555 0143" and "(202) 555-0143" both become "025550143". A number with fewer digits is
// kept whole.
QString PhoneKey(const QString& number) { return DigitsOf(number).right(SIGNIFICANT_DIGITS); }

void UploadContacts(Call& call) {
  const QJsonValue contacts = call.Json();
  if (!contacts.isArray()) throw BadRequest("An array of contacts is expected");
  // Emails and phone keys share one column. An empty address must not get in, because an account
  // without a phone number has an empty key too and would match it. Duplicates within the upload
  // are ignored.
  const auto keep = [&](const QString& address) {
    if (!address.isEmpty()) call.db.Run("INSERT OR IGNORE INTO contacts VALUES (?, ?)", {call.me, address});
  };
  // Each upload replaces the whole address book, so an empty array clears it. The check for an
  // array comes before this, so a body of another type leaves the old contacts in place.
  call.db.Run("DELETE FROM contacts WHERE user_id = ?", {call.me});
  for (const QJsonValue entry : contacts.toArray()) {
    const Fields contact(entry);
    // MatchingContacts compares exactly, so case and outer spaces have to go here.
    for (const QString& email : contact.Texts("Emails")) keep(email.trimmed().toLower());
    for (const QString& number : contact.Texts("PhoneNumbers")) keep(PhoneKey(number));
  }
}

QJsonArray MatchingContacts(Call& call) {
  const QStringList addresses = call.db.Texts("SELECT address FROM contacts WHERE user_id = ?", {call.me});
  QJsonArray matches;
  // PhoneKey exists only in C++, so every other account is loaded and tested here instead of in
  // SQL.
  for (const Row& user : call.db.All("SELECT * FROM accounts WHERE id != ? ORDER BY name", {call.me})) {
    const bool isKnown =
        addresses.contains(user.Text("email")) || addresses.contains(PhoneKey(user.Text("phone_number")));
    // Estranged is asked only about accounts already found in the address book; a pair it reports
    // is left out.
    if (isKnown && !Estranged(call, call.me, user.Id())) matches.append(ProfileJson(call, user));
  }
  return matches;
}

}  // namespace

void AddProfileRoutes(Router& router) {
  router.Add("GET /Me", Who::Any, OwnProfile);
  router.Add("POST /Me/Values", Who::User, SetValue);
  router.Add("POST /Me/Avatar", Who::User, SetAvatar, Body::Picture);
  router.Add("POST /Me/Location", Who::Any, SetLocation);
  router.Add("POST /Me/Devices", Who::User, RegisterDevice);
  router.Add("GET /Me/Notifications", Who::Any, Inbox);
  router.Add("POST /Me/Notifications/ReadAll", Who::Any, ReadAll);
  router.Add("POST /Me/Contacts", Who::User, UploadContacts);
  router.Add("GET /Me/Contacts", Who::User, MatchingContacts);
}
