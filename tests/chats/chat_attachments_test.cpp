/*
 * Sends photos, videos and places in a chat through the app's own controls, then checks what
 * reached the server and what the chat shows. SetUp gives the device a position and opens the chat
 * that the tests write to. Attach and Send drive the message panel, and Send hands back the stored
 * message for its text, attachments and position to be compared. Photos and videos must be in the
 * platform's gallery before Attach is called.
 */
#include "chats/cells/message_preview.h"
#include "chats/messages/chat_tags.h"
#include "core/helpers/media_limits.h"
#include "core/map/i_location_system.h"
#include "core/map/i_wrld_map_controller.h"
#include "platform/files.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/post_graphic_item_video.h"
#include "support/chats.h"
#include "support/media_stage.h"
#include "ui/video/video_player.h"

namespace {

struct ChatAttachments : testing::Test {
  void SetUp() override {
    app.platform.location.position = {40.75, -73.98};
    chat = Chats::Open(app, Chats::SAIL);
  }

  void Attach(const QString& source) {
    app.Tap("Attach");
    app.Tap(source, 1.5);
  }

  // Returns the server's newest message, at index 0, rather than what the screen shows.
  Ref<PostData> Send() {
    app.Tap("Send", 2);
    return Chats::Messages(app, *chat)[0];
  }

  QQuickItem* NewestPhoto() {
    // The newest photo has the smallest y here. At least one must be shown, as the minimum of an
    // empty range is undefined.
    return std::ranges::min(app.FindAll("Photo"), {}, [this](QQuickItem* photo) { return app.PointOf(photo).y(); });
  }

