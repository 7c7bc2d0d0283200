/*
 * Turns link paths into notification contents and builds the long links that carry such paths.
 * Once Connect has found the link service available, each path it reports is split at the slashes,
 * parsed by ProceedDeepLinkData and then stored as the last one. Parsing names the arguments by
 * position, raises OnNewNotifications and keeps the content for those who ask later.
 */
#include "core/notifications/deep_links_system.h"

#include "core/data/enums.h"
#include "core/helpers/text_helper.h"
#include "core/storage/local_storage.h"
#include "engine/text/format.h"
#include "platform/link_service.h"
#include "platform/settings.h"

namespace {

constexpr auto LAST_DEEP_LINK = "LAST_DEEP_LINK";
// The leading slash makes segment 0 empty, so the command is segment 1 and its arguments start at
// 2.
constexpr int FIRST_ARGUMENT = 2;

/// What the segments after the command mean; nothing for an action that links do not carry.
QStringList KeysOf(NotificationActionType type) {
  // The order of the keys is the order of the segments. GenerateLongLinkFor puts userId last, so
  // an invitation to a chat ends with a segment that is not read here.
  switch (type) {
    case NotificationActionType::OpenUserProfile: return {"userId"};
    case NotificationActionType::OpenWallOnSpecificPost: return {"wallId", "postId", "continuationToken", "userId"};
    case NotificationActionType::InviteToChat: return {"chatId", "password"};
    case NotificationActionType::InviteToCommunity: return {"communityId", "handle"};
    default: return {};
  }
}

}  // namespace

// Sealed, since the path of an invitation holds its secret.
QString DeepLinksSystem::ReceivedDeepLinkData() const {
  return LocalStorage::ReadText(LAST_DEEP_LINK, true).value_or("");
}

QString DeepLinksSystem::GenerateLongLinkFor(const QString& userId, const QString& cmd, const QStringList& args) const {
  const Inject<Settings> settings;
  const LinkSettings& links = settings->links;
  const QString link = (QStringList{links.baseLink, cmd} << args << userId).join('/');
  return Format("{0}/?link={1}&apn={2}&amv={3}&ibi={4}&efr=1&ofl={5}&isi={6}", links.dynamicLinkURIPrefix, link,
                links.androidBundleID, settings->appVersion, links.iosBundleID, links.offlineLink, links.appStoreID);
}

Task DeepLinksSystem::Connect() {
  const Inject<ILinkService> service;
  const auto available = co_await service->CheckAvailable();
  // A failed check and a plain "no" both end here, with no subscription and initialized still
  // false.
  if (!available.ValueOr(false)) {
    co_return Log::Error("Could not resolve all Firebase dependencies: " +
                         (available ? "UnavailableOther" : available.Error()));
  }
  // Subscribed before Start, so that a path delivered while starting finds its handler.
  service->onLinkPath.Subscribe(this, &DeepLinksSystem::OnLinkPath);
  service->Start();
  initialized = true;
}

void DeepLinksSystem::OnLinkPath(const QString& path) {
  // Parsing comes first, so listeners that read ReceivedDeepLinkData meanwhile get the previous
  // path. A path that parsing refuses is stored all the same.
  ProceedDeepLinkData(path.split('/'));
  LocalStorage::SaveText(LAST_DEEP_LINK, path, true, true);
}

void DeepLinksSystem::OnDynamicLink(QString data) {
  const LinkSettings& links = Inject<Settings>()->links;
  // Cuts the link down to its path: what is left, "/OpenUserProfile/42&apn=...", loses everything
  // from the first "&" and splits into "", "OpenUserProfile" and "42".
  ProceedDeepLinkData(
      data.remove(links.dynamicLinkURIPrefix + "/?link=" + links.baseLink).section('&', 0, 0).split('/'));
}

void DeepLinksSystem::ProceedDeepLinkData(const QStringList& queries) {
  // For a path that is too short, value gives an empty string where an index would be out of
  // range.
  const auto type = ParseEnum<NotificationActionType>(queries.value(1));
  if (!type) return Log::Error("Deeplink doesn't contain ActionType parameter");
  Log::Info("cmd: " + EnumName(*type));
  const QStringList keys = KeysOf(*type);
  // A chat invitation needs 2 + 2 = 4 segments; surplus ones are ignored.
  if (queries.size() < FIRST_ARGUMENT + keys.size()) return Log::Error("Deeplink lacks an argument");

  NotificationContent content;
  for (int i = 0; i < keys.size(); ++i) content.userInfo[keys[i]] = queries[FIRST_ARGUMENT + i];
  if (keys.contains("password")) {
    // Percent escapes come off first, since "+", "/" and "=" of Base64 may be escaped, and a bare
    // "/" would have split the segment.
    const auto password = TextHelper::Base64Decode(PercentDecode(content.userInfo["password"]));
    if (!password) return Log::Error("The password of a deeplink is not Base64");
    content.userInfo["password"] = *password;
  }
  // An action without keys raises nothing, yet its empty content still replaces the earlier one
  // below.
  if (!keys.empty()) {
    content.userInfo["ActionType"] = EnumName(*type);
    OnNewNotifications.Raise(content);
  }
  receivedContent = content;
}

QML_TYPE(DeepLinksSystem)
#include "moc_deep_links_system.cpp"
