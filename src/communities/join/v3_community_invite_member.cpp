/*
 * Fetches an invitation, turns its handle into a deep link and puts that in the input field, from
 * which copying and sharing read. Renewal runs the same ShowLink with a different request.
 */
#include "communities/join/v3_community_invite_member.h"

#include "core/notifications/notification_content.h"
#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"
#include "platform/device.h"
#include "ui/media/i_device_media.h"

void V3CommunityInviteMember::Setup(const Args& args) {
  TakeOpened<CommunityInviteMemberArgs>(args);
  Run(ShowLink(Get(getLinkRequest)));
}

void V3CommunityInviteMember::OnPressCopyLink() {
  Inject<IDevice>()->SetClipboardText(linkInputField->Text());
  uiSystem->ShowMessage("Copied invitation link");
}

void V3CommunityInviteMember::OnPressShare() { Inject<IDeviceMedia>()->ShareText(linkInputField->Text()); }

Task V3CommunityInviteMember::ShowLink(RequestBuilder request) {
  const auto invitation = co_await Blocking(Here(request).As<CommunityInvitationData>());
  // On failure the field keeps the link it had.
  if (!invitation) co_return uiSystem->ShowMessage(SERVER_ERROR);
  // The link carries the invitation's handle, the kind of action and the community's id.
  linkInputField->SetText(Inject<IDeepLinksSystem>()->GenerateLongLinkFor(
      invitation->handle, EnumName(NotificationActionType::InviteToCommunity), {communityData->communityId}));
  // Puts the caret at the start, so a link longer than the field shows its beginning.
  linkInputField->SetCaretPosition(0);
}

Task V3CommunityInviteMember::Renew() {
  const auto confirmed = co_await Notices::Confirm(
      GenericPopupType::RENEW_CHAT_LINK, "Renew Link",
      "Are you sure you want to renew the invitation link to this chat? The older link will no longer work.");
  if (confirmed) co_await ShowLink(Post(postNewLinkRequest));
}

QML_TYPE(V3CommunityInviteMember)

#include "moc_v3_community_invite_member.cpp"
