/*
 * Runs the menu of a post and the popup that reports it. Setup of each keeps the wall and the post
 * that it was opened with, and the later presses build their requests from these. The menu offers
 * either deletion or the pair of report and block, never both.
 */
#include "posts/post_menus.h"
#include "core/screens/records/walls_screens.h"

#include "core/helpers/constants.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"
#include "posts/post_events.h"
#include "posts/post_text.h"

void PostPropertiesPopup::Setup(const Args& args) {
  const auto opened = args.Opened<PostPropertiesArgs>();
  wallData = opened.wall;
  postData = opened.post;
  // A post without its author counts as someone else's.
  const bool isOwn = IsOwnPost(*postData);
  deleteButtonLayer->setVisible(isOwn);
  reportButtonLayer->setVisible(!isOwn);
  blockButtonLayer->setVisible(!isOwn);
}

Task PostPropertiesPopup::DeletePost() {
  const auto busy = uiSystem->Busy();
  const auto reply =
      co_await Delete(deletePostRequest).With("wallId", wallData->id).With("postId", postData->postId).Send();
  // A failed deletion leaves the menu open, so the user can press again.
  if (!reply) {
    ReportFailure(reply.Error());
    co_return uiSystem->ShowMessage("Cannot delete post for this wall");
  }
  // Sent only after the server has accepted the deletion, so that listeners don't drop a post that
  // still exists.
  SendEvent(PostEvents::DELETE_POST);
  Close();
}

void PostPropertiesPopup::OnPressedReportComment() {
  uiSystem->Open(SendReportArgs{.wall = wallData, .post = postData}, true);
  Close();
}

void PostPropertiesPopup::OnPressBlockUser() { uiSystem->Open(BlockUserArgs{postData->userInfo}, true); }

void SendReportPopup::Setup(const Args& args) {
  const auto opened = args.Opened<SendReportArgs>();
  wallData = opened.wall;
  postData = opened.post;

  // The label's own text serves as the template and is overwritten with the result.
  text->SetText(Format(text->Text(), AuthorName(*postData)));
}

Task SendReportPopup::SendReport(ReportType type) {
  const bool sent = co_await PostReport::Send(sendReportRequest, wallData->id, postData->postId, type);
  uiSystem->ShowMessage(sent ? "Thank you.\nWe appreciate your feedback" : PostReport::FAILED);
  // Closes after a failure too; the message tells the two outcomes apart.
  Close();
}

QML_TYPE(PostPropertiesPopup)
QML_TYPE(SendReportPopup)
QML_TYPE(UserPostMoreMenu)
#include "moc_post_menus.cpp"
