/*
 * Reads and writes a chat as its member would, while the other member speaks straight to the
 * server and pushes arrive from the test platform. A new message can reach the open chat by a
 * regular poll or by a push. Steps of 11 leave time for a poll, whereas a wait of 1 is short
 * enough to show that a push or pull did the work. Failures are set up as rules on the requests,
 * either for a given number of them or until the rules are cleared.
 */
#include "chats/messages/chat_tags.h"
#include "chats/view/conversations_wall.h"
#include "core/helpers/text_helper.h"
#include "core/screens/records/chats_screens.h"
#include "engine/text/markup.h"
#include "support/chats.h"

namespace {

const QString CHAT = "V2ConversationsWall";
// The question mark is escaped, so only requests for posts that carry a query match; sending a
// message is a POST and is not counted.
const QString PAGES = "GET .*/Posts\\?";

struct ChatView : testing::Test {
  // Message n is kept at said[n - 1], so said[4] is "Knot 5". This runs before the chat is opened,
  // which leaves all 45 unread.
  Ref<ConversationData> LongChat() {
    const auto chat = Chats::Find(app, Chats::SAIL);
    for (int i = 1; i <= 45; ++i) said.push_back(Chats::JonasSays(app, *chat, QString("Knot %1").arg(i)));
    return chat;
  }

  /// The unread badge, which a time of day such as "03:45 AM" must not stand in for.
  bool SeesUnreadBadge() const {
    return app.FindAll("45").Any([](QQuickItem* item) { return item->property("text").toString() == "45"; });
  }

