/*
 * Pictures the chat screens, starting from sample chats that the Chats helpers find, fill or
 * create. Most bodies walk to their screen by taps as a member would, while the location and new
 * chat screens are opened directly with records built from a chat's wall.
 */
#include "core/screens/records/chats_screens.h"
#include "gallery/gallery.h"
#include "support/chats.h"
#include "support/hostile_text.h"

namespace {

void OpenSettings(Harness& app) {
  Chats::Open(app, Chats::PIZZA);
  app.Tap("Chat settings");
}

void OpenAttachments(Harness& app) {
  Chats::Open(app, Chats::PIZZA);
  app.Fill("Message", "How about this one?");
  app.Tap("Attach");
}

SCREEN("V3ConversationsList") {
  app.SignIn();
  app.Open("V3ConversationsList");
}

SCREEN("V2ConversationsWall") {
  app.SignIn();
  const auto sail = Chats::Find(app, Chats::SAIL);
  // The ordinary message that follows shows whether the piled up marks spill over onto their
  // neighbour.
  Chats::JonasSays(app, *sail, PiledUpMarks());
  Chats::JonasSays(app, *sail, "Under the pile");
  Chats::Open(app, Chats::SAIL);
  app.Shot("V2ConversationsWall-marks");
  app.Back();
  Chats::Open(app, Chats::PIZZA);
  // Scrolls to the very first message, so the picture has the beginning of the chat; "Newest
  // messages" then leads back down.
  Chats::ScrollBackTo(app, "You started a chat pin.");
  app.Wheel(app.Centre(), 2);
  app.Settle();
  app.Shot("V2ConversationsWall-start");
  app.Tap("Newest messages", 2);
  app.Tap("Show on map", 4);
  app.Shot("V2ConversationsWall-map");
  app.Tap("Back to the chat");
  // Leaves a mention half typed for the last picture.
  app.Fill("Message", "Thanks @a");
}

SCREEN("V2ChatInviteFriendsPopup") {
  Chats::CreateLonely(app, "Rowing");
  Chats::Open(app, "Rowing");
  // The chat has nobody else in it, so opening it brings up the invitation. Skipping that shows
  // the lonely chat, and opening the chat again brings the invitation back for the last picture.
  app.Tap("Skip", 1);
  app.Shot("V2ConversationsWall-alone");
  app.Back(1);
  app.Tap("Rowing");
}

SCREEN("V2LeftChatNoticePopup") { app.Open("V2LeftChatNoticePopup"); }

SCREEN("V2ConversationsWallSettings") { OpenSettings(app); }

SCREEN("V2ConversationsInvitePopup") {
  OpenSettings(app);
  app.ScrollTo("Add friends");
  app.Tap("Add friends");
}

SCREEN("V2ConversationsChangeLocation") {
  OpenSettings(app);
  app.Tap("Place", 2);
}

SCREEN("V2ChatAttachments") { OpenAttachments(app); }

SCREEN("V2ChatSendMedia") {
  // The gallery is filled before the attachments open, so that "Photos" has two pictures to show.
  Chats::FillGallery(app, {Qt::darkCyan, Qt::darkYellow});
  OpenAttachments(app);
  app.Tap("Photos", 1);
}

SCREEN("V2ChatLocationSend") {
  OpenAttachments(app);
  app.Tap("Location", 2);
}

SCREEN("V2ChatLocationShare") {
  app.SignIn();
  const auto chat = Chats::Find(app, Chats::PIZZA);
  app.Open(ChatLocationShareArgs{.chat = chat, .place = Chats::PlaceOf(app, *chat)->indicatorPosition->ToLatLong()});
  app.Step(3);
}

SCREEN("V2ConversationsNewPopup") {
  app.SignIn();
  const auto wall = Chats::PlaceOf(app, *Chats::Find(app, Chats::PIZZA));
  app.Open(ConversationsNewArgs{.wall = wall, .position = wall->indicatorPosition->ToLatLongAltitude()});
  app.Fill("Title", "Lunch club");
}

}  // namespace
