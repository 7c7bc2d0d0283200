/*
 * Collects a title, a text, photos and members, then creates a chat and posts its first message.
 * Friend chips and the friend picker both feed conversationUsers, which becomes the member list of
 * the new chat. OnPressedContinue checks the input, CreateChat makes the chat once and keeps it,
 * and SendFirstMessage uploads the photos before it posts. A failure on the way leaves the form
 * open, so the user can press again and resume with the chat already made.
 */
#include "chats/older/conversations_new_popup.h"

#include "chats/messages/chat_requests.h"
#include "chats/messages/chat_tags.h"
#include "core/events/friends_selected_args.h"
#include "core/helpers/constants.h"
#include "core/map/i_pins_manager.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/chats_screens.h"
#include "ui/rows/user_data_toggle.h"

void ConversationsNewPopup::Setup(const Args& args) {
  const auto [wall, position] = args.Opened<ConversationsNewArgs>();
  pinPosition = position;
  buildingName->SetText(wall ? wall->address : "");
  carousel->SetOneListener(this);
  carousel->SetActive(false);
  ShowChips(Inject<IUserProfile>()->Friends(), false);
}

// Gives each listed friend a chip, reusing the one made earlier for the same id. Chips of friends
// outside the list are left as they are.
void ConversationsNewPopup::ShowChips(const UserList& friends, bool isOn) {
  for (int i = 0; i < friends.Count(); ++i) {
    // The picker loads the friends anew, so a friend is known by id.
    auto* chip = userFriendsToggles.Find([&](auto* made) { return made->GetUserData()->id == friends[i]->id; });
    if (!chip) chip = userFriendsToggles.emplace_back(Objects::Instantiate<UserDataToggle>(chipTemplate, chipsContent));
    chip->Set(friends[i], std::bind_front(&ConversationsNewPopup::SetMember, this), isOn);
    // Chips past the limit are made but hidden: with a limit of 6, the friends at indexes 0 to 5
    // show and the one at index 6 does not.
    chip->SetActive(i < showFriendToggleLimit);
  }
}

void ConversationsNewPopup::SetMember(bool isMember, const Ref<UserProfileData>& user) {
  // Removing before adding keeps an id from being listed twice when a chip reports the same state
  // again.
  conversationUsers.Remove(user->id);
  if (isMember) conversationUsers.push_back(user->id);
}

void ConversationsNewPopup::OnPressedFriends() {
  uiSystem->Open(ConversationsInviteArgs{.listener = this, .tickedIds = conversationUsers});
}

EventTable ConversationsNewPopup::Events() {
  EventTable events;
  events
      .On<FriendsSelectedArgs>(FriendsSelectedArgs::EVENT_ON_FINISH_INVITES,
                               [this](const FriendsSelectedArgs& picked) {
                                 // All chips go off before the picked ones go on, since ShowChips
                                 // does not touch friends who were left out. The list is replaced
                                 // after this, so whatever the toggles report here does not last.
                                 for (UserDataToggle* chip : userFriendsToggles) chip->UserToggle()->SetIsOn(false);
                                 conversationUsers = ChatMembers::Ids(picked.friends);
                                 ShowChips(picked.friends, true);
                               })
      .On(AttachmentEvents::DELETE_ME, [this](QObject* sender) {
        carousel->Remove(qobject_cast<PostGraphicItemBase*>(sender));
        // An emptied carousel is hidden again; AddPhoto shows it with the next photo.
        carousel->SetActive(!carousel->Views().empty());
      });
  return events;
}

void ConversationsNewPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void ConversationsNewPopup::OnPressedCapturePhoto() {
  // An earlier press may have left a subscription that has not fired yet. Dropping it keeps one
  // photo from being added twice.
  deviceMedia->OnCapturePhoto.Unsubscribe(this);
  deviceMedia->OnCapturePhoto.Once(this, &ConversationsNewPopup::AddPhoto);
  deviceMedia->CapturePhoto();
}

void ConversationsNewPopup::OnPressedLibraryPhoto() {
  deviceMedia->OnGetLibraryPhoto.Unsubscribe(this);
  deviceMedia->OnGetLibraryPhoto.Once(
      this, [this](bool success, const List<QImage>& photos, const List<ImageProperties>& properties) {
        // The lists are indexed on success alone, so a failure may come with empty ones.
        success ? AddPhoto(true, photos[0], properties[0]) : AddPhoto(false, {}, {});
      });
  deviceMedia->GetLibraryPhoto(false);
}

void ConversationsNewPopup::AddPhoto(bool success, const QImage& photo, const ImageProperties& properties) {
  if (!success) return uiSystem->ShowMessage("Cannot get photo.");
  carousel->SetActive(true);
  carousel->Add(MediaType::Photo, {photo, properties});
}

void ConversationsNewPopup::OnPressedContinue() {
  if (titleInput->Text().isEmpty()) return uiSystem->ShowWarning("Title cannot be empty");
  // Photos do not replace the text: an empty body stops here even with a filled carousel.
  if (bodyInput->Text().isEmpty()) return uiSystem->ShowMessage("Your post is empty");
  Run(CreateChat());
}

Task ConversationsNewPopup::CreateChat() {
  // A second try after a failed first message must not make a second chat.
  if (!conversationData) {
    // The busy object lives just for this block, so it is gone before the first message starts,
    // which has an indicator of its own.
    const auto busy = uiSystem->Busy();
    const ConversationBodyData body{titleInput->Text(), GeoPointData::From(pinPosition), conversationUsers};
    conversationData = (co_await Post(addNewConvoRequest).Body(body).As<ConversationData>()).ValueOr();
  }
  if (!conversationData) co_return uiSystem->ShowWarning(Constants::ERROR_EXCEPTION_OCCURED);
  // Without a network the chat stays in conversationData, and the next press goes straight to the
  // message.
  if (RequireNetwork()) sending.Start(SendFirstMessage());
}

Task ConversationsNewPopup::SendFirstMessage() {
  const auto ids = co_await WaitForUploads(carousel->Views());
  if (!ids) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
  // Typed text passes through FromTypedText so that a tag in it is not taken for a chat event.
  const NewPostBodyData body{.text = ChatTags::FromTypedText(bodyInput->Text()), .attchmentIds = *ids};
  // On null the form stays open with its input; SendUploaded has already shown a server error.
  if (!co_await SendUploaded(&sending, ChatMessage(addNewConvoPostRequest, conversationData->id, body))) co_return;
  Close();
  uiSystem->CloseAllOpenedPopupsExceptHome(true, false);
  uiSystem->ShowPopup(Constants::POPUP_NAME_HOMEPANEL);
  Inject<IPinsManager>()->RefreshWallPins(true);
}

QML_TYPE(ConversationsNewPopup)
#include "moc_conversations_new_popup.cpp"
