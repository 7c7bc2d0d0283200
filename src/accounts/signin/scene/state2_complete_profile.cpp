/*
 * Collects the name, birth date, gender, picture and optional phone number of a new user and saves
 * them to the profile. Once the input has been validated, an email sign-up with a number first
 * goes through the phone and contacts screens, whose events come back through the table. Both ways
 * end in CreateProfile, which loads the profile, saves the values, loads it again and stops the
 * state machine. The input stays in the sign-up data meanwhile, so that it can be written again on
 * a retry.
 */
#include "accounts/signin/scene/state2_complete_profile.h"

#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"
#include "ui/media/i_device_media.h"

namespace {
// The most times the whole batch of values is sent, one try directly after the other.
constexpr int SAVE_ATTEMPTS = 10;
}

void State2CompleteProfile::Enter(const Args& args) {
  if (args.Count() > 0) signUpType = args.Opened<CompleteProfileArgs>().signUpType;
}

void State2CompleteProfile::OnPressedSelectAvatar() {
  const Inject<IDeviceMedia> deviceMedia;
  deviceMedia->OnGetLibraryPhoto.Once(this, [this](bool success, const List<QImage>& photos, const auto&) {
    if (!success || photos.empty()) return uiSystem->ShowWarning("Unable to select Profile Picture");
    // Kept here as well as in the profile, because SaveBatch sets the picture again after the
    // profile has been loaded.
    userSignUpData.avatarIconTexture = photos.front();
    userProfile->SetProfilePicture(photos.front());
    avatarImage->SetTexture(photos.front());
  });
  deviceMedia->GetLibraryPhoto(false);
}

void State2CompleteProfile::OnPressBirthdayPicker() {
  auto* picker = uiSystem->Open<ICustomEventSender>(BirthdayPickerArgs{birthday});
  if (picker) picker->SetOneListener(this);
}

EventTable State2CompleteProfile::Events() {
  EventTable events;
  events
      .On(PhoneEvents::PHONE_NUMBER_VERIFIED_EVENT,
          [this] {
            // Contacts uploaded or skipped both lead on to CreateProfile.
            uiSystem->Open(RequestContactsArgs{this, "SKIP FOR NOW"}, true);
          })
      .On<std::optional<DatePickerArgs>>(AccountEvents::EVENT_BIRTHDAY_PICKED_UP,
                                         [this](const std::optional<DatePickerArgs>& picked) {
                                           // An answer without a date leaves the earlier one in
                                           // place.
                                           if (!picked) return;
                                           birthday = BirthDate::ToSaved(picked->ToDate());
                                           birthDateText->SetText(birthday);
                                           birthDateText->SetColor(enteredColor);
                                         });
  // Each ends the phone and contacts steps.
  for (const char* last : {PhoneEvents::SKIP_ADDING_PHONE_EVENT, FriendEvents::EVENT_CONTACTS_UPLOADED,
                           FriendEvents::EVENT_SKIP_CONTACT_REQUEST}) {
    events.On(last, [this] { Run(CreateProfile()); });
  }
  return events;
}

void State2CompleteProfile::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void State2CompleteProfile::OnSaveClick() {
  const QString name = fullnameInput->Text();
  if (IsBlank(name)) return uiSystem->ShowWarning(AccountTexts::INVALID_FIRST_NAME);
  if (name.size() <= Constants::MIN_NAME_LENGTH) return uiSystem->ShowWarning("Too small name");
  // The number is optional: an empty one passes, but one that is entered must be valid.
  if (!phoneNumber->IsEmpty() && !phoneNumber->Validate()) return uiSystem->ShowWarning(AccountTexts::INVALID_PHONE);
  Run(SaveProfile());
}

Task State2CompleteProfile::SaveProfile() {
  userSignUpData.name = fullnameInput->Text();
  // Brings the text to ISO form; one that can't be read is saved as "0001-01-01", which stands for
  // none.
  userSignUpData.birthdate = BirthDate::ToSaved(BirthDate::Parse(birthday));
  userSignUpData.gender = genderSelector->Name();
  if (!co_await Ask(&IUserAuthSystem::ValidateUserProfile, userSignUpData)) {
    uiSystem->ShowWarning("some error in user profile");
  } else if (signUpType == AuthSocialNetwork::Email && !phoneNumber->IsEmpty()) {
    // The flow goes on in the event table: a verified number leads to the contacts, a skipped one
    // straight to CreateProfile.
    phoneNumber->Verify(this, true);
  } else {
    co_await CreateProfile();
  }
}

Task State2CompleteProfile::CreateProfile() {
  const auto busy = uiSystem->Busy();
  bool saved = false;
  // Loaded first, because SaveBatch writes into the loaded user. If this fails, nothing is sent.
  if (co_await LoadProfile(false)) {
    for (int attempt = 0; attempt < SAVE_ATTEMPTS && !saved; ++attempt) saved = co_await SaveBatch();
  }
  // The flow ends only if the second load succeeds too; otherwise the screen stays with a warning
  // and can be saved again.
  if (saved && co_await LoadProfile(true)) co_return stateMachine->Stop();
  uiSystem->ShowWarning(AccountTexts::TRY_AGAIN);
}

Async<bool> State2CompleteProfile::LoadProfile(bool withPicture) {
  // The wait begins after this call, so it relies on OnLoad being raised later and not from within
  // LoadNow.
  userProfile->LoadNow(withPicture, false, false);
  co_return co_await Next(userProfile->OnLoad);
}

Async<bool> State2CompleteProfile::SaveBatch() {
  userProfile->SetProfilePicture(userSignUpData.avatarIconTexture);
  const auto user = userProfile->UserInfo();
  user->name = userSignUpData.name;
  user->birthdate = userSignUpData.birthdate;
  user->gender = userSignUpData.gender;
  // All three requests start before the first is awaited. Only the request gets the
  // percent-encoded name; the profile keeps the plain one.
  const List<Promise<>> saves{userProfile->SaveUserValue("name", PercentEncode(user->name)),
                              userProfile->SaveUserValue("birthdate", user->birthdate),
                              userProfile->SaveUserValue("gender", user->gender)};
  bool allSaved = true;
  // The await stands to the left of the &&, so the remaining saves are awaited even after a
  // failure. The other way round they would be skipped, and the next attempt could start while
  // they still run.
  for (const Promise<>& save : saves) allSaved = co_await save && allSaved;
  co_return allSaved;
}

QML_TYPE(State2CompleteProfile)

#include "moc_state2_complete_profile.cpp"
