#pragma once

#include "accounts/signin/states/sign_in_state.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"

/// A step that saves one value of a new member's profile.
class ProfileStepState : public SignInState {
  Q_OBJECT

 public:
  Q_INVOKABLE void Close() { stateMachine->Stop(); }

 protected:
  void Enter(const Args& args) override;
  /// Changes the own profile and saves the value; warns and gives false when that fails.
  Async<bool> Save(QString key, QString UserSelfProfileData::*field, QString value, QString failure);

 private:
  Task LoadProfile();

  Routine loading;
};

/// Asks a new member for first and last name.
class State2CompleteName : public ProfileStepState {
  Q_OBJECT
  FIELD(InputField*, firstNameInput)
  FIELD(InputField*, lastNameInput)

 public:
  Q_INVOKABLE void OnConfirmClicked();

 private:
  void Enter(const Args& args) override;
  Task SaveProfile(QString name);
};

/// Asks a new member for the birth date, which may be left out.
class State2CompleteBirthday : public ProfileStepState, public ICustomEventListener {
  Q_OBJECT
  FIELD(Label*, birthDayText)
  FIELD(QColor, birthdayTextEnteredColor)

 public:
  Q_INVOKABLE void OnBirthdayPickerClicked();
  Q_INVOKABLE void SaveProfile() { Run(SaveBirthday()); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void OnCreated() override;
  void Enter(const Args& args) override;
  Task SaveBirthday();

  QString birthday;
  QString prompt;
  QColor promptColor;
  EventTable events = Events();
};
