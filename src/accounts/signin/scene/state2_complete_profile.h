/*
 * Declares the form on which a new member enters name, phone number, gender, picture and birth
 * date, with coroutines for loading, creating and saving the profile. The form is also an event
 * listener: OnEvent() receives what other objects send, and the handlers come from the table that
 * Events() builds.
 */
#pragma once

#include "accounts/settings/gender_selector.h"
#include "accounts/signin/birth_date.h"
#include "accounts/signin/phone/phone_number_form.h"
#include "accounts/signin/states/sign_in_state.h"
#include "core/events/event_table.h"
#include "ui/images/url_image.h"

/// The whole profile of a new member on one form, with phone verification and contacts.
class State2CompleteProfile : public SignInState, public ICustomEventListener {
  Q_OBJECT
  FIELD(InputField*, fullnameInput)
  FIELD(PhoneNumberForm*, phoneNumber)
  FIELD(GenderSelector*, genderSelector)
  FIELD(UrlImage*, avatarImage)
  FIELD(Label*, birthDateText)
  FIELD(QColor, enteredColor)

 public:
  Q_INVOKABLE void OnPressedSelectAvatar();
  Q_INVOKABLE void OnPressBirthdayPicker();
  Q_INVOKABLE void OnSaveClick();
  Q_INVOKABLE void OnCloseClick() { stateMachine->Stop(); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void Enter(const Args& args) override;
  Task SaveProfile();
  Task CreateProfile();
  Async<bool> LoadProfile(bool withPicture);
  Async<bool> SaveBatch();

  UserSignUpData userSignUpData;
  AuthSocialNetwork signUpType = AuthSocialNetwork::Email;
  QString birthday = BirthDate::NONE;
  // Members are initialised in the order of declaration, so Events() runs while the form is still
  // being constructed, after the fields above have their values.
  EventTable events = Events();
};
