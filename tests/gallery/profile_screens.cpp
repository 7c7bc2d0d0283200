#include "gallery/gallery.h"
#include "support/people.h"

namespace {

void OpenOwnFriends(Harness& app) {
  app.SignIn();
  app.Open("V2ProfileFriendsPanel", {app.profile->UserInfo()});
}

void OpenForJonas(Harness& app, const QString& id) {
  app.SignIn();
  app.Open(id, {Person(app, "jonas"), true});
}

SCREEN("V2UserProfile") {
  app.SignIn();
  app.Open("V2UserProfile", {Person(app, "jonas")->id});
  app.Shot("V2UserProfile-friend");
  app.Open("V2UserProfile");
}

SCREEN("V2ProfileFriendsPanel") { OpenOwnFriends(app); }

SCREEN("V2ProfileFriendsPendingPanel") {
  OpenOwnFriends(app);
  app.Tap("Friends request");
}

SCREEN("V2ProfileFriendsOptions") { OpenForJonas(app, "V2ProfileFriendsOptions"); }

SCREEN("V2BlockThisUser") { OpenForJonas(app, "V2BlockThisUser"); }

SCREEN("PopupUserReportUser") { app.Open("PopupUserReportUser", {Person(app, "jonas")->id}); }

SCREEN("V2SuggestedFriendsPanel") { app.Open("V2SuggestedFriendsPanel"); }

SCREEN("V2SuggestedFriendsPanelSignUp") {
  app.SignIn();
  app.profile->UserInfo()->mobileIsVerified = true;
  app.Open("V2SuggestedFriendsPanelSignUp", {nullptr, app.profile->Friends()});
}

SCREEN("V2RequestContactsPopup") { app.Open("V2RequestContactsPopup", {nullptr, "SKIP FOR NOW"}); }

SCREEN("V2FavoritePlacesPopup") {
  app.SignIn();
  app.Open("V2FavoritePlacesPopup");
}

SCREEN("V2EmptyFavListPopup") { app.Open("V2EmptyFavListPopup"); }

SCREEN("V2FavoriteBuildingViewPopup") {
  app.SignIn();
  app.Open("V2FavoriteBuildingViewPopup", {app.profile->FavoriteWalls().front()});
}

}  // namespace
