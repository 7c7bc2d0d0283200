/*
 * Runs the media service against a simulated gallery, camera, share sheet and permission store,
 * and checks what its notices report. The fixture subscribes to library photos before a test
 * begins: `outcomes` grows with each notice, while `textures` and `properties` keep the latest
 * delivery. Tests of other notices append to the same `outcomes`, so counts and indices there
 * depend on the order of the calls.
 */
#include "support/media_stage.h"
#include "ui/media/i_device_media.h"
#include "ui/share/share_card.h"

namespace {

class DeviceMediaTest : public testing::Test, protected MediaStage {
 protected:
  DeviceMediaTest() {
    media->OnGetLibraryPhoto.Subscribe(&engine,
                                       [this](bool ok, const List<QImage>& images, const List<ImageProperties>& files) {
                                         outcomes.push_back(ok);
                                         textures = images;
                                         properties = files;
                                       });
    // The widths differ so that a test can tell from them which photo came first.
    platform.gallery.images = {File("a.png", Png({30, 10})), File("b.png", Png({40, 10}))};
  }

  Inject<IDeviceMedia> media;
  List<bool> outcomes;
  List<QImage> textures;
  List<ImageProperties> properties;
};

TEST_F(DeviceMediaTest, DeliversPickedPhotosClampedAndInOrder) {
  media->GetLibraryPhoto(true);
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  ASSERT_EQ(outcomes, List<bool>{true});
  EXPECT_EQ(textures[1].width(), 40);
  EXPECT_EQ(properties[0].width, 30);
  EXPECT_EQ(properties[1].path, settings.cacheDir + "/__tmpImG1");

  platform.gallery.canPickSeveral = false;
  media->GetLibraryPhoto(true);
  ASSERT_TRUE(StepUntil([&] { return outcomes.Count() == 2; }));
  // The gallery now gives one photo at a time, so asking for several still delivers one.
  EXPECT_EQ(textures.Count(), 1);
}

TEST_F(DeviceMediaTest, OneBadPhotoFailsTheWholePick) {
  platform.gallery.images << File("c.png", "not a picture");
  media->GetLibraryPhoto(true);
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, List<bool>{false});
  // The two good photos were picked as well, yet none of them is delivered.
  EXPECT_TRUE(textures.empty() && properties.empty());
}

TEST_F(DeviceMediaTest, WaitsForThePermissionDialogAndReportsARefusalASecondLater) {
  platform.permissions.states[Permission::Gallery] = PermissionState::AskAgain;
  media->GetLibraryPhoto(false);
  Step(3);
  EXPECT_TRUE(outcomes.empty());
  // The test does not ask again after the permission changes: the request already waiting has to
  // notice it.
  platform.permissions.states[Permission::Gallery] = PermissionState::Granted;
  Step(1.2);
  EXPECT_EQ(outcomes, List<bool>{true});

  platform.permissions.states[Permission::Gallery] = PermissionState::Denied;
  media->GetLibraryPhoto(false);
  // The refusal is still unreported after 0.9 seconds and has arrived after 1.1, which pins the
  // delay to about one second.
  Step(0.9);
  EXPECT_EQ(outcomes.Count(), 1);
  Step(0.2);
  EXPECT_FALSE(outcomes[1]);
  // The one pick belongs to the granted request; a refusal must not open the gallery.
  EXPECT_EQ(platform.gallery.picks, 1);
}

TEST_F(DeviceMediaTest, BackingOutFailsAndOnlyAGalleryOfSinglePicksIsAskedAgainForVideos) {
  const auto record = [this](bool ok, const auto&...) { outcomes.push_back(ok); };
  media->OnCapturePhoto.Subscribe(&engine, record);
  media->OnCaptureVideo.Subscribe(&engine, record);
  media->OnGetLibraryVideo.Subscribe(&engine, record);
  // Neither the camera nor the gallery has anything to give in the first two rounds, which is how
  // a user backing out looks to the service.
  const auto askForAll = [&] {
    outcomes.clear();
    media->CapturePhoto();
    media->CaptureVideo();
    media->GetLibraryVideo();
    Step();
  };
  askForAll();
  EXPECT_EQ(outcomes, List<bool>(3, false));
  EXPECT_EQ(platform.gallery.picks, 1);
  platform.gallery.canPickSeveral = false;
  askForAll();
  // The first round made one pick. With single picks the empty answer is followed by a second
  // request, so this round adds two: 1 + 2 = 3.
  EXPECT_EQ(platform.gallery.picks, 3);

  platform.camera.photo = platform.gallery.images[0];
  platform.gallery.videos << (platform.camera.video = "/clip.mp4");
  askForAll();
  EXPECT_EQ(outcomes, List<bool>(3, true));
}

TEST_F(DeviceMediaTest, OnlyASharedAnswerCountsAsShared) {
  media->OnShareHandler.Subscribe(&engine, [this](bool shared, const QString&) { outcomes.push_back(shared); });
  media->ShareScreenshot("Title", "Text");
  // The screenshot needs this frame to be shared before the result changes below. `ShareText`
  // reports before it returns, as nothing steps between it and the check.
  Step();
  platform.share.result = ShareResult::Unknown;
  media->ShareText("Hello");
  EXPECT_EQ(outcomes, (List<bool>{true, false}));
  EXPECT_EQ(platform.share.requests[0].subject, "Title");
  EXPECT_EQ(platform.share.requests[0].image.size(), engine.Window().size());
}

TEST_F(DeviceMediaTest, AShareCardIsPicturedOnceAndWithoutItsButtons) {
  // The blue button covers the whole red card, so a picture taken with the button showing would be
  // blue at every point.
  QQuickItem* card = Load(R"(Rectangle {
    anchors.fill: parent; color: "red"
    Rectangle { id: button; objectName: "button"; anchors.fill: parent; color: "blue" }
    ShareCard { buttons: [button] }
  })");
  Get<ShareCard>()->Capture();
  Get<ShareCard>()->Share("First");
  Step(0.2);
  EXPECT_TRUE(Objects::Find("button")->isVisible());
  // The card turns green after the first share. A second picture would show that, so the red pixel
  // below proves that the first one was used again.
  card->setProperty("color", QColor(Qt::green));
  Get<ShareCard>()->Share("Second");
  Step(0.2);

  ASSERT_EQ(platform.share.requests.size(), 2);
  EXPECT_EQ(platform.share.requests[0].text, "First");
  EXPECT_EQ(platform.share.requests[1].subject, "TIRVO");
  EXPECT_EQ(QImage(platform.share.requests[1].filePath).pixelColor(100, 100), Qt::red);
}

}  // namespace
