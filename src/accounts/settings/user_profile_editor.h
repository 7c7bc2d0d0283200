#pragma once

#include "accounts/settings/gender_selector.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// Edits the own profile, and on save sends only what has changed.
class UserProfileEditor : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(UrlImage*, userAvatar)
  FIELD(InputField*, fieldName)
  FIELD(InputField*, fieldUserName)
  FIELD(GenderSelector*, genderSelector)
  FIELD(Label*, birthDateText)
  FIELD(Label*, phoneText)
  FIELD(Label*, emailText)
  FIELD(Label*, passwordText)
  FIELD(Button*, saveButton)
  /// Of the birth date, and of its absence.
  FIELD(QColor, selectedColor)
  FIELD(QColor, unSelectedColor)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void Validate();
  Q_INVOKABLE void OnUserNameEdited() { fieldUserName->SetText(UserName()); }
  Q_INVOKABLE void OnPressBirthdayPicker();
  Q_INVOKABLE void OnPressedChangeAvatar() { Restart(photoChoice, ChangeAvatar()); }
  Q_INVOKABLE void OnPressedChangePhone();
  Q_INVOKABLE void OnPressedChangeEmail();
  Q_INVOKABLE void OnPressedChangePassword();
  Q_INVOKABLE void ApplyProfileChanges();

 private:
  EventTable Events();
  void ShowAccountLines();
  void ShowBirthday();
  Task ChangeAvatar();
  /// Changes the own profile and saves the value; nothing when that is as it was.
  std::optional<Promise<>> SaveIfChanged(const QString& key, QString& stored, const QString& value);
  void SaveUserName();
  QString UserName() const { return fieldUserName->Text().toLower(); }

  Inject<IUserProfile> userProfile;
  QImage userTemporaryAvatar;
  QDate birthday;
  Routine photoChoice;
  bool birthdayChanged = false;
  /// The user name was refused, which keeps the editor open.
  bool hasError = false;
  EventTable events = Events();
};
