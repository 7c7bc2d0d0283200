/*
 * Exercises the comment screen of a wall post by tapping, typing and dragging through a Harness,
 * then compares what is on screen with the requests that app.http recorded. Most cases go through
 * OpenComments, which hands the screen and the test one and the same post record, so counts can be
 * read from either side. Holding or refusing a request freezes a send halfway, and that is how
 * cancelling, failing and overlapping sends are reached. The expected numbers build on the two
 * comments the post starts with.
 */
#include "core/helpers/constants.h"
#include "core/screens/records/walls_screens.h"
#include "engine/tween/tween.h"
#include "engine/widgets/panel.h"
#include "support/harness.h"
#include "support/town_feed.h"
#include "walls/comments/wall_popup_comment_block.h"

namespace {

constexpr char SEND[] = "POST .*/Replies";

/// Opens the newest post of Corner Cup, which has two comments.
Ref<PostData> OpenComments(Harness& app) {
  const auto post = PostsOf(app, "Corner Cup").front();
  app.Open(PostCommentsArgs{.wall = post->wall, .post = post});
  return post;
}

// Matches the start of the text because the rest may change on the way: "Look @jo" is found by
// "Look" though its mention has become a link. Blocks without a post are passed over, and the
// result is null when nothing fits, so it can serve as a condition.
WallPopupCommentBlock* BlockOf(Harness& app, const QString& text) {
  return app.All<WallPopupCommentBlock>().Find(
      [&](auto* block) { return block->BoundPost() && block->BoundPost()->text.startsWith(text); });
}

void AttachPhoto(Harness& app) {
  QImage photo(40, 30, QImage::Format_RGB32);
  photo.fill(Qt::red);
  // The assignment sets the path the camera will hand out and names the file to write in one step.
  // Both must be done before the camera is tapped.
  photo.save(app.platform.camera.photo = app.DataDir() + "/photo.jpg");
  app.Tap("Camera");
  app.Tap("PHOTO");
}

}  // namespace

TEST(Comments, AreWrittenAnsweredLikedAndDeletedWithTheCountInStep) {
  Harness app({.user = Town::MAYA});
  const auto post = OpenComments(app);
  EXPECT_TRUE(app.Sees("2 Comments"));
  AttachPhoto(app);
  app.Fill("Write a comment", "Look @jo");
  app.Settle();
  // The suggestion shows the display name, so the friend is looked up by handle and tapped by
  // name.
  app.Tap(app.profile->Friends().Find([](const auto& user) { return user->handle == "jonas"; })->name);
  app.Tap("Send", 1);
  EXPECT_TRUE(app.http.Last(SEND).Json()["text"].toString().contains("<link="));
  EXPECT_EQ(BlockOf(app, "Look")->BoundPost()->attachments.Count(), 1);
  EXPECT_TRUE(app.Sees("3 Comments"));

  // This pointer is used again after the reply has been sent, so the block has to survive that
  // update and keep its comment.
  WallPopupCommentBlock* oscar = BlockOf(app, "Ask for");
  oscar->OnWriteReply();
  app.Type("Will do");
  app.Tap("Send", 1);
  EXPECT_EQ(BlockOf(app, "Will do")->BoundPost()->parentId, oscar->BoundPost()->postId);
  // Sending ends the reply state; otherwise the next comment would become an answer to Oscar too.
  EXPECT_FALSE(app.Find("Cancel reply"));
  oscar->OnLikeClick();
  app.Settle();
  EXPECT_EQ(app.http.Count("/Likes"), 1);

  BlockOf(app, "Look")->OnPressedDelete();
  app.Settle();
  app.Tap("YES, I'M SURE");
  // 2 + 1 - 1 = 2: the answer to Oscar is not part of this number.
  EXPECT_TRUE(app.Sees("2 Comments"));
  EXPECT_EQ(PostsOf(app, "Corner Cup").front()->repliesCount, post->repliesCount);
}

TEST(Comments, EnterSendsAndShiftEnterBreaksTheLine) {
  Harness app({.user = Town::MAYA});
  OpenComments(app);
  app.Fill("Write a comment", "Two");
  app.Key(Qt::Key_Return, Qt::ShiftModifier);
  app.Type("lines");
  // Shift with Return must not send anything, so the count is still zero before the plain Return.
  EXPECT_EQ(app.http.Count(SEND), 0);
  app.Key(Qt::Key_Return);
  app.Step(1);
  ASSERT_EQ(app.http.Count(SEND), 1);
  EXPECT_TRUE(app.http.Last(SEND).Json()["text"].toString().contains("lines"));
  EXPECT_TRUE(app.Sees("3 Comments"));
}

