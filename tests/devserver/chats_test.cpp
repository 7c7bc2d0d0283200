/*
 * Checks who can read, change, join and leave a chat, and what its members are told. The fixture
 * creates the chat as ada with ben in it, and derives the paths and the list of creator's requests
 * from the answer. Tests then move people in and out through the member list or the link password,
 * and compare what insiders and outsiders get. An outsider gets 404, as if the chat did not exist.
 */
#include "api_test_base.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A chat of Ada, who made it, and Ben.
class ChatsTest : public ApiTest {
 protected:
  // The password travels in a header of its own, which Send cannot add, so the request is built by
  // hand.
  int Join(const Person& who, const QJsonValue& password) {
    return backend
        .Handle(
            {"POST",
             QUrl("/v1" + chat + "/Join"),
             {{"authorization", "Bearer " + who.token.toLatin1()}, {"securestring", password.toString().toLatin1()}}})
        .status;
  }

  // The fields below are computed from this one and from each other, so their order of declaration
  // must stay.
  const QJsonObject created = NewChat(ada, {ben.id});
  const QString id = created["id"].toString();
  const QString chat = "/Conversations/" + id;
  const QString messages = "/Walls/" + id + "/Posts";
  const QStringList creatorsRequests{"DELETE " + chat,
                                     "POST " + chat + "/Title?value=Mine",
                                     "POST " + chat + "/Location?point=1,1",
                                     "POST " + chat + "/Members",
                                     "DELETE " + chat + "/Members",
                                     "POST " + chat + "/RenewLink"};
};

TEST_F(ChatsTest, AMessageReachesTheOtherMember) {
  Publish(ada, id, {{"text", "Hello"}});
  Ok(ben, "POST " + chat + "/Mute");
  Publish(ada, id, {{"text", "Anyone?"}});
  // Muting stops the push for the second message but not the counting: one outbox entry, two
  // unread.
  EXPECT_THAT(backend.db.Texts("SELECT body FROM outbox WHERE recipient = ?", {ben.id}), ElementsAre("ada: Hello"));
  EXPECT_THAT(Listed(ben, "GET /Conversations", "unreadCount"), ElementsAre("2"));

  // Reading the messages marks them as read, so the unread count had to be checked before this and
  // is 0 after it.
  const QJsonValue page = Ok(ben, "GET " + messages);
  EXPECT_THAT(Values(page, "text"), ElementsAre("Anyone?", "Hello"));
  EXPECT_TRUE(page["data"][0]["wall"].isUndefined() && page["data"][0]["location"].isUndefined());
  EXPECT_EQ(Ok(ben, "GET " + chat)["unreadCount"], 0);
  EXPECT_THAT(Listed(ben, "GET /Nearby/Posts", "text"), IsEmpty());
  // The chat lies at the cafe's position, yet ben gets the cafe's id and no pin for the chat
  // itself.
  EXPECT_THAT(Listed(ben, "GET /Pins?" + AROUND_CAFE, "id"), ElementsAre(cafe));
  EXPECT_NE(Ok(ada, "POST " + chat + "/Location?point=1,1")["locationName"], created["locationName"]);
}

TEST_F(ChatsTest, AGuestAStrangerAndARemovedMemberAreShutOut) {
  const QString message = Publish(ben, id, {{"text", "Hello"}});
  // A member who is not the creator sees an empty link password.
  EXPECT_EQ(Ok(ben, "GET " + chat)["linkJoinPassword"], "");
  ExpectRefused(ben, creatorsRequests, QJsonArray{cy.id});
  Ok(ada, "DELETE " + chat + "/Members", QJsonArray{ben.id});
  // Ben was a member a moment ago and must now fare exactly like cy and the guest.
  for (const Person& outsider : {guest, cy, ben}) {
    EXPECT_EQ(Send(outsider, "GET " + chat).status, 404);
    EXPECT_EQ(Send(outsider, "GET " + messages).status, 404);
    EXPECT_THAT(Listed(outsider, "GET /Pins?" + AROUND_CAFE, "id"), IsEmpty());
    ExpectRefused(outsider, creatorsRequests, QJsonArray{cy.id});
    ExpectRefused(outsider,
                  {"POST " + messages, "GET " + messages + "Around", "GET /Walls/" + id, "DELETE " + message,
                   "GET " + message + "/Replies", "POST " + chat + "/Mute", "POST " + chat + "/Join"},
                  QJsonObject());
  }
}

TEST_F(ChatsTest, OnlyTheCurrentLinkAdmitsAndOnlyUpToFifteen) {
  const QJsonValue password = Ok(ada, "POST " + chat + "/RenewLink")["linkJoinPassword"];
  // Renewing the link makes the password from the chat's creation useless.
  EXPECT_EQ(Join(cy, created["linkJoinPassword"]), 404);
  EXPECT_EQ(Join(cy, password), 200);
  // Ada, ben and cy are three, and twelve more make fifteen, so dee would be the sixteenth and is
  // refused. Cy, already inside, may repeat the join even though the chat is full.
  QJsonArray others;
  while (others.size() < 12) others.append(seeder.AddUser(QString("%1@example.com").arg(others.size())));
  Ok(ada, "POST " + chat + "/Members", others);
  EXPECT_EQ(Join(NewUser("dee"), password), 400);
  EXPECT_EQ(Join(cy, password), 200);
}

TEST_F(ChatsTest, ARemovedMemberStaysOutUntilAddedAgain) {
  const QJsonValue password = created["linkJoinPassword"];
  Ok(ada, "DELETE " + chat + "/Members", QJsonArray{ben.id});
  // The password itself is still good, as cy's join with it shows; it is ben's removal that blocks
  // it.
  EXPECT_EQ(Join(ben, password), 404);
  EXPECT_EQ(Send(ben, "GET " + chat).status, 404);
  EXPECT_EQ(Join(cy, password), 200);
  // Added, removed and added again: the last addition must lift the second removal too, so that
  // the link works for ben once more.
  Ok(ada, "POST " + chat + "/Members", QJsonArray{ben.id});
  Ok(ada, "DELETE " + chat + "/Members", QJsonArray{ben.id});
  Ok(ada, "POST " + chat + "/Members", QJsonArray{ben.id});
  EXPECT_EQ(Join(ben, password), 200);
  EXPECT_THAT(Ok(ben, "GET " + chat)["usersIds"].toVariant().toStringList(),
              UnorderedElementsAre(ada.id, ben.id, cy.id));
}
