/*
 * Asks for a new member's name and then the birth date, saving each value on its own. Both steps
 * share a base that loads the profile on entry if needed and does the saving. A saved name leads
 * to the birthday step, and a saved birthday stops the state machine. When saving fails, the step
 * stays open so that the member can try again.
 */
#include "accounts/signin/states/profile_step_states.h"

#include "accounts/account_events.h"
#include "accounts/signin/birth_date.h"
#include "core/helpers/constants.h"
#include "core/screens/ui_popup_base.h"
#include "ui/widgets/colorizers.h"

void ProfileStepState::Enter(const Args&) {
  // The step can be entered again while a load is still under way; checking the routine keeps a
  // second load from starting beside it.
  if (!userProfile->Loaded() && !loading.IsRunning()) loading = Run(LoadProfile());
}

Task ProfileStepState::LoadProfile() {
  const auto busy = uiSystem->Busy();
  userProfile->LoadNow(false, false, false);
  if (co_await Next(userProfile->OnLoad)) co_return;
  // Without a profile there is nothing to save into, so a failed load ends the whole flow and not
  // only this step.
  Close();
  uiSystem->ShowWarning(AccountTexts::TRY_AGAIN);
}

// The member pointer chooses which text of the profile to change, so name and birth date share
// this code. The key names the same value for the server and has to fit the field.
Async<bool> ProfileStepState::Save(QString key, QString UserSelfProfileData::*field, QString value, QString failure) {
  // The form can be confirmed before loading has finished, and UserInfo() must not be written to
  // until then.
  if (!userProfile->Loaded()) {
    uiSystem->ShowWarning(AccountTexts::TRY_AGAIN);
    co_return false;
  }
  const auto busy = uiSystem->Busy();
  (*userProfile->UserInfo()).*field = value;
  // The profile in memory holds the plain text; only the value sent is percent-encoded.
  if (co_await userProfile->SaveUserValue(key, PercentEncode(value))) co_return true;
  uiSystem->ShowWarning(failure);
  co_return false;
}

void State2CompleteName::Enter(const Args& args) {
  firstNameInput->Clear();
  lastNameInput->Clear();
  ProfileStepState::Enter(args);
}

void State2CompleteName::OnConfirmClicked() {
  const QString first = firstNameInput->Text();
  const QString last = lastNameInput->Text();
  if (IsBlank(first)) return uiSystem->ShowWarning(AccountTexts::INVALID_FIRST_NAME);
  // The last name may be left blank, but one that is given must be as long as the shortest first
  // name allowed.
  if (first.size() < Constants::MIN_NAME_LENGTH || (!IsBlank(last) && last.size() < Constants::MIN_NAME_LENGTH)) {
    return uiSystem->ShowWarning("Please enter a first name bigger than one character");
  }
  Run(SaveProfile(first + " " + last));
}

Task State2CompleteName::SaveProfile(QString name) {
  if (co_await Save("name", &UserSelfProfileData::name, name, "Cannot save your name, please try again later")) {
    stateMachine->SetState(AuthorizationState::CompleteProfileBirthday);
  }
}

// Takes the label's text and colour before a picked date replaces them, so that Enter() can
// restore both.
void State2CompleteBirthday::OnCreated() {
  prompt = birthDayText->Text();
  promptColor = Tint::Of(birthDayText);
}

void State2CompleteBirthday::Enter(const Args& args) {
  // A date picked on an earlier visit must not be saved on this one, so the value is reset
  // together with the label that shows it.
  birthday = BirthDate::NONE;
  birthDayText->SetText(prompt);
  birthDayText->SetColor(promptColor);
  ProfileStepState::Enter(args);
}

void State2CompleteBirthday::OnBirthdayPickerClicked() {
  auto* picker = dynamic_cast<ICustomEventSender*>(uiSystem->OpenModal(BirthdayPickerArgs{birthday}));
  // The cast gives null when the opened object does not send events, and then no listener is set.
  if (picker) picker->SetOneListener(this);
}

EventTable State2CompleteBirthday::Events() {
  EventTable events;
  events.On<std::optional<DatePickerArgs>>(AccountEvents::EVENT_BIRTHDAY_PICKED_UP,
                                           [this](const std::optional<DatePickerArgs>& picked) {
                                             // An empty optional brings no date, so an earlier
                                             // choice and its label stay as they are.
                                             if (!picked) return;
                                             birthday = BirthDate::ToSaved(picked->ToDate());
                                             birthDayText->SetText(birthday);
                                             birthDayText->SetColor(birthdayTextEnteredColor);
                                           });
  return events;
}

void State2CompleteBirthday::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

Task State2CompleteBirthday::SaveBirthday() {
  const QString failure = "Cannot save your birth date, please try again later";
  // Without a pick, the value saved is BirthDate::NONE from Enter(), which is how the step can be
  // confirmed with no date.
  if (co_await Save("birthdate", &UserSelfProfileData::birthdate, birthday, failure)) Close();
}

QML_TYPE(State2CompleteName)
QML_TYPE(State2CompleteBirthday)

#include "moc_profile_step_states.cpp"
