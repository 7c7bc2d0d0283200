/*
 * Opens a chat's settings and changes members, title, invitation link and pin through the
 * controls, then checks the server's copy of the chat and the messages that tell its members.
 * OpenSettings leaves the settings on top of the chat, so one Back returns to the messages. Most
 * requests reach the test server; where a failure or a slow answer matters, a rule for the request
 * is set just before the tap that sends it. The chat looked up afterwards is read anew, as a
 * reference taken earlier still holds the old state.
 */
#include "chats/messages/chat_events.h"
#include "chats/messages/chat_tags.h"
#include "chats/settings/chat_invitation.h"
#include "core/events/friends_selected_args.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/screens/records/chats_screens.h"
#include "engine/engine.h"
#include "support/chats.h"
#include "ui/ui_events.h"

namespace {

struct ChatSettings : testing::Test {
  Ref<ConversationData> OpenSettings(const QString& title = Chats::PIZZA) {
    const auto chat = Chats::Open(app, title);
    app.Tap("Chat settings");
    return chat;
  }

  // Rows further down the settings may be out of view, so they are scrolled to before the tap.
  void ScrollAndTap(const QString& name) {
    app.ScrollTo(name);
    app.Tap(name);
  }

  // The map must be at the new place before "Move here" is tapped, as the pin goes to where the
  // map is. It returns once the screen has closed and the requests that follow have settled.
  void MovePinToTheMarina() {
    app.Tap("Place", 1);
    Inject<IWrldMapController>()->SetPosition(Marina()->indicatorPosition->ToLatLong(), false);
    app.Step(1);
    app.Tap("Move here");
    EXPECT_TRUE(app.StepUntil([&] { return !app.IsOpen("V2ConversationsChangeLocation"); }));
    app.Settle();
  }

  Ref<WallData> Marina() { return Chats::PlaceOf(app, *Chats::Find(app, Chats::SAIL)); }

