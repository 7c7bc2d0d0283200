/*
 * Follows friendships, the user's own and other people's pages, contacts, the journey feed and
 * favourite places from a tap to its effect. The tests share a fixture that signs in one member
 * and looks up a second, jonas, who is her friend at the start. Many compare the screen with the
 * server or with the recorded requests, and failures are brought about by refusing, holding or
 * replacing answers.
 */
#include "accounts/profile/friends_list_popup.h"
#include "core/helpers/popup_paths.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/feed_screens.h"
#include "feed/pager/v3_feed_view_popup.h"
#include "posts/wall_post_item.h"
#include "support/people.h"
#include "support/town_feed.h"
#include "ui/rows/user_popup_friends_item.h"

namespace {

constexpr auto WENT_WRONG = "Something went wrong, please try again";

// `app` has to stay above `jonas`, since members are initialised in the order of their declaration
// and the lookup needs a running app.
struct Friends : testing::Test {
  void OpenOwnFriends() {
    app.Open("V2UserProfile");
    app.Tap("Friends");
  }
  int Rows() const { return app.All<UserPopupFriendsItem>().Count(); }

  Harness app{{.user = Town::MAYA}};
  Ref<UserProfileData> jonas = Person(app, "jonas");
};

TEST_F(Friends, UnfriendingAskingAgainBlockingAndUnblockingReachTheServerAndLeaveTheHomeScreen) {
  app.Open(UserProfileArgs{jonas->id, "V2SearchPopup"});
  app.Tap("More about this user");
  app.Tap("Unfriend");
  // Adding someone again sends a request and does not restore the friendship, so the server's
  // status is checked as well.
  app.Tap("Add friend");
  EXPECT_TRUE(app.Sees("Request pending"));
  EXPECT_EQ(Person(app, "jonas")->friendshipStatus, UserFriendshipStatus::FriendRequestSent);
  // A page loaded with the request already sent offers nothing more either.
  for (bool reopened : {false, true}) {
    if (reopened) app.Open(UserProfileArgs{jonas->id, "V2SearchPopup"});
    EXPECT_FALSE(app.Sees("Add friend")) << reopened;
    EXPECT_FALSE(app.Sees("More about this user")) << reopened;
  }

  const auto felix = Person(app, "felix");
  app.Open(UserProfileArgs{felix->id, "V2SearchPopup"});
  app.Tap("More about this user");
  app.Tap("Block this user");
  app.Tap("Block");
  EXPECT_TRUE(app.Sees(felix->name + " Blocked"));
  app.Tap("Done");
  // Blocking closes the page and returns to the home screen, and so does unblocking below.
  EXPECT_EQ(app.Top(), "V3HomePanel");

  app.Open(UserProfileArgs{felix->id, "V2SearchPopup"});
  EXPECT_FALSE(app.Sees("Add friend"));
  app.Tap("Unblock");
  EXPECT_EQ(app.Top(), "V3HomePanel");
  // The block list is read from the server, since the home screen alone would not prove that the
  // block was lifted.
  EXPECT_TRUE(app.server.Call(Town::MAYA, "GET /v1/Me")["blockedUserIds"].toArray().empty());
}

TEST_F(Friends, AnAcceptedRequestJoinsTheListAndAFailedAnswerWarns) {
  OpenOwnFriends();
  // Counted before answering, so that the test does not depend on how many friends the sample data
  // has.
  const int before = Rows();
  app.Tap("Friends request (2)");
  app.Tap("Accept");
  EXPECT_EQ(Rows(), before + 1);
  // The count in the profile has to follow the list, not just the rows on the screen.
  EXPECT_EQ(app.profile->UserInfo()->friendsCount, before + 1);
  // Discarding a request is a DELETE of the friendship, so this makes the next tap fail.
  app.http.Refuse("DELETE .*/Friendship");
  app.Tap("Discard");
  EXPECT_TRUE(app.Sees(WENT_WRONG));
}

TEST_F(Friends, TheListFiltersByNameAndAFailedHideIsTakenBack) {
  OpenOwnFriends();
  app.Tap("Search friends");
  app.Type("JON");
  // Typing alone does not filter; the list narrows once Return is pressed. The capitals show that
  // case is ignored.
  EXPECT_GT(Rows(), 1);
  app.Key(Qt::Key_Return);
  EXPECT_EQ(Rows(), 1);
  app.Tap("Clear");
  EXPECT_GT(Rows(), 1);
  // Holds the save while the user leaves the list, then refuses it. The failure thus arrives with
  // the list closed, and must still warn and clear the flag in the profile.
  app.http.Hold("Me/Values", 1);
  app.Tap("Hide my friends from others");
  app.Back();
  app.http.Refuse("Me/Values");
  app.http.ReleaseHeld();
  EXPECT_TRUE(app.SeesSoon(WENT_WRONG));
  EXPECT_FALSE(app.profile->UserInfo()->friendsHidden);
}

TEST_F(Friends, SharingAPageReportsWhoseItIs) {
  app.Open(UserProfileArgs{jonas->id});
  app.Tap("Share profile");
  const QJsonObject event = app.http.Last("/UsageEvents").Json();
  EXPECT_EQ(event["name"], "Share Clicked");
  // Compares the whole object, so an extra property would fail as well as a missing one.
  EXPECT_EQ(event["properties"], QJsonObject({{"ShareType", "Profile"}, {"ProfileId", jonas->id}}));
  EXPECT_EQ(app.Top(), "V2UserProfileShare");
}

TEST_F(Friends, UnfriendingSomeoneInAnotherUsersListChangesNeitherThatListNorThatPage) {
  app.Open(UserProfileArgs{jonas->id});
  app.Tap("Friends");
  const int before = Rows();
  // Looks in jonas's list for someone who is also the member's own friend, since only such a
  // person can be unfriended.
  const auto mutual = app.All<UserPopupFriendsItem>().Find(
      [](auto* row) { return row->GetUserData()->friendshipStatus == UserFriendshipStatus::Friends; });
  // Stops here if there is none, because the next line uses the pointer.
  ASSERT_TRUE(mutual);
  app.Tap(mutual->Item());
  app.Tap("More about this user");
  app.Tap("Unfriend");
  app.Back();
  // The list belongs to jonas, whose friendships are not touched, so its length must stay the
  // same.
  EXPECT_EQ(Rows(), before);
  app.Back();
  EXPECT_TRUE(app.Sees("@jonas"));
  // "Edit profile" would mean that the page had turned into the member's own.
  EXPECT_FALSE(app.Sees("Edit profile"));
}

TEST_F(Friends, AMemberWithoutAPictureSeesTheirPostsAndAnUnknownUserClosesThePage) {
  app.profile->UserInfo()->profilePicture.clear();
  app.Open("V2UserProfile");
  EXPECT_FALSE(app.All<WallPostItem>().empty());
  app.Back();
  // An id that no user has: the page must warn and close, and not stay open empty.
  app.Open(UserProfileArgs{"00000000-0000-4000-8000-00000000dead"});
  EXPECT_TRUE(app.Sees("Cannot get data for this user"));
  EXPECT_EQ(app.Top(), "V3HomePanel");
}

TEST_F(Friends, PostsThatCannotBeHadSaySoInPlaceOfNoneAndLoadAgainOnATap) {
  // The first request for posts fails and the next succeeds, which lets "Try again" be tested. A
  // failure must not pass for an empty journey, so the text for no posts must be absent.
  app.http.Refuse("/Users/.*/Posts", 500, 1);
  app.Open("V2UserProfile");
  EXPECT_TRUE(app.Sees("Cannot get posts for this user"));
  EXPECT_FALSE(app.Sees("No posts yet."));
  EXPECT_TRUE(app.All<WallPostItem>().empty());
  app.Tap("Try again");
  app.Settle();
  EXPECT_FALSE(app.All<WallPostItem>().empty());
  EXPECT_FALSE(app.Find("Try again"));
}

TEST_F(Friends, TheJourneyPagesInAFeedOfItsOwnAndLeadsBackToThePageOrToAPlace) {
  constexpr auto FEED = Constants::POPUP_FEED_VIEW;
  const auto post = PostsOf(app, "Corner Cup").front();
  // A feed is already open before the journey starts. Afterwards there must be exactly one, on
  // top, which shows that the two do not pile up.
  app.Open(FeedViewArgs{Delivery({post})});
  app.Open("V2UserProfile");
  app.Tap("Journey", 2);
  ASSERT_EQ(app.Top(), FEED);
  ASSERT_EQ(app.All<V3FeedViewPopup>().Count(), 1);
  // The index of the last item, which is the loading page: with 11 items it is 10. Scrolling there
  // brings the next posts, so the same place must then show a post with its "Like".
  const int firstPage = app.All<V3FeedViewPopup>().front()->ItemsCount() - 1;
  app.All<RecyclableScrollRect>().back()->ScrollToCell(firstPage, true, true, 10);
  app.Settle();
  EXPECT_TRUE(app.Sees("Like"));  // where the loading page was
  app.Back(1);
  EXPECT_TRUE(app.Sees("Edit profile"));

  app.Tap("Journey", 2);
  // Going to the post's place from inside the journey has to close the feed and the profile page,
  // down to the home screen.
  app.Open(FeedPostMapArgs{post->wall, post});
  app.Tap("Go to location", 4);
  EXPECT_EQ(app.Top(), "V3HomePanel");
  EXPECT_TRUE(app.Sees("Explore"));
}

TEST_F(Friends, AJourneyWithoutPostsOnlySaysSo) {
  // A successful answer without posts, unlike the refused one in the test of failed posts.
  app.http.Answer("/Users/.*/Posts", R"({"data": []})");
  app.Open("V2UserProfile");
  EXPECT_TRUE(app.Sees("No posts yet."));
  app.Tap("Journey");
  EXPECT_TRUE(app.Sees("Your journey is empty"));
  // No feed opens for an empty journey, though the tap is still reported as a usage event.
  EXPECT_EQ(app.Top(), "V2UserProfile");
  const QJsonObject event = app.http.Last("UsageEvents").Json();
  EXPECT_EQ(event["name"], "Clicked Journey");
  EXPECT_EQ(event["properties"].toObject()["userId"], app.profile->UserId());
}

TEST_F(Friends, AnUnfriendingThatCarriesTheRowsRecordIsNamedAndChangesNothing) {
  // The mismatch is brought about on purpose, so its message is allowed in the log beforehand.
  app.log.Allow("came with");
  OpenOwnFriends();
  const int rows = Rows();
  auto* list = app.ui->FindOpenedPopup<UserPopupFriendsListPopup>(Constants::POPUP_NAME_POPUP_PROFILE_FRIENDS_V2);
  // Calls the handler directly with the wrong type of args. It must name both types in the log and
  // leave the rows alone.
  list->OnEvent(nullptr, FriendEvents::EVENT_FRIEND_UNFRIEND, FriendItemArgs{jonas});
  app.Settle();
  EXPECT_TRUE(
      app.log.Contains("\"FriendUnfriend\" came with FriendItemArgs, where its handler takes FriendsOptionsArgs"));
  EXPECT_EQ(Rows(), rows);
}

TEST_F(Friends, UploadedContactsBringAMatchToAdd) {
  // Jonas starts as a friend, so the friendship is ended first; otherwise he could not be offered
  // as someone to add.
  app.server.Call(Town::MAYA, "DELETE /v1/Users/" + jonas->id + "/Friendship");
  app.profile->UserInfo()->mobileIsVerified = true;
  app.platform.addressBook.contacts = {{"Jonas", {}, {Town::JONAS}}};
  app.Open(RequestContactsArgs{.skipText = "CANCEL"});
  app.Tap("Share my contacts");
  app.Tap("Add");
  EXPECT_EQ(Person(app, "jonas")->friendshipStatus, UserFriendshipStatus::FriendRequestSent);
  // Taking the request back must reach the server, where no trace of it may remain.
  app.Tap("Undo");
  EXPECT_EQ(Person(app, "jonas")->friendshipStatus, UserFriendshipStatus::None);
}

TEST_F(Friends, ANumberVerifiedBeforeTheContactsWereSharedStillLeadsToTheMatches) {
  app.server.Call(Town::MAYA, "DELETE /v1/Users/" + jonas->id + "/Friendship");
  app.profile->UserInfo()->mobileIsVerified = true;
  app.platform.addressBook.contacts = {{"Jonas", {}, {Town::JONAS}}};
  app.Open("V2SuggestedFriendsPanel");
  // The number is verified but no contacts have been shared yet, so the panel has no matches and
  // must offer a way to look for them.
  ASSERT_TRUE(app.Sees("None of your contacts are on Tirvo yet."));
  app.Tap("Look in my contacts");
  app.Tap("Share my contacts");
  app.Tap(app.FindAll("Add").back());
  EXPECT_EQ(Person(app, "jonas")->friendshipStatus, UserFriendshipStatus::FriendRequestSent);
}

TEST_F(Friends, AFavouriteWithoutAPositionLeavesTheMapWhereItIs) {
  // Has an id and a name but no position, and is put straight into the app's profile, not on the
  // server.
  const auto nowhere = MakeRef<SimpleWallData>();
  nowhere->id = "somewhere";
  nowhere->name = "Nowhere in particular";
  app.profile->FavoriteWallData().insert(nowhere->id, nowhere);
  app.Open("V2FavoritePlacesPopup");
  const LatLong before = WrldMapHelper::CurrentLocation();
  app.Tap(nowhere->name, 2);
  EXPECT_EQ(WrldMapHelper::CurrentLocation(), before);
  EXPECT_EQ(app.Top(), "V2FavoritePlacesPopup");
}

TEST_F(Friends, AFavouriteIsRemovedForGoodOrFliesTheMapThere) {
  // A copy from before the removal, needed for the count and for the place to fly to.
  const auto favorites = app.profile->FavoriteWalls();
  app.Open("V2FavoritePlacesPopup");
  // Refuses the first removal only: the first tap warns, and the second one removes the last row.
  app.http.Refuse("DELETE .*/Favorites", 500, 1);
  app.Tap(app.FindAll("Remove favourite").back());
  EXPECT_TRUE(app.Sees("Exception Occured"));
  app.Tap(app.FindAll("Remove favourite").back());
  app.Back();

  // Opened afresh, so that the missing row shows a lasting removal and not just a hidden line.
  app.Open("V2FavoritePlacesPopup");
  EXPECT_EQ(app.FindAll("Remove favourite").Count(), favorites.Count() - 1);
  app.Tap(favorites[1]->name, 4);
  // A small distance is allowed, because the flight need not end exactly on the stored position.
  EXPECT_LT(WrldMapHelper::GetDistance(WrldMapHelper::CurrentLocation(), favorites[1]->indicatorPosition->ToLatLong()),
            11);
  EXPECT_EQ(app.Top(), "V3HomePanel");
}

}  // namespace
