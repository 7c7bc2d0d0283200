/*
 * Fills the rows of two suggestion lists, one from stored searches and one from users, and raises
 * the choice as an event. Rows come from pools: the first ones are set up anew for each list, and
 * the rest are hidden. The user list also resolves many words at once, without touching its rows.
 */
#include "ui/autocomplete/auto_search_pickers.h"

#include <QRegularExpression>

#include "core/profile/i_user_profile.h"
#include "core/storage/user_settings.h"

namespace {

// Takes dots and spaces off the end, as after a mention that closes a sentence: "ann. " becomes
// "ann".
QString TrimEnd(QString text) { return text.remove(QRegularExpression("[. ]+$")); }

QString TrimBothEnds(const QString& text) { return TrimEnd(text).remove(QRegularExpression("^[. ]+")); }

}  // namespace

void AutoSearchHistoryPopup::Setup(const Args& args) {
  searchId = args.Text(0);
  if (!args.Flag(1)) LoadSearches();
}

void AutoSearchHistoryPopup::LoadSearches() {
  const auto searches = LocalStorage::Read<UserSettings>().GetCleanSearchHistory(searchId).value_or(List<QString>());
  const int count = std::min(searches.Count(), searchLimit);
  for (int index = 0; index < count; ++index) searchItems.At(index)->SetText(searches[index]);
  searchItems.HideFrom(count);
  SetActive(count > 0);
}

void AutoSearchUserItem::Setup(const UserProfileData& profile, std::function<void()> onSelectProfile) {
  button->SetText(profile.name);
  if (photoImage->Url() != profile.profilePicture) photoImage->Load(profile.profilePicture);
  // Rows are reused, so without this a click would also choose the users that the row showed
  // before.
  button->onClick.Unsubscribe(this);
  button->onClick.Subscribe(this, std::move(onSelectProfile));
}

void AutoSearchUserPopup::Setup(const Args& args) {
  userList = args.Count() > 0 ? args.Get<Users>(0).value_or(Users()) : Inject<IUserProfile>()->Friends();
  userList.Remove(nullptr);
}

void AutoSearchUserPopup::Search(const QString& text) {
  // An empty list is replaced by the user's friends, even if Setup was given an empty one.
  if (userList.empty()) Setup({});
  const QString key = text.toLower();
  Users matches;
  for (const auto& user : userList) {
    const bool fits = user->name.toLower().startsWith(key) || user->handle.startsWith(key);
    if (!fits || matches.Contains(user) || matches.Count() >= searchLimit) continue;
    // The count before the push is the index of the next free row.
    searchFriendItems.At(matches.Count())->Setup(*user, [this, user] { onSelectResult.Raise(user->id, user->handle); });
    matches.push_back(user);
  }
  searchFriendItems.HideFrom(matches.Count());
  Objects::SetActive(searchingIcon, matches.empty());
  if (matches.empty() && hideOnNoResult) Hide();
}

void AutoSearchUserPopup::SearchMany(const QStringList& searches) {
  if (userList.empty()) Setup({});
  QMap<QString, QString> ids;
  for (QString word : searches) {
    const QString key = TrimEnd(word.remove('@'));
    const auto user =
        userList.Find([&](const auto& one) { return TrimBothEnds(one->name) == key || TrimEnd(one->handle) == key; });
    // Leaves out the user's own mention; "@ann" and "ann." share the key "ann" and give one entry.
    if (user && !key.isEmpty() && user->id != Inject<IUserProfile>()->UserId()) ids.insert(key, user->id);
  }
  onSelectResults.Raise(ids);
}

QML_TYPE(AutoSearchHistoryPopup)
QML_TYPE(AutoSearchUserItem)
QML_TYPE(AutoSearchUserPopup)

#include "moc_auto_search_pickers.cpp"
