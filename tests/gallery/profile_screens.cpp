/*
 * Stages profiles, friends and the popups about other members. Two small helpers do the
 * preparation that several screens share: one opens the signed-in member's own friends, the other
 * signs in and hands back Jonas as the person to act on. Screens that read from the member's
 * profile sign in first.
 */
#include "core/screens/records/accounts_screens.h"
#include "gallery/gallery.h"
#include "support/people.h"

namespace {

// The sign-in has to come first, since the record is filled from the profile of whoever is signed
// in.
void OpenOwnFriends(Harness& app) {
  app.SignIn();
  app.Open(FriendsListArgs{.user = app.profile->UserInfo()});
}

// Meant for use inside an argument record: the arguments are evaluated before the popup opens, so
// the sign-in is made by then.
Ref<UserProfileData> SignedInSeeingJonas(Harness& app) {
  app.SignIn();
  return Person(app, "jonas");
}

SCREEN("V2UserProfile") {
  app.SignIn();
  app.Open(UserProfileArgs{Person(app, "jonas")->id});
  app.Shot("V2UserProfile-friend");
  app.Back();
  // Set up after the friend shot, so the first opening gets its posts and only the second meets
  // the 500.
  app.http.Refuse("/Users/.*/Posts", 500, 1);
  app.Open(UserProfileArgs{Person(app, "jonas")->id});
  app.Step(4);
  app.Shot("V2UserProfile-failed");
  app.Open("V2UserProfile");
}

SCREEN("V2ProfileFriendsPanel") { OpenOwnFriends(app); }

SCREEN("V2ProfileFriendsPendingPanel") {
  OpenOwnFriends(app);
  app.Tap("Friends request");
}

SCREEN("V2ProfileFriendsOptions") { app.Open(FriendOptionsPopupArgs{SignedInSeeingJonas(app), true}); }

SCREEN("V2BlockThisUser") { app.Open(BlockUserArgs{SignedInSeeingJonas(app)}); }

SCREEN("PopupUserReportUser") { app.Open(ReportUserArgs{Person(app, "jonas")->id}); }

SCREEN("V2SuggestedFriendsPanel") { app.Open("V2SuggestedFriendsPanel"); }

SCREEN("V2SuggestedFriendsPanelSignUp") {
  app.SignIn();
  app.profile->UserInfo()->mobileIsVerified = true;
  app.Open(SuggestedFriendsForSignUpArgs{{.matches = app.profile->Friends()}});
}

SCREEN("V2RequestContactsPopup") { app.Open(RequestContactsArgs{.skipText = "SKIP FOR NOW"}); }

SCREEN("V2FavoritePlacesPopup") {
  app.SignIn();
  app.Open("V2FavoritePlacesPopup");
}

SCREEN("V2EmptyFavListPopup") { app.Open("V2EmptyFavListPopup"); }

SCREEN("V2FavoriteBuildingViewPopup") {
  app.SignIn();
  // Needs a member with at least one favourite wall, as the first is taken unchecked.
  app.Open(FavoriteBuildingViewArgs{app.profile->FavoriteWalls().front()});
}

}  // namespace
