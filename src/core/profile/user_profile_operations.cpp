#include "core/helpers/graphics_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/user_profile.h"
#include "core/rest/mime_types.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/communities_screens.h"
#include "core/state_machine/state_machine.h"
#include "platform/address_book.h"
#include "platform/reports.h"

namespace {

constexpr auto INVITATION_FAILED = "Cannot proceed invitation request";

void Report(const RequestResult<>& reply, const Promise<>& done) {
  reply ? done.Resolve() : done.Reject(reply.Error().ToString());
}

/// The server wants contacts without escapes: quotes and backslashes go, and of a control character its letter stays.
QString WithoutEscapes(const QString& value) {
  QString escaped = Json::Write(JsonValue(value.isNull() ? "" : value));
  return escaped.mid(1, escaped.size() - 2).remove("\\\"").remove('\\');
}

ContactData ToContactData(const DeviceContact& contact) {
  ContactData data{WithoutEscapes(contact.name)};
  for (const QString& number : contact.phoneNumbers) data.PhoneNumbers.push_back(WithoutEscapes(number));
  for (const QString& email : contact.emails) data.Emails.push_back(WithoutEscapes(email));
  return data;
}

}  // namespace

Promise<> UserProfile::SaveUserValue(const QString& field, const QString& value) {
  const Promise<> done;
  ++saveRequestsCounter;
  Post(saveUserValue).With("property", field).With("value", value).Send().Then(this, [this, done](const auto& reply) {
    Report(reply, done);
    --saveRequestsCounter;
  });
  return done;
}

Promise<> UserProfile::SendUserLocation(double latitude, double longitude) {
  const Promise<> done;
  const auto request = Post(sendUserLocation).With("lat", float(latitude)).With("long", float(longitude)).Send();
  request.Then(this, [this, done](const auto& reply) {
    locationHasSent |= static_cast<bool>(reply);
    Report(reply, done);
  });
  return done;
}

Promise<> UserProfile::SetProfilePicture(const QImage& texture) {
  const Promise<> done;
  Run(UploadPicture(texture, done));
  return done;
}

Task UserProfile::UploadPicture(QImage texture, Promise<> done) {
  if (texture.isNull()) co_return done.Resolve();
  profilePictureLoaded = false;
  const QByteArray png = co_await GraphicsHelper::ClampToMaxSizePNGRoutine(texture);
  const auto reply = co_await Post(sendAvatar).Raw(png, Constants::MIME_TYPE_IMAGE_JPEG).Send();
  if (reply) {
    LoadNow(true, false, false);
  } else {
    profilePictureLoaded = true;
  }
  Report(reply, done);
}

Promise<> UserProfile::GetAndUploadContacts() {
  const Promise<> done;
  Run(UploadContacts(done));
  return done;
}

Task UserProfile::UploadContacts(Promise<> done) {
  const auto contacts = co_await Inject<IAddressBook>()->ReadContacts();
  if (!contacts) {
    Log::Error(contacts.Error());
    Inject<ICrashReporter>()->Report(contacts.Error());
    co_return done.Reject(contacts.Error());
  }
  List<Ref<ContactData>> body;
  for (const DeviceContact& contact : *contacts) body.push_back(MakeRef(ToContactData(contact)));
  Report(co_await Post(uploadContactsRequest).Body(Json::Write(body, JsonWriter::General)).Send(), done);
}

void UserProfile::BlockUser(const QString& id) {
  if (!userInfo || UserIsBlocked(id)) return;
  userInfo->blockedUserIds.push_back(id);
  SaveDeviceCopy();
}

void UserProfile::UnblockUser(const QString& id) {
  if (userInfo && userInfo->blockedUserIds.Remove(id)) SaveDeviceCopy();
}

void UserProfile::InviteToChat(const QString& conversationID, const QString& linkJoinPassword) {
  Run(JoinChat(conversationID, linkJoinPassword));
}

void UserProfile::InviteToCommunity(const QString&, const QString& linkJoinPassword) {
  Run(JoinCommunity(linkJoinPassword));
}

Async<bool> UserProfile::WaitForMember(QString invitation) {
  if (!userAuthSystem->IsAnonymous()) co_return true;
  if (Inject<IStateMachine>()->State() != IStateMachine::NO_STATE) co_return false;
  RequireMember();
  if (waitingInvitations.contains(invitation)) co_return false;
  waitingInvitations.insert(invitation);
  do {
    co_await Next(userAuthSystem->OnCredentialsReceived);
  } while (userAuthSystem->IsAnonymous() || userAuthSystem->State() != AuthState::CredentialsSucceeded);
  waitingInvitations.remove(invitation);
  co_return true;
}

Task UserProfile::JoinChat(QString conversationID, QString linkJoinPassword) {
  if (!co_await WaitForMember(conversationID + linkJoinPassword)) co_return;
  const auto busy = uiSystem->Busy();
  const auto chat = co_await Post(requestJoinToChat)
                        .With("wallId", EMPTY_GUID)
                        .With("conversationId", conversationID)
                        .Header("secureString", linkJoinPassword)
                        .As<ConversationData>();
  if (chat) {
    uiSystem->Open(ConversationsWallArgs{.chat = *chat}, true);
  } else if (chat.Error().StatusCode == 400) {
    uiSystem->ShowMessage("Cannot proceed invitation request. Chat is full.");
  } else if (chat.Error().StatusCode == 404) {
    uiSystem->ShowMessage(INVITATION_FAILED);
  }
}

Task UserProfile::JoinCommunity(QString handle) {
  if (!co_await WaitForMember(handle)) co_return;
  const auto busy = uiSystem->Busy();
  const auto community = co_await Post(requestJoinToCommunity).With("handle", handle).As<CommunityData>();
  if (community) {
    uiSystem->Open(CommunityAcceptJoinArgs{.community = *community}, true);
  } else {
    uiSystem->ShowMessage(community.Error().StatusCode == 500 ? "Server returned error" : INVITATION_FAILED);
  }
}