TEST(Comments, ASendThatFailsOrIsCancelledGivesItsTextBackAndSparesTheOthers) {
  Harness app({.user = Town::MAYA});
  const auto post = OpenComments(app);
  // With the upload held, the send cannot finish, which leaves time to tap Cancel.
  app.http.Hold("POST .*/Attachments");
  AttachPhoto(app);
  app.Fill("Write a comment", "First");
  app.Tap("Send");
  app.Tap("Cancel");
  EXPECT_EQ(post->repliesCount, 2);

  // The refusal is used up by one request; the sends further down succeed without a reset.
  app.http.Refuse(SEND, 500, 1);
  app.Tap("Send", 1);
  // Nothing was typed since the cancel, so "First" can come only from the text given back. The
  // photo whose upload was cancelled does not come along.
  EXPECT_EQ(app.http.Last(SEND).Json()["text"], "First");
  EXPECT_TRUE(app.http.Last(SEND).Json()["attchmentIds"].toArray().isEmpty());
  EXPECT_EQ(post->repliesCount, 2);

  // "First" now waits at the server while "Second" is written and sent. Both must arrive, giving 2
  // + 2 = 4 comments.
  app.http.Hold(SEND, 1);
  app.Tap("Send", 1);
  app.Fill("Write a comment", "Second");
  app.Tap("Send", 1);
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(BlockOf(app, "First") && BlockOf(app, "Second"));
  EXPECT_TRUE(app.Sees("4 Comments"));
}

TEST(Comments, APushOpensThemAtItsComment) {
  Harness app({.user = Town::MAYA});
  const auto post = PostsOf(app, "Corner Cup").front();
  const auto comments = app.server.Get<Ref<PostRootData>>(
      Town::MAYA, "/v1/Walls/" + post->wall->id + "/Posts/" + post->postId + "/Replies");
  // mainPostId names the post and postId the comment to show, here the last one in the list.
  app.OpenPush({{"ActionType", "400"},
                {"wallId", post->wall->id},
                {"mainPostId", post->postId},
                {"postId", comments->data.back()->postId},
                {"continuationToken", post->continuationToken}});
  EXPECT_TRUE(app.SeesSoon("Save me a seat, ten minutes away!"));
  const auto overlays = Objects::GetComponentsInChildren<Panel>(BlockOf(app, "Save me")->Item());
  // The highlight may begin some frames after the comment appears, so the tween is waited for
  // instead of being checked once.
  EXPECT_TRUE(app.StepUntil([&] { return overlays.Any(Tweens::IsTweening); }, 2));
}

TEST(Comments, AGuestCanOnlyRead) {
  Harness app;
  OpenComments(app);
  EXPECT_FALSE(app.Find("Write a comment"));
  app.Tap("Like comment");
  EXPECT_EQ(app.http.Count("/Likes"), 0);
}

TEST(Comments, AnOversizeVideoIsDroppedAndDoesNotHoldUpTheSend) {
  Harness app({.user = Town::MAYA});
  OpenComments(app);
  QFile video(app.platform.camera.video = app.DataDir() + "/long.mp4");
  // Resizing gives the file its length without writing a video: one byte over the limit is enough
  // to be dropped.
  ASSERT_TRUE(video.open(QIODevice::WriteOnly) && video.resize(Constants::VIDEO_SIZE_LIMIT + 1));
  app.Tap("Camera");
  app.Tap("VIDEO");
  app.Fill("Write a comment", "Too long to show");
  app.Tap("Send", 1);
  EXPECT_TRUE(BlockOf(app, "Too long"));
}

TEST(Comments, AQuickDragUpOverThemPutsTheKeyboardAway) {
  Harness app({.user = Town::MAYA});
  OpenComments(app);
  app.platform.display.keyboardHeight.Set(qRound(800 * Screen::PixelsPerUnit()));
  app.Settle();
  // The speed decides: 50 in half a second is 100 per second and leaves the keyboard up, while 400
  // in a tenth is 4000 per second and puts it away.
  app.Drag({540, 1600}, {540, 1650}, 0.5);
  EXPECT_GT(app.platform.display.keyboardHeight.Value(), 0);
  app.Drag({540, 1500}, {540, 1900}, 0.1);
  EXPECT_EQ(app.platform.display.keyboardHeight.Value(), 0);
}
