#pragma once

#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"

/// Sends a message to the app's makers, and leads to their pages on the social networks.
class SendFeedbackPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, sendFeedbackRequest)
  FIELD(InputField*, inputFeedbackText)

 public:
  Q_INVOKABLE void SendFeedback() { Run(Send(inputFeedbackText->Text())); }
  Q_INVOKABLE void OpenFacebook() { OpenSocialPage("facebook"); }
  Q_INVOKABLE void OpenTwitter() { OpenSocialPage("twitter"); }
  Q_INVOKABLE void OpenInstagram() { OpenSocialPage("instagram"); }

 private:
  void OnAppPause(bool) override { isLeftApp = true; }
  Task Send(QString text);
  void OpenSocialPage(const QString& network);
  Task OpenInAppOrBrowser(QString network);

  Routine opening;
  bool isLeftApp = false;
};