  Harness app;
  List<QJsonValue> said;
};

TEST_F(ChatView, ListShowsUnreadCountsAndLoadsAgainAfterAChat) {
  LongChat();
  app.SignIn();
  app.Open("V3ConversationsList");
  EXPECT_TRUE(SeesUnreadBadge());
  app.Tap(Chats::SAIL);
  EXPECT_TRUE(app.SeesSoon("You and Jonas Okafor"));
  app.Back(1);
  EXPECT_EQ(app.Top(), "V3ConversationsList");
  EXPECT_TRUE(app.Sees(Chats::SAIL));
  EXPECT_FALSE(SeesUnreadBadge());
}

TEST_F(ChatView, TheOpenListFollowsAPushAboutAChat) {
  const auto sail = Chats::Find(app, Chats::SAIL);
  app.SignIn();
  app.Open("V3ConversationsList");
  // Scene y grows downwards, so the smaller value is the higher row.
  const auto top = [&](const QString& title) { return app.Find(title)->mapToScene({}).y(); };
  ASSERT_LT(top(Chats::PIZZA), top(Chats::SAIL));
  const QString loads = "GET .*/Conversations\\?";
  const int loaded = app.http.Count(loads);
  // News of a place carries a wallId too but is no chat's, so the list must not load again. The
  // push further down names the chat and its postType, and does reload it.
  app.platform.push.Receive({{"ActionType", "301"}, {"wallId", Town::WallId("Corner Cup")}});
  app.Settle();
  EXPECT_EQ(app.http.Count(loads), loaded) << "a place's news";

  Chats::JonasSays(app, *sail, "Wind from the west");
  app.platform.push.Receive({{"ActionType", "301"}, {"wallId", sail->id}, {"postType", "privatepost"}});
  app.Settle();
  EXPECT_GT(top(Chats::PIZZA), top(Chats::SAIL));
  EXPECT_TRUE(app.FindAll("1").Any([](QQuickItem* item) { return item->property("text").toString() == "1"; }));
}

TEST_F(ChatView, PagesBackToTheStartAndPollingLeavesTheReaderInPlace) {
  const auto chat = LongChat();
  Chats::Open(app, Chats::SAIL);
  Chats::ScrollBackTo(app, "Knot 30");
  app.Step(2);
  // The reader's place is measured as the height of one message on the screen, which must stay
  // within 1 while newer ones arrive.
  const double height = app.PointOf(app.Find("Knot 30")).y();
  Chats::JonasSays(app, *chat, "A late one\nof two lines");
  app.Step(11);
  ASSERT_TRUE(app.Sees("Knot 30"));
  EXPECT_NEAR(app.PointOf(app.Find("Knot 30")).y(), height, 1);
  // More than a screen of them at once takes the message that the reader is at beyond the view.
  for (int line = 0; line < 9; ++line) Chats::JonasSays(app, *chat, "Late " + QString::number(line) + "\nof two");
  app.Step(11);
  ASSERT_TRUE(app.Sees("Knot 30"));
  EXPECT_NEAR(app.PointOf(app.Find("Knot 30")).y(), height, 1);

  // Going back to the very first entry proves that the older pages load, and leaves the newest
  // messages far away for the button to reach.
  Chats::ScrollBackTo(app, "Jonas Okafor has started a chat pin.");
  app.Tap("Newest messages", 3);
  EXPECT_TRUE(app.Sees("Late 8\nof two"));
}

TEST_F(ChatView, SendsATextAndShowsTheAnswer) {
  const auto chat = Chats::Open(app, Chats::SAIL);
  app.Fill("Message", "  ");
  EXPECT_FALSE(app.Find("Send")->isEnabled());
  // Only the first sending fails. The text has to stay in the field, because the second tap sends
  // it without typing it again.
  app.http.Refuse("POST .*/Posts", 500, 1);
  app.Fill("Message", "Ahoy <inviteFriends/>");
  app.Tap("Send");
  EXPECT_TRUE(app.Sees("Cannot send post for this wall"));
  app.Tap("Send");
  // A tag typed by hand is stored in a changed form, so it is shown as text and no invite item
  // appears.
  EXPECT_EQ(Chats::Messages(app, *chat)[0]->text, ChatTags::FromTypedText("Ahoy <inviteFriends/>"));
  EXPECT_FALSE(app.Sees("Invite friends"));
  EXPECT_FALSE(app.Find("Send")->isEnabled());

  Chats::JonasSays(app, *chat, "Ahoy yourself");
  EXPECT_TRUE(app.SeesSoon("Ahoy yourself", 10));
}

TEST_F(ChatView, MentionsOfferTheOtherMembers) {
  const auto chat = Chats::Open(app, Chats::SAIL);
  // Theo is no member of this chat, so "@the" offers nobody, while "@jon" finds the member Jonas.
  app.Fill("Message", "Hi @the");
  app.Settle();
  EXPECT_FALSE(app.Sees("Theo Marchetti"));
  app.Fill("Message", "Hi @jon");
  app.Settle();
  app.Tap("Jonas Okafor");
  app.Tap("Send");
  // The message carries the mentioned member's id, here that of the chat's creator, and the chat
  // shows it as the handle.
  EXPECT_TRUE(Chats::Messages(app, *chat)[0]->text.contains(chat->creatorId));
  EXPECT_TRUE(app.Sees("Hi @jonas"));
}

TEST_F(ChatView, AddressesStandOutOnEitherSide) {
  const auto chat = Chats::Find(app, Chats::SAIL);
  const auto says = [&](const QString& who, const QString& text) {
    app.server.Call(who, "POST /v1/Walls/" + chat->id + "/Posts", QJsonObject{{"text", text}});
  };
  says(Town::JONAS, "Theirs https://tirvo.example/a");
  says(Town::MAYA, "Mine https://tirvo.example/b");
  Chats::Open(app, Chats::SAIL);
  // Gives the colour of the first link in the label's markup, or an invalid colour if the label or
  // a link in it is missing.
  const auto linkColor = [&](const QString& shown) {
    const QQuickItem* label = app.Find(shown);
    if (!label) return QColor();
    const RichText text(label->property("markup").toString());
    const auto link = text.spans.Find([](const auto& span) { return span.link >= 0; });
    return link.link >= 0 ? link.color : QColor();
  };
  EXPECT_EQ(linkColor("Theirs https://tirvo.example/a"), QColor(TextHelper::LINK_COLOR));
  const QColor mine = linkColor("Mine https://tirvo.example/b");
  // An invalid colour would also differ from the usual link colour, so a missing link has to be
  // ruled out first.
  EXPECT_TRUE(mine.isValid());
  EXPECT_NE(mine, QColor(TextHelper::LINK_COLOR));
}

TEST_F(ChatView, APushRefreshesItsOwnChatAlsoAfterAFailedPoll) {
  const auto chat = Chats::Open(app, Chats::SAIL);
  // The poll must have failed before the pushes come, to show that a failure does not stop them
  // from refreshing the chat.
  app.http.Refuse(PAGES, 500, 1);
  EXPECT_TRUE(app.SeesSoon("Cannot get posts for this wall"));
  app.Step(1);
  Chats::JonasSays(app, *chat, "Still there?");
  app.platform.push.Receive({{"ActionType", "301"}, {"wallId", "another"}});
  app.Settle();
  EXPECT_FALSE(app.Sees("Still there?"));
  // Waits only 1, so that the next regular poll cannot pass for the push's work.
  app.platform.push.Receive({{"ActionType", "301"}, {"wallId", chat->id}});
  EXPECT_TRUE(app.SeesSoon("Still there?", 1));
}

TEST_F(ChatView, KeepsPollingThroughFailuresAndTellsOnlyTheFirst) {
  const QString failed = "Cannot get posts for this wall";
  const auto chat = Chats::Open(app, Chats::SAIL);
  app.http.Refuse(PAGES, 500, 2);
  EXPECT_TRUE(app.SeesSoon(failed, 11));
  app.Step(5);
  const int polls = app.http.Count(PAGES);
  // The second refused poll falls into these 7 and must stay silent. Exactly one more request is
  // counted, and the third poll succeeds and brings the message.
  EXPECT_FALSE(app.StepUntil([&] { return app.Find(failed) != nullptr; }, 7));
  EXPECT_EQ(app.http.Count(PAGES), polls + 1);
  Chats::JonasSays(app, *chat, "Back again");
  EXPECT_TRUE(app.SeesSoon("Back again", 11));
}

TEST_F(ChatView, AFirstPageThatFailsLoadsAgainByItselfAndOnAPushOrAPull) {
  app.SignIn();
  const auto chat = Chats::Find(app, Chats::SAIL);
  Chats::JonasSays(app, *chat, "Ahoy");
  // Three ways to recover, each tried on a chat opened afresh whose first page is refused: waiting
  // for the chat itself, a push about it, and pulling the list.
  const std::function<void(ConversationsWall*)> reloads[] = {
      [&](ConversationsWall*) { EXPECT_TRUE(app.SeesSoon("Ahoy", 11)); },
      [&](ConversationsWall*) {
        app.platform.push.Receive({{"ActionType", "301"}, {"wallId", chat->id}});
        EXPECT_TRUE(app.SeesSoon("Ahoy", 1));
      },
      [&](ConversationsWall* view) {
        Objects::GetComponentsInChildren<ChatMessageList>(view->Item()).front()->PullToRefresh();
        EXPECT_TRUE(app.SeesSoon("Ahoy", 1));
      }};
  for (const auto& reload : reloads) {
    app.http.Refuse(PAGES, 500, 1);
    auto* view = app.Open<ConversationsWall>(ConversationsWallArgs{.chat = chat});
    EXPECT_TRUE(app.SeesSoon("Cannot get posts for this wall"));
    app.Step(1);
    // The message was there before the chat opened, so not seeing it shows that the first page
    // really failed.
    EXPECT_FALSE(app.Sees("Ahoy"));
    reload(view);
    app.Back();
  }
}

TEST_F(ChatView, AChatWhoseChatOrWallCannotBeHadSaysSoAndSendsOnlyWhatItCan) {
  app.SignIn();
  const auto chat = Chats::Find(app, Chats::SAIL);
  // Without its wall, the chat still takes messages; without the chat, nothing can be sent.
  const std::tuple<QString, ConversationsWallArgs, int> failures[] = {
      {"GET .*/Conversations/" + chat->id, {.chatId = chat->id}, 0}, {R"(GET .*/Walls/[^/]*$)", {.chat = chat}, 1}};
  for (const auto& [refused, args, sent] : failures) {
    SCOPED_TRACE(refused.toStdString());
    app.http.Refuse(refused);
    app.Open(args);
    // Forgets what opening the chat sent, so that only the message below is counted.
    app.http.ForgetSent();
    for (const char* control : {"Chat settings", "Show on map", "Attach"}) {
      app.Tap(control);
      EXPECT_TRUE(app.Sees("Cannot get data for this wall")) << control;
      // Lets the notice go away, so that the next control has to bring up its own.
      app.Step(4);
    }
    app.platform.push.Receive({{"ActionType", "301"}, {"wallId", chat->id}});
    app.Fill("Message", "Anyone?");
    app.Tap("Send");
    app.Settle();
    EXPECT_EQ(app.http.Count("POST .*/Posts"), sent);
    EXPECT_EQ(app.Top(), CHAT);
    app.Back();
    app.http.ClearRules();
  }
}

TEST_F(ChatView, AnOpenedPushJumpsToItsMessage) {
  const auto chat = LongChat();
  app.SignIn();
  app.OpenPush({{"ActionType", "301"},
                {"wallId", chat->id},
                {"postType", "privatepost"},
                {"postId", said[4]["postId"].toString()},
                {"continuationToken", said[4]["continuationToken"].toString()}});
  app.Step(4);
  EXPECT_TRUE(app.Sees("Knot 5"));
  EXPECT_FALSE(app.ui->IsLockedUI());

  // A post that cannot be found is reported, and the chat then shows its newest messages instead
  // of staying empty.
  app.ui->FindOpenedPopup<ConversationsWall>(CHAT)->ShowPost("gone", "", false, "", false);
  EXPECT_TRUE(app.SeesSoon("This post no longer exists."));
  EXPECT_TRUE(app.SeesSoon("Knot 45"));
}

TEST_F(ChatView, ARemovedMemberIsTold) {
  const auto chat = Chats::Open(app, Chats::SAIL);
  const QJsonValue myId = app.server.Call(Town::MAYA, "GET /v1/Me")["id"];
  // Another user removes the app's user on the server, and with no push sent the open chat has to
  // find out by polling.
  app.server.Call(Town::JONAS, "DELETE /v1/Conversations/" + chat->id + "/Members", QJsonArray{myId});
  app.Step(11);
  EXPECT_TRUE(app.IsOpen("V2LeftChatNoticePopup"));
  EXPECT_FALSE(app.IsOpen(CHAT));
}

TEST_F(ChatView, BrokenTagsHarmNobody) {
  const auto chat = Chats::Find(app, Chats::SAIL);
  for (const char* text : {"<wallMove null/>", "<addRemoveMember {/>", "Here<locationSharing x/>"}) {
    Chats::JonasSays(app, *chat, text);
  }
  // This tag is well formed, but the name in it holds both markup and the tag's ending.
  Chats::JonasSays(app, *chat, ChatTags::AddRemoveMember({true, "7", "<size=900>/>"}));
  Chats::Open(app, Chats::SAIL);
  EXPECT_TRUE(app.Sees("<addRemoveMember {/>"));
  EXPECT_TRUE(app.Sees("Here"));
  // The pin move with a null place still shows its button, which must not lead to the map.
  app.Tap("Show the pin");
  EXPECT_FALSE(app.Sees("Back to the chat"));
}

TEST_F(ChatView, ANewChatOpensWithItsPinMove) {
  app.SignIn();
  const auto chat = Chats::CreateLonely(app, "Rowing");
  // The list of snapshots is given but empty: opening the chat then posts the pin move without a
  // picture, and it must show once, not twice.
  app.Open(ConversationsWallArgs{.wall = Chats::PlaceOf(app, *chat), .chat = chat, .snapshotIds = List<QString>()});
  app.Settle();
  EXPECT_EQ(app.FindAll("You set chat pin location.").Count(), 1);
  EXPECT_TRUE(app.Sees("You started a chat pin."));
  EXPECT_TRUE(ChatTags::HasWallMove(Chats::Messages(app, *chat)[0]->text));
  app.Tap("Invite friends");
  EXPECT_EQ(app.Top(), "V2ConversationsWallSettings");
}

TEST_F(ChatView, AChatMadeFromTheListOpensBehindTheInvitePromptAndLeadsBackHome) {
  app.SignIn();
  app.Tap("Chats");
  app.Tap("New chat", 2);
  app.Tap("Create chat");
  ASSERT_TRUE(app.SeesSoon("Skip"));
  app.Step(2);
  app.Tap("Skip", 2);
  EXPECT_EQ(app.Top(), CHAT);
  EXPECT_TRUE(app.SeesSoon("You set chat pin location."));
  // The move is posted by the app and also comes back from the server, and must not be listed
  // twice. The post's single attachment id is the snapshot.
  EXPECT_EQ(app.FindAll("You set chat pin location.").Count(), 1);
  EXPECT_TRUE(app.Sees("Invite friends"));
  EXPECT_EQ(app.http.Last("POST .*/Posts").Json()["attchmentIds"].toArray().size(), 1);
  // One Back leads home, past the list that the chat was made from.
  app.Back(1);
  EXPECT_EQ(app.Top(), "V3HomePanel");
}

}  // namespace

TEST_F(ChatView, TheWritingPanelLiftsOverTheKeyboard) {
  app.SignIn();
  Chats::Open(app, Chats::PIZZA);
  const RectTransform writer(Objects::Find("Writing panel"));
  // The platform takes pixels, so 800 units are scaled and rounded first. The panel is then
  // expected at 400, within 3, and at exactly 0 once the keyboard is gone.
  app.platform.display.keyboardHeight.Set(qRound(800 * Screen::PixelsPerUnit()));
  app.Settle();
  EXPECT_NEAR(writer.AnchoredPosition().y(), 400, 3);
  app.platform.display.keyboardHeight.Set(0);
  app.Settle();
  EXPECT_EQ(writer.AnchoredPosition().y(), 0);
}
