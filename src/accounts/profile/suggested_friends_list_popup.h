#pragma once

#include <QSet>

#include "accounts/profile/friends_screen.h"
#include "engine/widgets/button.h"

class SuggestedFriendItem;

/// The contacts who have an account, as a panel of its own or as a step of signing up.
class SuggestedFriendsListPopup : public FriendsScreen {
  Q_OBJECT
  FIELD(PathItemAsset*, getConnectedFriends)
  FIELD(PathItemAsset*, sendAddFriendRequest)
  FIELD(PathItemAsset*, getCancelFriendRequest)
  FIELD(QQmlComponent*, rowTemplate)
  FIELD(QQuickItem*, friendsListRoot)
  FIELD(QQuickItem*, noSesultsMsg)
  FIELD(QQuickItem*, onTirvoText)
  FIELD(QQuickItem*, findFriendsOnTirvoBtn)
  /// On in the sign-up flow, which must hear when the user leaves.
  OPTIONAL_FIELD(bool, backSkips, false)

 public:
  void Setup(const Args& args) override;
  void OnBack() override { backSkips ? OnPressedSkipForNow() : Close(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void OnPressedFindFriends();
  Q_INVOKABLE void OnPressedSkipForNow();
  /// Asks for the contacts again; their upload reloads the matches.
  Q_INVOKABLE void OnPressedShareContacts();

 private:
  EventTable Events();
  Task LoadConnectedFriends();
  void OnFriendsLoaded(const Users& matches);
  Task AddFriend(SuggestedFriendItem* row);
  Task UndoAddFriend(SuggestedFriendItem* row);

  QSet<QString> shownIds;
  EventTable events = Events();
};

/// Asks for the contacts, uploads them and shows who matches.
class RequestContactsPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, getConnectedFriends)
  FIELD(Button*, skipButton)

 public:
  void Setup(const Args& args) override;
  void OnBack() override { SkipContactsRequest(); }
  Q_INVOKABLE void RequestContacts() { Restart(asking, ProceedWithContacts()); }
  Q_INVOKABLE void SkipContactsRequest();

 private:
  Task ProceedWithContacts();

  Routine asking;
};
