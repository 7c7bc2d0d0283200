#include "core/profile/user_profile.h"

#include "core/helpers/popup_paths.h"
#include "core/profile/communities_proxy.h"
#include "core/storage/preference_keys.h"
#include "platform/display.h"
#include "platform/preferences.h"
#include "platform/reports.h"

constexpr int USER_GRAPHICS_DEFAULT = 3;

namespace {

constexpr auto REFUSED_TEXT = "Unable to connect to Tirvo securely";
constexpr double COMPLETION_NOTICE_DELAY = 10;
/// Between the loads of a profile that failed; the last one repeats.
constexpr double RETRY_DELAYS[] = {2, 5, 10, 20, 40, 80};

template <class T>
T ReadContent(const QString& name) {
  QFile file(":/content/core/" + name + ".json");
  file.open(QIODevice::ReadOnly);
  return Json::Read<T>(file.readAll()).value();
}

}  // namespace

UserProfile::UserProfile()
    : postCategoryRootData(ReadContent<PostCategoryRootData>("post_categories")),
      communityPresetData(ReadContent<CommunityPresetData>("community_presets")) {}

void UserProfile::OnCreated() {
  userAuthSystem->OnLoggedOut.Subscribe(this, &UserProfile::OnLoggedOut);
  userAuthSystem->OnCredentialsReceived.Subscribe(this, &UserProfile::OnCredentialsReceived);
}

List<Ref<CalloutItem>> UserProfile::Callouts() const {
  return userInfo ? userInfo->callouts : List<Ref<CalloutItem>>();
}

void UserProfile::OnCredentialsReceived() {
  if (!UseDeviceCopy() && userAuthSystem->IsAnonymous()) return UseGuestProfile();
  // Tokens that could not be refreshed may be refused, which would log the member out over a passing fault.
  if (userAuthSystem->State() == AuthState::CredentialsSucceeded) Reload(true, true, true);
}

void UserProfile::OnLoggedOut() {
  StopAllRoutines();
  friends.clear();
  favoriteWalls.clear();
  favoriteWallData.clear();
  friendsLoaded = favoriteWallLoaded = false;
  failedLoads = 0;
  renewedTokens = false;
}

bool UserProfile::UseDeviceCopy() {
  const Inject<IPreferences> preferences;
  const auto copy = Json::Read<Ref<UserSelfProfileData>>(preferences->GetString(MYSELF_PROFILE_SAVE_NAME).toUtf8());
  if (!copy) return false;
  userInfo = *copy;
  Inject<IDisplay>()->qualityLevel.Set(preferences->GetInt(Constants::USER_GRAPHICS_QUALITY, USER_GRAPHICS_DEFAULT));
  LoadPicture();
  AnnounceLoaded();
  return true;
}

void UserProfile::SaveDeviceCopy() const {
  const Inject<IPreferences> preferences;
  preferences->SetString(MYSELF_PROFILE_SAVE_NAME, Json::Write(*userInfo));
  preferences->Save();
}

void UserProfile::UseGuestProfile() {
  userInfo = MakeRef<UserSelfProfileData>();
  userInfo->id = EMPTY_GUID;
  pictureClaim.Release();
  ShowPicture({});
  AnnounceLoaded();
}

void UserProfile::Load(bool withPicture, bool withFriends, bool withFavorites) {
  if (!loaded && !load.IsRunning()) Restart(load, FetchProfile(withPicture, withFriends, withFavorites));
}

void UserProfile::Reload(bool withPicture, bool withFriends, bool withFavorites) {
  loaded = false;
  Load(withPicture, withFriends, withFavorites);
}

void UserProfile::LoadNow(bool withPicture, bool withFriends, bool withFavorites) {
  loaded = false;
  Restart(waitSaveLoader, LoadAfterSaves(withPicture, withFriends, withFavorites));
}

Task UserProfile::LoadAfterSaves(bool withPicture, bool withFriends, bool withFavorites) {
  co_await Until([this] { return saveRequestsCounter <= 0; });
  // A load that is running may have been answered before the saves. It goes on for the parts that only it fetches.
  load = StartRoutine(FetchProfile(withPicture, withFriends, withFavorites));
}

