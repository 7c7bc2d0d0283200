/*
 * Edits a member's profile and sends just the values that differ from the loaded one. Setup fills
 * the form; a picked birthday and a cropped photo then wait in members until ApplyProfileChanges.
 * The phone, e-mail and password screens get this object as their listener, and their events come
 * back through OnEvent, which refreshes the account lines. A refused username sets hasError, and
 * the delayed close reads it to decide whether the editor stays open.
 */
#include "accounts/settings/user_profile_editor.h"

#include "accounts/account_events.h"
#include "accounts/signin/birth_date.h"
#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"
#include "platform/image_tools.h"
#include "ui/media/capture_or_library_selector_popup.h"

namespace {

constexpr double CLOSE_DELAY = 0.4;

// Stands outside the class and owns its picture, so the upload can go on after the editor has
// closed.
Task UploadPicture(QImage picture) {
  const auto indicator = Inject<IUISystem>()->Uploading();
  co_await Inject<IUserProfile>()->SetProfilePicture(picture);
}

}  // namespace

// Needs a loaded profile, as the user is dereferenced without a check.
void UserProfileEditor::Setup(const Args&) {
  const auto user = userProfile->UserInfo();
  userAvatar->SetTexture(userProfile->GetProfilePicture());
  fieldName->SetText(user->name);
  fieldUserName->SetText(user->handle);
  genderSelector->Select(user->gender);
  birthday = BirthDate::Parse(user->birthdate);
  ShowBirthday();
  ShowAccountLines();
  Validate();
}

void UserProfileEditor::ShowAccountLines() {
  const auto user = userProfile->UserInfo();
  // A number that isn't verified is shown as not set, just like a blank one.
  phoneText->SetText(user->mobileIsVerified && !IsBlank(user->mobileNumberRaw) ? user->mobileNumberRaw : "not set");
  emailText->SetText(user->email);
  // A fixed mask, which says nothing of the real length.
  passwordText->SetText("**********");
}

void UserProfileEditor::ShowBirthday() {
  const bool isSet = BirthDate::IsSet(birthday);
  birthDateText->SetText(isSet ? BirthDate::ToShown(birthday) : "Birthdate (optional)");
  birthDateText->SetColor(isSet ? selectedColor : unSelectedColor);
}

void UserProfileEditor::Validate() {
  // The pattern covers the whole name: anna.k9 passes, while ann is too short and anna_k has a
  // character outside the set.
  const bool validUserName = UserName().contains(QRegularExpression("^[a-z0-9.]{4,10}$"));
  fieldUserName->SetError(validUserName ? "" : "Use 4 to 10 letters, digits or periods.");
  saveButton->SetInteractable(validUserName && fieldName->Text().size() > Constants::MIN_NAME_LENGTH);
}

EventTable UserProfileEditor::Events() {
  EventTable events;
  events
      .On<std::optional<DatePickerArgs>>(AccountEvents::EVENT_BIRTHDAY_PICKED_UP,
                                         [this](const std::optional<DatePickerArgs>& picked) {
                                           // No date means that the picker was closed without a
                                           // choice, so the birthday stays.
                                           if (!picked) return ShowAccountLines();
                                           // Compared before the old date is overwritten. The |=
                                           // keeps an earlier change: picking a new date and then
                                           // the same one again compares equal the second time,
                                           // yet it still has to be saved.
                                           birthdayChanged |= picked->ToDate() != birthday;
                                           birthday = picked->ToDate();
                                           ShowBirthday();
                                         })
      .On(AccountEvents::ON_CHANGE_EMAIL, [this] {
        ShowAccountLines();
        // The address saved is the one the profile holds by now, as the event's handler takes
        // none.
        userProfile->SaveUserValue("email", PercentEncode(userProfile->UserInfo()->email));
      });
  return events;
}

void UserProfileEditor::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  // The phone, e-mail and password screens tell of a change, or of none, each in events of its own.
  if (!events.Handle(sender, evName, args)) ShowAccountLines();
}

void UserProfileEditor::OnPressBirthdayPicker() {
  auto* picker = uiSystem->Open<ICustomEventSender>(BirthdayPickerArgs{BirthDate::ToSaved(birthday)});
  if (picker) picker->SetOneListener(this);
}

// Changes just the preview: the cropped photo is kept until ApplyProfileChanges uploads it, and a
// null photo leaves the avatar alone.
Task UserProfileEditor::ChangeAvatar() {
  const QImage photo = co_await ChoosePhoto();
  if (photo.isNull()) co_return;
  userTemporaryAvatar = ImageTools::CropToSquare(photo);
  userAvatar->SetTexture(userTemporaryAvatar);
}

void UserProfileEditor::OnPressedChangePhone() { uiSystem->Open(EnterPhoneNumberArgs{this}); }

void UserProfileEditor::OnPressedChangeEmail() { uiSystem->Open(ChangeMailArgs{this}); }

void UserProfileEditor::OnPressedChangePassword() { uiSystem->Open(ChangePasswordArgs{this}); }

void UserProfileEditor::ApplyProfileChanges() {
  hasError = false;
  const auto user = userProfile->UserInfo();
  SaveIfChanged("gender", user->gender, genderSelector->Name());
  SaveIfChanged("name", user->name, fieldName->Text());
  SaveUserName();
  // SaveIfChanged compares texts, so without the flag a stored date in another format would count
  // as a change.
  if (birthdayChanged) SaveIfChanged("birthdate", user->birthdate, BirthDate::ToSaved(birthday));
  // Detached, so closing doesn't wait for the upload.
  if (!userTemporaryAvatar.isNull()) Detach(UploadPicture(userTemporaryAvatar));
  userProfile->LoadNow(false, false, false);
  // The saves aren't awaited; this delay gives a refused username 0.4 seconds to set hasError and
  // hold the editor open.
  After(CLOSE_DELAY, [this] {
    if (!hasError) Close();
  });
}

// Writes the new value into the profile's own field through the reference and compares the old one
// with it. With Ann stored and Anna given, the field becomes Anna and a save is sent; with equal
// texts nothing is sent and the result is empty.
std::optional<Promise<>> UserProfileEditor::SaveIfChanged(const QString& key, QString& stored, const QString& value) {
  if (std::exchange(stored, value) == value) return std::nullopt;
  return userProfile->SaveUserValue(key, PercentEncode(value));
}

void UserProfileEditor::SaveUserName() {
  const auto save = SaveIfChanged("handle", userProfile->UserInfo()->handle, UserName());
  if (!save) return;
  // The answer may come after the editor has closed, so the editor is held weakly and the message
  // goes through the UI system instead.
  save->Always([editor = Weak(this)](const Result<Done>& saved) {
    // Only a failure whose text contains 400 is treated as a taken name.
    if (saved || !saved.Error().contains("400")) return;
    if (editor) editor->hasError = true;
    Inject<IUISystem>()->ShowMessage("This username is already taken.");
  });
}

QML_TYPE(UserProfileEditor)

#include "moc_user_profile_editor.cpp"
