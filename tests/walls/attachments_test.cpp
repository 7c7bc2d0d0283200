/*
 * Runs a carousel of attachments against a fake HTTP layer, both as a composer that uploads media
 * and as a card that shows a post. Host plays the owner: it hears the events of the views and
 * removes a view or opens the viewer when asked. Answers are set per route, and a held request
 * gets the answer in force when it is released, which lets a test finish uploads late or make them
 * fail. Show binds a post and steps once, whereas AddPhoto only starts an upload.
 */
#include "core/helpers/media_limits.h"
#include "platform/image_tools.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/post_graphic_item_image.h"
#include "posts/attachments/post_graphic_item_video.h"
#include "posts/attachments/uploading_send.h"
#include "support/media_stage.h"

namespace {

const QString FIRST_ID = "11111111-1111-4111-8111-111111111111";
const QString SECOND_ID = "22222222-2222-4222-8222-222222222222";
constexpr char UPLOAD[] = "POST /v1/Attachments";

/// Does with a carousel what cards and composers do.
struct Host : QObject, ICustomEventListener {
  // The name is recorded before it is acted on, so heard keeps the order in which events arrived,
  // including those that remove their own sender.
  void OnEvent(QObject* sender, const QString& name, const Arg&) override {
    heard << name;
    if (name == "DeleteMe") carousel->Remove(qobject_cast<PostGraphicItemBase*>(sender));
    if (name == "PreviewMe") carousel->OpenViewer(sender);
  }
  // Adds one entry per finished wait: the ids, or an empty optional if an upload failed. A
  // cancelled send is dropped at the co_await and adds nothing.
  Task Send() { sent.push_back(co_await WaitForUploads(carousel->Views())); }

  AttachmentCarousel* carousel = nullptr;
  QStringList heard;
  UploadingSend sending;
  List<std::optional<List<QString>>> sent;
};

class AttachmentsTest : public testing::Test, protected MediaStage {
 protected:
  AttachmentsTest() {
    Load("import \"qrc:/content/posts/attachments\"\nCarousel { y: 600; width: 1080; height: 1080 }");
    host.carousel = carousel = Get<AttachmentCarousel>();
    carousel->SetOneListener(&host);
    AnswerUploadsWith(FIRST_ID);
  }

  // The reply is a JSON string, hence the quotes around the id.
  void AnswerUploadsWith(const QString& id) { http.Answer(UPLOAD, '"' + id.toUtf8() + '"'); }
  // Without a path there is no file to send, so the upload has to be encoded from the 20 by 10
  // picture.
  PostGraphicItemBase* AddPhoto(const QString& path = {}) {
    return carousel->Add(MediaType::Photo, {Plain({20, 10}), ImageProperties{.path = path}});
  }
  void Show(const List<Attachments>& attachments, QQuickItem* leadingPage = nullptr) {
    PostData post{.postId = "post"};
    for (const Attachments& attachment : attachments) post.attachments.push_back(MakeRef(attachment));
    carousel->Show(post, leadingPage);
    Step();
  }