Task UserProfile::FetchProfile(bool withPicture, bool withFriends, bool withFavorites) {
  const auto reply = co_await Get(getMyProfileRequest).As<UserSelfProfileData>();
  load = {};
  const auto fail = [=, this](const RequestFailure& failure) {
    OnProfileGettingError(failure, [=, this] { Reload(withPicture, withFriends, withFavorites); });
  };
  if (!reply) co_return fail(reply.Error());
  if (reply->id.isEmpty()) {
    co_return fail({.kind = RequestFailure::Kind::Unreadable, .Message = "The profile has no id"});
  }
  userInfo = *reply;
  failedLoads = 0;
  renewedTokens = false;
  if (withPicture) LoadPicture();
  if (withFriends) {
    LoadFriends();
  } else {
    friendsLoaded = true;
  }
  if (withFavorites) LoadFavoriteWalls();
  Inject<CommunitiesProxy>()->RequestMyCommunities();
  SaveDeviceCopy();
  ProfileUpdated();
  AnnounceLoaded();
}

// Losing a session loses what the user has not sent yet, so only the server's refusal of the tokens ends one. Any
// other fault keeps the tokens and the stored profile, and the load is tried again.
void UserProfile::OnProfileGettingError(const RequestFailure& failure, std::function<void()> again) {
  ReportFailure(failure);
  if (failure.IsAborted()) return;
  const Inject<IAnalytics> analytics;
  analytics->LogEvent("load_profile_error", {{"OnProfileGettingError", failure.Details()}});
  const bool refused = failure.IsHttpError() && (failure.StatusCode == 401 || failure.StatusCode == 403);
  if (refused && std::exchange(renewedTokens, true)) {
    analytics->LogEvent("logout_on_loading_profile", {{"LogoutReason", failure.Details()}});
    uiSystem->ShowWarning(REFUSED_TEXT);
    return userAuthSystem->Logout();
  }
  loaded = false;
  if (userInfo) ProfileUpdated();
  OnLoad.Raise(false);
  // Fresh tokens load the profile again; the token endpoint's refusal of them ends the session.
  if (refused) return userAuthSystem->RenewTokens();
  if (failedLoads == 0) uiSystem->ShowWarning(REFUSED_TEXT);
  const double delay = RETRY_DELAYS[std::min(failedLoads, std::size(RETRY_DELAYS) - 1)];
  ++failedLoads;
  retry.Stop();
  retry = After(delay, std::move(again));
}

void UserProfile::AnnounceLoaded() {
  loaded = true;
  OnLoad.Raise(true);
}

void UserProfile::ProfileUpdated() {
  Restart(completionReminder, RemindToCompleteProfile());
  OnUpdate.Raise();
}

Task UserProfile::RemindToCompleteProfile() {
  if (userAuthSystem->IsAnonymous()) co_return;
  co_await Seconds(COMPLETION_NOTICE_DELAY);
  if (!IsBlank(userInfo->name)) co_return;
  uiSystem->ShowClickablePopup("Your tirvo profile is incomplete, tap here to add a few information to it.",
                               [this] { uiSystem->ShowPopup(Constants::POPUP_NAME_USER_PROFILE_EDITOR, true); });
}

void UserProfile::LoadPicture() {
  profilePictureLoaded = IsBlank(userInfo->profilePicture);
  if (profilePictureLoaded) return;
  // Screens wait for the flag, so a picture that fails counts as loaded too.
  NativeImageLoader::Load(
      userInfo->profilePicture, pictureClaim, [this](const QImage& picture) { ShowPicture(picture); },
      [this] { profilePictureLoaded = true; });
}

void UserProfile::ShowPicture(const QImage& picture) {
  profilePicture = picture;
  profilePictureLoaded = true;
  OnProfilePicture.Raise(picture);
}

Promise<> UserProfile::LoadFriends() {
  const Promise<> done;
  StartRoutine(FetchFriends(done));
  return done;
}

Task UserProfile::FetchFriends(Promise<> done) {
  const ScopeGuard otherwise([done] { done.Reject("The friends could not be loaded"); });
  friendsLoaded = false;
  const auto reply = co_await Get(getMyFriends).With("pageNumber", 0).As<List<Ref<UserProfileData>>>();
  if (!reply) co_return;
  friends = *reply;
  friends.Remove(nullptr);
  if (userInfo) userInfo->friendsCount = friends.Count();
  friendsLoaded = true;
  done.Resolve();
}

void UserProfile::LoadFavoriteWalls() { StartRoutine(FetchFavoriteWalls()); }

Task UserProfile::FetchFavoriteWalls() {
  favoriteWallLoaded = false;
  const auto reply = co_await Get(getFavoriteListRequest).As<List<Ref<WallData>>>();
  if (!reply) co_return;
  favoriteWalls = *reply;
  favoriteWalls.Remove(nullptr);
  for (const auto& wall : favoriteWalls) favoriteWallData[wall->id] = wall;
  favoriteWallLoaded = true;
}

QML_TYPE(UserProfile)
#include "moc_user_profile.cpp"
