/*
 * Declares three popups that act on one user and start a coroutine when a button is pressed in
 * QML. The options menu reports an unfriending to its listener and hands blocking over to the
 * confirmation popup. That one has two states, the question and the notice that the block is done.
 * The report form needs no profile, just an id.
 */
#pragma once

#include "accounts/account_events.h"
#include "core/events/custom_event.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// Unfriending and blocking one user.
class UserPopupFriendsOptionsPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getCancelFriendRequest)
  FIELD(QQuickItem*, unfriendUserBlock)
  FIELD(UrlImage*, userIcon)
  FIELD(Label*, userName)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedUnfriend() { Run(Unfriend()); }
  Q_INVOKABLE void OnPressedBlockThisUser();

 private:
  Task Unfriend();

  // Set by `Setup`, which has to run before a button is pressed. It is shared with the opener, so
  // a changed friendship status is seen there too.
  Ref<UserProfileData> user;
};

/// Asks before blocking a user, and tells when it is done.
class UserBlockPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, postBlockUserRequest)
  FIELD(QQuickItem*, question)
  FIELD(Label*, title)
  FIELD(QQuickItem*, blockedPopup)
  FIELD(Label*, blockedPopupTitle)

 public:
  void Setup(const Args& args) override;
  // Once the notice is visible the block has gone through, and going back leaves the blocked
  // user's screens as well; before that, only the question closes.
  void OnBack() override { blockedPopup->isVisible() ? OnPressedBlockedClose() : Close(); }
  Q_INVOKABLE void OnPressedBlockThisUser() { Run(Block()); }
  // Also the way out after a failed block.
  Q_INVOKABLE void OnPressedBlockedClose() { uiSystem->CloseAllOpenedPopupsExceptHome(false, false); }

 private:
  Task Block();

  Ref<UserProfileData> user;
};

/// Reports a user to the team, as a feedback message.
class PopupUserReportUser : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, sendFeedbackRequest)
  FIELD(InputField*, reasonInput)

 public:
  void Setup(const Args& args) override { userId = args.Opened<ReportUserArgs>().userId; }
  Q_INVOKABLE void OnPressedSend() { Run(Send()); }

 private:
  Task Send();

  QString userId;
};