  Harness app;
};

TEST_F(ChatSettings, AnEventWithAnotherRecordIsNamedAndChangesNothing) {
  app.log.Allow("came with");
  const auto chat = OpenSettings();
  auto* settings = dynamic_cast<ICustomEventListener*>(Inject<IUISystem>()->CurrentPopup());
  ASSERT_TRUE(settings);
  // Each of these events is sent with a record of the wrong type. It has to be logged by name, and
  // the open screen and the place's name must stay as they were.
  for (const char* name : {ChatEvents::CHANGE_LOCATION, FriendRowEvents::SHOW_FRIEND_PROFILE,
                           FriendsSelectedArgs::EVENT_ON_FINISH_INVITES}) {
    settings->OnEvent(nullptr, name, EventTextArgs{"not its record"});
    EXPECT_TRUE(app.log.Contains(QString("The event \"%1\" came with EventTextArgs").arg(name))) << name;
  }
  app.Settle();
  EXPECT_EQ(app.Top(), "V2ConversationsWallSettings");
  EXPECT_TRUE(app.Sees(chat->locationName));
}

TEST_F(ChatSettings, NothingOpensFromAChatOrTheListOnceTheAppQuits) {
  Chats::Open(app, Chats::PIZZA);
  Engine::Current().Quit();
  app.Tap("Chat settings");
  EXPECT_EQ(app.Top(), "V2ConversationsWall");
  // The chat is closed directly to get back to the list, whose rows must not open anything after
  // quitting either.
  app.ui->CloseAllOpenedPopups("V2ConversationsWall", true);
  app.Step(1);
  app.Tap(Chats::PIZZA);
  EXPECT_EQ(app.Top(), "V3ConversationsList");
}

TEST_F(ChatSettings, ALoneCreatorInvitesTwoFriends) {
  Chats::CreateLonely(app, "Rowing");
  Chats::Open(app, "Rowing");
  app.Tap("Invite friends", 1.5);
  ScrollAndTap("Add friends");
  app.Tap("@jonas");
  app.Tap("@theo");
  app.Tap("Done");
  app.Back();
  // The creator and the two friends make 3.
  EXPECT_EQ(Chats::Find(app, "Rowing")->users.Count(), 3);
  EXPECT_EQ(app.http.Count("POST .*/Posts"), 2);
  EXPECT_TRUE(app.Sees("Jonas Okafor has joined the chat pin."));
  EXPECT_FALSE(app.Sees("Invite friends"));
}

TEST_F(ChatSettings, ThePickerHoldsFourteenFriends) {
  QJsonArray friends;
  for (int i = 0; i < 16; ++i) friends.append(QJsonObject{{"id", QString::number(i)}, {"handle", QString::number(i)}});
  // Canned answers stand in for the server here, so the sixteen friends need not exist there and
  // adding them changes no chat.
  app.http.Answer("GET .*/Me/Friends\\?", QJsonDocument(friends).toJson());
  app.http.Answer("(POST|DELETE) .*/Members", "");
  OpenSettings();
  ScrollAndTap("Add friends");
  app.Tap("Select all");
  EXPECT_TRUE(app.Sees("Cannot exceed 16 members"));
  // Taking "1" off frees one of the 14 places, and choosing it again fills that place at the end.
  // So 14 ids are still sent, and the last is "1".
  app.Tap("@1");
  app.Tap("@1");
  app.Tap("Done");
  const QJsonArray sent = QJsonDocument::fromJson(app.http.Last("POST .*/Members").body).array();
  EXPECT_EQ(sent.size(), 14);
  EXPECT_EQ(sent.last().toString(), "1");
  // None of the present members is among these friends.
  EXPECT_EQ(app.http.Count("DELETE .*/Members"), 0);
}

TEST_F(ChatSettings, ARemovedMemberCanBeAddedBackAndAFailedRemovalChangesNothing) {
  OpenSettings();
  // The refusal is used up by the first removal: @priya stays and @jonas goes, which takes the
  // chat from 5 members to 4.
  app.http.Refuse("DELETE .*/Members", 500, 1);
  for (const char* handle : {"@priya", "@jonas"}) {
    ScrollAndTap(handle);
    app.Tap("REMOVE");
  }
  EXPECT_TRUE(app.Sees("@priya"));
  EXPECT_FALSE(app.Sees("@jonas"));
  EXPECT_EQ(Chats::Find(app, Chats::PIZZA)->users.Count(), 4);

  ScrollAndTap("Add friends");
  app.Tap("@jonas");
  app.Tap("Done");
  app.Back();
  EXPECT_EQ(Chats::Find(app, Chats::PIZZA)->users.Count(), 5);
  EXPECT_TRUE(app.Sees("Jonas Okafor has left the chat pin."));
  EXPECT_TRUE(app.Sees("Jonas Okafor has joined the chat pin."));
}

TEST_F(ChatSettings, TheCreatorMutesRenamesAndDeletes) {
  OpenSettings();
  app.Tap("Mute notifications");
  app.Fill("Title", "Tea & cake");
  // The new title is still unanswered when the settings close, so the chat must take it over once
  // the answer is released.
  app.http.Hold("POST .*/Title");
  app.Tap("Close", 1);
  app.http.ReleaseHeld();
  EXPECT_TRUE(app.SeesSoon("Tea & cake"));
  EXPECT_FALSE(Chats::Find(app, "Tea & cake")->notificationsOn);

  app.Tap("Chat settings");
  ScrollAndTap("Delete chat");
  app.Tap("DELETE", 1);
  EXPECT_FALSE(Chats::Find(app, "Tea & cake"));
  EXPECT_FALSE(app.IsOpen("V2ConversationsWall"));
}

TEST_F(ChatSettings, OnlyTheRenewedLinkLetsOthersIn) {
  // This copy is taken before the link is renewed, so the link built from it further down is the
  // old one.
  const auto chat = Chats::CreateLonely(app, "Rowing");
  Chats::Open(app, "Rowing");
  app.Tap("Invite friends", 1.5);
  app.Tap("Renew");
  app.Tap("Renew Link");
  app.Tap("Copy");
  const QString renewed = app.platform.device.clipboard;

  // The same app goes on as another user, so the first user's screens are closed before signing
  // in.
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.SignIn(Town::JONAS);
  app.OpenLink(ChatInvitationLink(*chat));
  app.Step(2);
  // The old link adds nobody: the creator is still alone, and only the renewed link brings the
  // count to 2.
  EXPECT_EQ(Chats::Find(app, "Rowing")->users.Count(), 1);
  app.OpenLink(renewed);
  EXPECT_TRUE(app.StepUntil([&] { return app.IsOpen("V2ConversationsWall"); }));
  EXPECT_EQ(Chats::Find(app, "Rowing")->users.Count(), 2);
}

TEST_F(ChatSettings, AMemberMayOnlyLookAndMute) {
  // Another user created this chat, so the app's user is a plain member of it.
  OpenSettings(Chats::SAIL);
  for (const char* hidden : {"Invitation link", "Add friends", "Delete chat"}) EXPECT_FALSE(app.Sees(hidden));
  app.Tap("@maya");
  EXPECT_TRUE(app.Sees("VIEW PROFILE"));
  EXPECT_FALSE(app.Sees("REMOVE"));
}

TEST_F(ChatSettings, MovingThePinPostsTheMoveWithASnapshot) {
  const auto chat = OpenSettings();
  MovePinToTheMarina();
  // The move is the newest message, and its one attachment is the snapshot.
  const auto move = Chats::Messages(app, *chat)[0];
  EXPECT_TRUE(IsSamePlace(ChatTags::ReadWallMove(move->text), Marina()->indicatorPosition));
  EXPECT_EQ(move->attachments.Count(), 1);
  EXPECT_EQ(Chats::Find(app, Chats::PIZZA)->wallId, Marina()->id);
  app.Back();
  EXPECT_TRUE(app.Sees("You set chat pin location."));
}

TEST_F(ChatSettings, AMoveIsToldEvenWhenItsSnapshotFails) {
  const auto chat = OpenSettings();
  // Refused for the whole test, so the move has to be posted without its picture and the interface
  // unlocked all the same.
  app.http.Refuse("POST .*/Attachments");
  MovePinToTheMarina();
  EXPECT_FALSE(app.ui->IsLockedUI());
  EXPECT_TRUE(ChatTags::HasWallMove(Chats::Messages(app, *chat)[0]->text));
}

TEST_F(ChatSettings, TheInvitationCardSharesItsPictureWithTheLink) {
  app.SignIn();
  const auto chat = Chats::Find(app, Chats::PIZZA);
  // Braces as in a format string must come through unchanged, both on the card and in the shared
  // text. Only this copy is renamed, not the server's chat.
  chat->title = "{1} {oops";
  app.Open(ChatLocationShareArgs{.chat = chat, .place = Marina()->indicatorPosition->ToLatLong()});
  app.Step(3);
  EXPECT_TRUE(app.Sees(chat->title));
  app.Tap("Share");
  ASSERT_EQ(app.platform.share.requests.size(), 1U);
  EXPECT_TRUE(app.platform.share.requests[0].text.endsWith(ChatInvitationLink(*chat)));
}

}  // namespace
