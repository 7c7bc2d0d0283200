/*
 * Sends the typed feedback, and opens a social page in its own app or else in the browser.
 */
#include "accounts/settings/send_feedback_popup.h"

#include "core/data/account_data.h"
#include "core/rest/request.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace {
constexpr double APP_START_SECONDS = 0.5;
}

Task SendFeedbackPopup::Send(QString text) {
  if (IsBlank(text)) co_return uiSystem->ShowMessage("Feedback is empty! please enter your feedback");
  const auto busy = uiSystem->Busy();
  const auto reply = co_await Post(sendFeedbackRequest).Body(FeedbackData{text}).Send();
  uiSystem->ShowMessage(reply ? "Thank you.\nWe appreciate your feedback"
                              : "Feedback is not sended. Please try again later");
  Close();
}

void SendFeedbackPopup::OpenSocialPage(const QString& network) {
  // A press during the half-second wait of an earlier one is dropped, since both would read and
  // reset the same isLeftApp.
  if (!opening.IsRunning()) opening = Run(OpenInAppOrBrowser(network));
}

Task SendFeedbackPopup::OpenInAppOrBrowser(QString network) {
  const SocialPage page = Inject<Settings>()->socialPages.value(network);
  const Inject<IDevice> device;
  device->OpenUrl(page.app);
  co_await Seconds(APP_START_SECONDS);
  // A pause sets isLeftApp, which is taken to mean that the app link worked; with the flag unset,
  // the web address is opened instead.
  if (!std::exchange(isLeftApp, false)) device->OpenUrl(page.web);
}

QML_TYPE(SendFeedbackPopup)

#include "moc_send_feedback_popup.cpp"