  Harness app;
  Ref<ConversationData> chat;
};

TEST_F(ChatAttachments, PhotosGoOutInOrderAndOpenInTheViewer) {
  Chats::FillGallery(app, {Qt::red, Qt::green, Qt::blue});
  app.Fill("Message", "Sails");
  Attach("Photos");
  app.Tap("Remove attachment");
  const AttachmentViews views = app.All<AttachmentCarousel>().back()->Views();
  const QJsonArray ids{views[0]->UploadedContentGuid(), views[1]->UploadedContentGuid()};
  Inject<ILocationSystem>()->GetCurrentLocation();
  app.Step(2);

  const auto message = Send();
  EXPECT_EQ(app.http.Last("POST .*/Posts").Json()["attchmentIds"].toArray(), ids);
  EXPECT_EQ(message->text, "Sails");
  EXPECT_FALSE(HasPosition(message->geoPointTag));

  // One photo that cannot be loaded is enough to keep the viewer shut, and the interface must
  // still be unlocked afterwards.
  app.http.Refuse("GET " + QUrl(message->attachments[1]->url).path(), 404);
  app.Tap(NewestPhoto());
  EXPECT_TRUE(app.StepUntil([&] { return !app.ui->IsLockedUI(); }));
  EXPECT_FALSE(app.IsOpen("V2FullScreenViewer"));
  app.http.ClearRules();
  app.Tap(NewestPhoto());
  EXPECT_TRUE(app.StepUntil([&] { return app.IsOpen("V2FullScreenViewer"); }));

  // The viewer's closing shares its name with a view's asking to be removed, which the preview must not take for it.
  List<PostGraphicItemBase*> others;
  for (MessagePreview* preview : app.All<MessagePreview>()) {
    auto* backstage = preview->property("backstage").value<QQuickItem*>();
    for (auto* view : Objects::GetComponentsInChildren<PostGraphicItemBase>(backstage)) others.push_back(view);
  }
  ASSERT_EQ(others.Count(), 1);
  // A weak reference turns false once the view is destroyed, so it shows that the view outlives
  // the named call and goes when the viewer closes.
  const Weak<PostGraphicItemBase> other = others[0];
  QMetaObject::invokeMethod(other.Get(), "OnPressedDeleteMe");
  app.Step(1);
  EXPECT_TRUE(other);
  app.Back(1);
  EXPECT_FALSE(other);
}

TEST_F(ChatAttachments, ThePositionGoesAlongOnlyWhileTheSwitchIsOn) {
  Chats::FillGallery(app, {Qt::red});
  Attach("Photos");
  EXPECT_FALSE(app.Sees("Remove attachment"));
  app.Tap("Share my location", 2);
  EXPECT_TRUE(HasPosition(Send()->geoPointTag));

  Attach("Photos");
  app.Tap("Share my location");
  app.Tap("CONFIRM");
  EXPECT_FALSE(HasPosition(Send()->geoPointTag));
  EXPECT_FALSE(Chats::Find(app, Chats::SAIL)->locationSharingOn);
}

TEST_F(ChatAttachments, OneVideoPlaysAtATime) {
  app.platform.gallery.videos << QDir(app.DataDir()).filePath("clip.mp4");
  Files::Write(app.platform.gallery.videos[0], MediaStage::RedThenBlue("mp4"));
  for (int i = 0; i < 2; ++i) {
    Attach("Videos");
    Send();
  }
  const auto videos = app.All<PostGraphicItemVideo>();
  ASSERT_EQ(videos.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(app.WaitUntil([&] { return videos[i]->IsLoaded(); }));
    // The round with i = 1 is the telling one: video 0 is playing by then and has to stop when
    // video 1 starts.
    videos[i]->OnPressedPlay();
    EXPECT_TRUE(
        app.WaitUntil([&] { return videos[i]->Player()->IsPlaying() && !videos[1 - i]->Player()->IsPlaying(); }));
  }
}

TEST_F(ChatAttachments, AVideoThatIsTooLargeIsRefused) {
  QFile video(QDir(app.DataDir()).filePath("long.mp4"));
  // Growing an empty file to one byte over the limit is enough, as the refusal goes by size.
  ASSERT_TRUE(video.open(QFile::WriteOnly) && video.resize(Constants::VIDEO_SIZE_LIMIT + 1));
  app.platform.gallery.videos << video.fileName();
  Attach("Videos");
  EXPECT_TRUE(app.Sees("File size is too large"));
  EXPECT_EQ(app.Top(), "V2ConversationsWall");
}

TEST_F(ChatAttachments, APlaceIsSentOnceAndShownWhenTapped) {
  const Inject<IWrldMapController> map;
  const auto pizzeria = Chats::PlaceOf(app, *Chats::Find(app, Chats::PIZZA))->indicatorPosition;
  map->SetPosition(pizzeria->ToLatLong(), false);
  Attach("Location");
  app.Fill("Add a caption", "Hi");
  // The point is taken beforehand so that both taps land on the same spot, with no step between
  // them. Only one POST may come of the two.
  const QPointF send = app.PointOf(app.Find("Send"));
  app.Tap(send, 0);
  app.Tap(send);
  ASSERT_TRUE(app.StepUntil([&] { return !app.IsOpen("V2ChatLocationSend"); }));
  EXPECT_EQ(app.http.Count("POST .*/Posts"), 1);
  EXPECT_EQ(Chats::Messages(app, *chat)[0]->text, "Hi" + ChatTags::LocationSharing(pizzeria));

  // Moves the map away first; otherwise it would be at the pizzeria before the photo is tapped.
  map->SetPosition(Chats::PlaceOf(app, *chat)->indicatorPosition->ToLatLong(), false);
  app.Step(1);
  app.Tap(NewestPhoto(), 5);
  EXPECT_TRUE(app.Sees("Back to the chat"));
  EXPECT_TRUE(IsSamePlace(GeoPointData::From(map->GetWrldGeoPosition()), pizzeria));
}

TEST_F(ChatAttachments, TheChatGoesOnBehindTheLocationScreen) {
  Attach("Location");
  app.Fill("Add a caption", "Never mind");
  Chats::JonasSays(app, *chat, "Meanwhile");
  // Long enough for the chat to poll and fetch the message while it is covered.
  app.Step(11);
  app.Tap("Close", 1);
  EXPECT_TRUE(app.Sees("Meanwhile"));
  EXPECT_TRUE(app.Sees("Never mind"));
  Chats::JonasSays(app, *chat, "Afterwards");
  EXPECT_TRUE(app.SeesSoon("Afterwards"));
}

}  // namespace
