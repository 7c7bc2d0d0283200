#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "posts/post_report.h"

/// A post's menu: delete for its author, report and block for the others.
class PostPropertiesPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, deletePostRequest)
  FIELD(QQuickItem*, deleteButtonLayer)
  FIELD(QQuickItem*, reportButtonLayer)
  FIELD(QQuickItem*, blockButtonLayer)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedDeleteComment() { Run(DeletePost()); }
  Q_INVOKABLE void OnPressedReportComment();
  Q_INVOKABLE void OnPressBlockUser();
  Q_INVOKABLE void OnPressedCopyComment() { uiSystem->ShowMessage("MyCommentMoreMenu->OnPressedCopyComment"); }

 private:
  Task DeletePost();

  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
};

/// Asks why a post is reported and tells the server.

class SendReportPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, sendReportRequest)
  /// "{0}" in its text stands for the author's name.
  FIELD(Label*, text)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedSpam() { Run(SendReport(ReportType::Spam)); }
  Q_INVOKABLE void OnPressedInappropriate() { Run(SendReport(ReportType::Inappropriate)); }

 private:
  Task SendReport(ReportType type);

  Ref<SimpleWallData> wallData;
  Ref<PostData> postData;
};

/// A menu whose actions only name themselves so far; no screen opens it.
class UserPostMoreMenu : public UIPopupBase {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnPressedReport() { uiSystem->ShowMessage("UserPostMoreMenu->OnPressedReport"); }
  Q_INVOKABLE void OnPressedMute() { uiSystem->ShowMessage("UserPostMoreMenu->OnPressedMute"); }
  Q_INVOKABLE void OnPressedCopyLink() { uiSystem->ShowMessage("UserPostMoreMenu->OnPressedCopyLink"); }
  Q_INVOKABLE void OnPressedShare() { uiSystem->ShowMessage("UserPostMoreMenu->OnPressedShare"); }
};