  const Attachments red{Serve("red", Png({30, 10}))};
  const Attachments blue{Serve("blue", Png({10, 10}, Qt::blue))};
  const Attachments video{Serve("clip.mp4", RedThenBlue("mp4")), MediaType::Video};
  AttachmentCarousel* carousel;
  Host host;
};

TEST_F(AttachmentsTest, APhotoGoesAsItsFileWhileThatFitsAndOtherwiseAsAPng) {
  // Exactly at the limit, the file still goes out byte for byte, though its content is no picture
  // at all. One byte more and the picture is encoded instead.
  const QByteArray largest(Constants::TEXTURE_SIZE_LIMIT, 'x');
  PostGraphicItemBase* view = AddPhoto(File("fits", largest));
  EXPECT_TRUE(view->IsUploading());
  Step();
  EXPECT_TRUE(http.Last(UPLOAD).body == largest);
  EXPECT_EQ(view->UploadedContentGuid(), FIRST_ID);

  for (const QString& path : {File("large", largest + 'x'), QString()}) {
    // Clears the requests of the round before, so that Last cannot match an old upload.
    http.ForgetSent();
    AddPhoto(path);
    Step();
    EXPECT_EQ(QImage::fromData(http.Last(UPLOAD).body, "PNG").size(), QSize(20, 10));
    EXPECT_THAT(http.Last(UPLOAD).headers, testing::Contains(testing::Pair("Content-Type", "image/jpeg")));
  }
}

TEST_F(AttachmentsTest, ASecondSetupForgetsTheFirstUpload) {
  PostGraphicItemBase* view = AddPhoto();
  Step();
  // Holds just the next upload, the one from the 5 by 5 picture, so that it is still pending when
  // the view is set up once more.
  http.Hold(UPLOAD, 1);
  view->Setup({Plain({5, 5})});
  EXPECT_FALSE(view->IsUploaded());
  Step();

  AnswerUploadsWith(SECOND_ID);
  view->Setup({Plain({6, 6})});
  Step();
  // The held upload of the replaced picture now ends in a refusal. The view already has the result
  // of its newest setup and must neither lose that id nor show an error.
  http.Refuse(UPLOAD);
  http.ReleaseHeld();
  Step();
  EXPECT_EQ(view->UploadedContentGuid(), SECOND_ID);
  EXPECT_FALSE(view->HasErrors());
}

TEST_F(AttachmentsTest, AVideoUploadsUnlessItIsTooLargeOrUnreadable) {
  const QString huge = File("huge.mp4", RedThenBlue("mp4"));
  // The clip itself stays as it was and only the file grows, to one byte over the limit, so size
  // alone is what turns it down. Add then returns null, after the view has asked for its own
  // removal.
  QFile::resize(huge, Constants::VIDEO_SIZE_LIMIT + 1);
  EXPECT_EQ(carousel->Add(MediaType::Video, {huge}), nullptr);
  EXPECT_EQ(host.heard, (QStringList{"UploadLimit", "DeleteMe"}));

  const auto* missing = carousel->Add(MediaType::Video, {folder.filePath("missing.mp4")});
  const auto* good = carousel->Add(MediaType::Video, {File("good.mp4", RedThenBlue("mp4"))});
  Step();
  EXPECT_TRUE(missing->HasErrors());
  EXPECT_TRUE(good->IsUploaded());
  // Only the good clip reaches the server; the missing one keeps its view, marked with an error.
  EXPECT_EQ(http.Count(UPLOAD), 1);
}

TEST_F(AttachmentsTest, ASendWaitsForAllUploadsAndEndsOnACancelOrAFailure) {
  AddPhoto();
  Step();
  http.Hold(UPLOAD);
  AddPhoto();
  host.sending.Start(host.Send());
  Step(1);
  Tap("Cancel");
  EXPECT_FALSE(host.sending.IsRunning());

  host.sending.Start(host.Send());
  Step(1);
  // Still empty after two starts: the cancelled send left nothing behind and the second is waiting
  // for the held upload.
  EXPECT_TRUE(host.sent.empty());
  AnswerUploadsWith(SECOND_ID);
  http.ReleaseHeld();
  Settle();
  // The ids follow the order of the views, the first photo being long uploaded and the second just
  // released.
  EXPECT_EQ(host.sent[0], (List<QString>{FIRST_ID, SECOND_ID}));

  http.Refuse(UPLOAD);
  AddPhoto();
  host.sending.Start(host.Send());
  Step(1);
  EXPECT_FALSE(host.sent[1]);
  EXPECT_FALSE(Sees("Cancel"));
}

TEST_F(AttachmentsTest, RebindingReusesViewsAndGivesPlayersBack) {
  Show({red, video});
  const AttachmentViews before = carousel->Views();
  // The picture is 30 by 10 and the clip 64 by 32, so the ratios are 3 and 2 and the larger one
  // wins.
  EXPECT_EQ(carousel->Pooler()->GetBiggestImageAspectRatio(), 3);
  Show({video, blue});
  // Views are matched to the new attachments by kind: the video view moves to the front with its
  // clip, which is not fetched again, and the photo view is given the blue picture.
  EXPECT_EQ(carousel->Views(), (AttachmentViews{before[1], before[0]}));
  EXPECT_EQ(qobject_cast<PostGraphicItemImage*>(before[0])->ContentUrl(), blue.url);
  // The id of the post followed by the view's new index, which is 1.
  EXPECT_EQ(before[0]->PostId(), "post1");
  EXPECT_EQ(http.Count("clip.mp4"), 1);

  Show({blue});
  EXPECT_EQ(carousel->Pager()->PageCount(), 1);
  EXPECT_EQ(ColorAt(Centre()), "blue");
}

TEST_F(AttachmentsTest, MediaThatCannotBeFetchedAreReported) {
  Show({{"https://files.test/missing"}, {File("private.mp4", RedThenBlue("mp4")), MediaType::Video}});
  Tap("Photo");
  // PreviewMe is absent, so tapping a photo that failed does not open the viewer. The video fails
  // too, as its address is a local path rather than a served one.
  EXPECT_EQ(host.heard, (QStringList{"ImageFailed", "ImageFailed"}));
  EXPECT_TRUE(carousel->Views()[1]->GetPreview().isNull());
}

TEST_F(AttachmentsTest, TheCarouselFollowsTheViewerPastItsLeadingPage) {
  List<int> pages;
  carousel->onPageChanged.Subscribe(carousel, [&](int page) { pages.push_back(page); });
  Show({red, blue}, Load("Item {}"));
  EXPECT_EQ(carousel->CurrentView(), nullptr);
  carousel->SetLastSelectedPicture(1);
  // With the leading page there are pages 0 to 2, so 3 is out of range and must be harmless.
  carousel->SetLastSelectedPicture(3);
  Tap("Photo");
  Drag({900, 1200}, {100, 1200});
  Back();
  EXPECT_EQ(carousel->CurrentView(), carousel->Views()[1]);
  Show({red});
  // A single change is reported in the whole test, to page 2: the leading page is 0, red is 1 and
  // blue is 2. Binding the post again adds none.
  EXPECT_EQ(pages, List<int>{2});
}

TEST_F(AttachmentsTest, AVideoPlaysWhileWhollyOnScreenUntilTheUserTakesControl) {
  Show({video});
  auto* view = qobject_cast<PostGraphicItemVideo*>(carousel->Views()[0]);
  ASSERT_TRUE(WaitUntil([&] { return view->IsLoaded() && view->Player()->IsPlaying(); }));
  // The two events may arrive in either order.
  EXPECT_THAT(host.heard, testing::UnorderedElementsAre("ImageLoaded", "VideoPlaying"));
  EXPECT_EQ(view->GetPreview().size(), QSize(64, 32));
  const auto moveTo = [&](double y) {
    carousel->setY(y);
    Step(0.4);
    return view->Player()->IsPlaying();
  };
  Tap("Unmute");
  EXPECT_FALSE(view->Player()->IsMuted());
  // At -500 part of the carousel is above the screen, which is enough to stop the video. Back in
  // full view it starts again by itself, and muted, whatever the user had chosen.
  EXPECT_FALSE(moveTo(-500));
  EXPECT_EQ(host.heard.last(), "VideoStopped");
  EXPECT_TRUE(moveTo(0));
  EXPECT_TRUE(view->Player()->IsMuted());

  Tap("Stop");
  // After a stop by the user, being wholly on screen no longer starts the video; that takes a tap
  // on Play.
  EXPECT_FALSE(moveTo(600));
  Tap("Play");
  EXPECT_TRUE(moveTo(600));
}

}  // namespace
