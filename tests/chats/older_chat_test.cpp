/*
 * Drives the older chat screens through the test app: one test creates a chat through its form,
 * the other places three row widgets on a popup's item and checks what their buttons report. The
 * fixture is itself the event listener, so events from the rows and the wall callback land in one
 * list, in the order of the taps.
 */
#include "chats/older/location_pin_item.h"
#include "chats/older/ui_conversation_block.h"
#include "chats/older/ui_friend_block.h"
#include "core/screens/records/chats_screens.h"
#include "support/chats.h"

namespace {

struct OlderChat : testing::Test, QObject, ICustomEventListener {
  void OnEvent(QObject*, const QString& evName, const Arg&) override { heard << evName; }

  template <class T>
  T* AddRow(const QString& name, double y) {
    // Only the first row opens the popup. Later rows share its item, so each needs its own y to
    // stay clear of the others.
    if (!page) page = app.Open("V2LeftChatNoticePopup")->Item();
    T* row = Objects::Instantiate<T>(Objects::LoadTemplate("chats/older/" + name), page);
    row->Item()->setWidth(page->width());
    row->Item()->setY(y);
    return row;
  }

  Harness app;
  QQuickItem* page = nullptr;
  QStringList heard;
};

TEST_F(OlderChat, TheFormCreatesOneChatWithItsFirstMessage) {
  app.SignIn();
  const auto wall = Chats::PlaceOf(app, *Chats::Find(app, Chats::SAIL));
  app.Open(ConversationsNewArgs{.wall = wall, .position = wall->indicatorPosition->ToLatLongAltitude()});
  app.Tap("Continue");
  EXPECT_TRUE(app.Sees("Title cannot be empty"));
  app.Fill("Title", "Lunch");
  app.Fill("First message", "Noon?");
  app.Tap("Jonas Okafor");
  Chats::FillGallery(app, {Qt::red});
  app.Tap("Library");
  // Refused once, the first message fails after the chat already exists. The next Continue must
  // send only the message, which is why a single POST to Conversations is expected below.
  app.http.Refuse("POST .*/Posts", 500, 1);
  app.Tap("Continue", 1);
  EXPECT_TRUE(app.Sees("Server returned error"));
  app.Tap("Continue", 1);

  EXPECT_EQ(app.http.Count("POST .*/Conversations"), 1);
  const auto chat = Chats::Find(app, "Lunch");
  EXPECT_EQ(chat->users.Count(), 2);
  EXPECT_EQ(Chats::Messages(app, *chat)[0]->attachments.Count(), 1);
  EXPECT_EQ(app.Top(), "V3HomePanel");
}

TEST_F(OlderChat, TheRowsReportTheirButtons) {
  const auto chat = Chats::Find(app, Chats::PIZZA);
  auto* block = AddRow<UIConversationBlock>("ConversationBlock", 200);
  block->Setup(chat, this, true);
  AddRow<UIFriendBlock>("FriendBlock", 400)->Setup(chat->users[1], this, UIFriendBlock::BlockType::Manage, false);
  AddRow<LocationPinItem>("WallChoiceRow", 600)->Setup(chat, [this](bool, const auto& chosen) {
    heard << chosen->title;
  });
  app.Settle();
  EXPECT_TRUE(app.Sees("You, and 4 more"));

  const QPointF row = block->Rect().ScreenPosition();
  app.Drag(row, row - QPointF(400, 0));
  app.Shot("older-chat-rows");
  // One tap per row; the last entry heard is the chat's title, added by the callback and not by
  // OnEvent.
  for (const char* name : {"Leave", "Invite", "FRIENDS WALL"}) app.Tap(name);
  EXPECT_EQ(heard, QStringList({"OnPressedExit", "inviteFriend", Chats::PIZZA}));
}

}  // namespace
