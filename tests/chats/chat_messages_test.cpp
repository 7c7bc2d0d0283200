/*
 * Checks the tags that chats embed in message text and the list that holds a chat's messages, with
 * no app or server. Pages of numbered messages are merged through AddOlder, and the tests then
 * look at which messages and extra items the history holds, and where.
 */
#include <gtest/gtest.h>

#include "chats/messages/chat_history.h"
#include "chats/messages/chat_tags.h"
#include "support/printing.h"

namespace {

using enum WallPostsDirection;
using Kind = ChatTags::Kind;

const Ref<GeoPointData> PIN = GeoPointData::From({1.5, 2.5, 0});

List<Ref<PostData>> Page(int first, int count) {
  List<Ref<PostData>> page;
  for (int id = first; id < first + count; ++id) page.push_back(MakeRef<PostData>({.postId = QString::number(id)}));
  return page;
}

// Merge has to run first: its result, together with the page, decides whether the chat's start is
// reached. PIN is the place for a pin move added there.
void AddOlder(ChatHistory& history, const List<Ref<PostData>>& page) {
  history.EndUnlessFull(history.Merge(page, Down), page, {}, PIN);
}

TEST(ChatTags, AreWrittenAsOtherClientsReadThem) {
  EXPECT_EQ(ChatTags::WallMove(PIN), R"(<wallMove {"latitude":1.5,"longitude":2.5,"altitude":0.0,"HasData":true}/>)");
  EXPECT_EQ(ChatTags::LocationSharing(nullptr), "<locationSharing null/>");
  EXPECT_EQ(ChatTags::AddRemoveMember({true, "7", "Ada"}),
            R"(<addRemoveMember {"isAdd":true,"userId":"7","userName":"Ada"}/>)");
}

TEST(ChatTags, ClassifyAMessageUnlessItWasTyped) {
  // Where two tags meet, wallMove wins over locationSharing, and inviteFriends over
  // addRemoveMember. Case counts, and locationSharing alone stays ordinary.
  const std::pair<QString, Kind> cases[] = {
      {"a <wallMove {}/> b", Kind::LocationChange},
      {"<WallMove {}/>", Kind::Ordinary},
      {"<locationSharing {}/><wallMove {}/>", Kind::LocationChange},
      {"<addRemoveMember {}/><inviteFriends/>", Kind::InviteFriends},
      {"<addRemoveMember {}/>", Kind::AddRemoveMember},
      {"Hi<locationSharing {}/>", Kind::Ordinary},
  };
  for (const auto& [text, kind] : cases) {
    EXPECT_EQ(ChatTags::Classify(text), kind) << text.toStdString();
    EXPECT_EQ(ChatTags::Classify(ChatTags::FromTypedText(text)), Kind::Ordinary);
    EXPECT_FALSE(ChatTags::HasLocationSharing(ChatTags::FromTypedText(text)));
  }
}

TEST(ChatTags, ReadOddPayloads) {
  // The name holds the tag's own ending, which must not cut the payload short.
  EXPECT_EQ(ChatTags::ReadAddRemoveMember(ChatTags::AddRemoveMember({true, "7", "a/>b"}))->userName, "a/>b");
  EXPECT_TRUE(ChatTags::ReadAddRemoveMember(R"(<addRemoveMember {"isAdd":False}/>)"));
  EXPECT_FALSE(ChatTags::ReadAddRemoveMember("<addRemoveMember {/>"));
  EXPECT_FALSE(ChatTags::ReadLocationSharing("<locationSharing null/>"));
  EXPECT_EQ(ChatTags::ReadWallMove(ChatTags::WallMove(PIN))->longitude, 2.5);
}

TEST(ChatHistory, EndsAtAPageOfNineNewMessagesWithAPinMove) {
  ChatHistory history;
  AddOlder(history, Page(0, 10));
  EXPECT_FALSE(history.ReachedChatStart());
  // Ids 9 to 18 repeat 9, so nine are new: 10 + 9 messages and one added pin move make 20.
  AddOlder(history, Page(9, 10));
  ASSERT_EQ(history.Posts().Count(), 20);
  EXPECT_TRUE(ChatTags::HasWallMove(history.Posts().back()->text));
  EXPECT_EQ(history.KindAt(20), ChatHistory::ItemKind::ChatStart);

  ChatHistory withOwnMove;
  const auto page = Page(0, 2);
  // The deleted message is dropped, and the page's own move keeps a second from being added, which
  // leaves 1.
  page[0]->deleted = true;
  page[1]->text = ChatTags::WallMove(PIN);
  AddOlder(withOwnMove, page);
  EXPECT_EQ(withOwnMove.Posts().Count(), 1);
}

TEST(ChatHistory, TakesAwayTheInviteItemAndNoMessage) {
  ChatHistory history;
  AddOlder(history, Page(0, 10));
  history.SetInviteItem(true, {});
  EXPECT_EQ(history.Posts()[9]->text, ChatTags::INVITE_FRIENDS_TEXT_TAG);
  AddOlder(history, Page(10, 10));
  // Ten older messages now follow the invite item, so removing whatever is near the end would lose
  // one of them.
  history.SetInviteItem(false, {});
  for (int id = 0; id < 20; ++id) EXPECT_EQ(history.ItemOf(QString::number(id)), id);
}

}  // namespace
