/*
 * Lets screens about people open one another and hear back. Each opening helper shows a screen
 * through the UI system and, if that yields an event sender, makes this screen its one listener.
 * Rows made from a template are wired the same way, so events climb from a row or an opened screen
 * to its opener.
 */
#pragma once

#include "accounts/account_events.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"

inline constexpr char SOMETHING_WENT_WRONG[] = "Something went wrong, please try again";
inline constexpr char FRIEND_REQUESTS_TITLE[] = "Friends request ({0})";

/// A link in the chain of screens about people: it listens to those that it opens, and reports to its opener.
class FriendsScreen : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
 protected:
  void OpenAndListen(const QString& id, bool onlyOnce) {
    if (auto* screen = uiSystem->ShowPopup<ICustomEventSender>(id, onlyOnce)) screen->SetOneListener(this);
  }
  // Takes part only for records with an `ID`, so a plain popup name resolves to the overload
  // above.
  template <class R>
    requires requires { R::ID; }
  void OpenAndListen(R record, bool onlyOnce) {
    if (auto* screen = uiSystem->Open<ICustomEventSender>(std::move(record), onlyOnce)) screen->SetOneListener(this);
  }
  // Passes its own `Id()` as the opener, by which the profile page knows that another screen lies
  // behind it.
  void OpenProfile(const UserProfileData& user) { OpenAndListen(UserProfileArgs{user.id, Id()}, false); }

  template <class Row>
  Row* AddRow(QQmlComponent* source, QQuickItem* parent) {
    auto* row = Objects::Instantiate<Row>(source, parent);
    row->SetOneListener(this);
    return row;
  }

  Inject<IUserProfile> userProfile;
};
