/*
 * Shows a chat's place on a cleared map with a card to share. Setup hides the pins and the other
 * popups, and Close brings both back, so the two must stay matched. Sharing waits for the profile
 * picture, which is part of the card.
 */
#include "chats/settings/chat_location_share_popup.h"

#include "chats/settings/chat_invitation.h"
#include "core/map/i_pins_manager.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/chats_screens.h"
#include "engine/text/format.h"

/// Takes the sender, the chat's place and the link.
constexpr char TEXT_CHAT_INVITE_FORMAT[] =
    "{0} has invited you to a private chat pin at {1} created on Tirvo's map of the world, join the conversation: {2}";

void ChatLocationSharePopup::Setup(const Args& args) {
  userData = Inject<IUserProfile>()->UserInfo();
  const auto opened = args.Opened<ChatLocationShareArgs>();
  conversationData = opened.chat;
  profileNameText->SetText("@" + userData->handle);
  inviteText->SetText(conversationData->title);
  addressText->SetText(conversationData->locationName);

  Inject<IPinsManager>()->ShowPins(false);
  uiSystem->HideAllOpenedPopups();
  Inject<IWrldMapController>()->SetPosition(opened.place, true);

  // The button is locked and the handler subscribed before the load starts, so a picture that is
  // ready at once still unlocks it.
  shareButton->SetInteractable(false);
  profileImage->onLoaded.Subscribe(this, [this] { shareButton->SetInteractable(true); });
  profileImage->Load(userData->profilePicture);
}

void ChatLocationSharePopup::OnPressShare() {
  // The text is put together at each press, from the sender's name, the chat's place name and a
  // newly built link.
  card->Share(Format(TEXT_CHAT_INVITE_FORMAT, userData->name, conversationData->locationName,
                     ChatInvitationLink(*conversationData)));
}

void ChatLocationSharePopup::Close() {
  // A second call while closing would show the pins and resume the popups again.
  if (IsClosing()) return;
  UIPopupBase::Close();
  Inject<IPinsManager>()->ShowPins(true);
  uiSystem->ResumeAllOpenedPopups();
}

QML_TYPE(ChatLocationSharePopup)
#include "moc_chat_location_share_popup.cpp"
