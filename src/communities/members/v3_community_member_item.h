/*
 * Declares a list row that can stand for a member, a join request or a selectable user, and that
 * reports presses to its listener.
 */
#pragma once

#include "communities/members/members.h"
#include "core/data/user_data.h"
#include "core/events/community_events.h"
#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"

/// The row of a member, of a request to join or of a user to pick.
class V3CommunityMemberItem : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, name)
  FIELD(Label*, nickname)
  FIELD(Label*, titleText)
  FIELD(UrlImage*, avatar)
  FIELD(Toggle*, selectToggle)
  FIELD(QQuickItem*, loadingItem)
  FIELD(QQuickItem*, optionButton)
  FIELD(QQuickItem*, acceptButton)
  FIELD(QQuickItem*, declineButton)

 public:
  void Setup(const Ref<CommunityMemberData>& member);
  void SetupAdmin(const Ref<CommunityMemberData>& member, bool showOptionButton);
  // Shows the accept and decline buttons, and SetupMember hides them again. A row that has been
  // pending needs one of these two to change its state.
  void SetupPending(const Ref<CommunityMemberData>& member);
  void SetupMember(const Ref<CommunityMemberData>& member);
  // For a member in a list with toggles. It fills both records below, whereas the overload for a
  // user fills only `userData`.
  void SetupAsToggle(const Ref<CommunityMemberData>& member, ICustomEventListener* owner, bool isSelf);
  void SetupAsToggle(const Ref<UserProfileData>& user, ICustomEventListener* owner, bool isOn);
  void SetToggle(bool isOn) { selectToggle->SetIsOnWithoutNotify(isOn); }
  void ShowLoading(bool loading);

  /// Sends one of the `MemberRowEvents` with the row's member.
  Q_INVOKABLE void Report(const QString& evName) { SendEvent(evName, CommunityMemberArgs{memberData}); }
  Q_INVOKABLE void OnSelectToggle(bool isOn);

 private:
  void ShowPerson(const QString& fullName, const QString& handle, const QString& picture);
  void ShowAsPending(bool pending);

  // Sent by Report, so a setup that takes a member has to come before any press that calls it.
  Ref<CommunityMemberData> memberData;
  // Sent by OnSelectToggle, and set only by the two SetupAsToggle methods.
  Ref<UserProfileData> userData;
};
