#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/input_field.h"

/// What the type editor did with a type.
struct CommunityNewTypeArgs {
  enum class ChangeType { None, New, Edit, Delete };

  Ref<ExperienceTypeData> data;
  ChangeType changeType = ChangeType::None;
};

/// Edits one experience type in place, or makes a new one. Arguments: [listener, type?].
class V3CommunityNewType : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(QQuickItem*, deleteButton)
  FIELD(InputField*, nameInputField)
  FIELD(InputField*, descriptionInputField)
  FIELD(QQmlComponent*, iconToggleTemplate)
  FIELD(QQuickItem*, iconContent)

 public:
  static constexpr char CREATE_NEW_TYPE[] = "CREATE_NEW_TYPE";
  static constexpr char DELETE_TYPE[] = "DELETE_TYPE";

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressSave();
  Q_INVOKABLE void OnPressDelete();

 private:
  using enum CommunityNewTypeArgs::ChangeType;

  void MakeIconToggles();
  void Finish(const QString& evName, CommunityNewTypeArgs::ChangeType change);

  Ref<ExperienceTypeData> experienceTypeData;
  CommunityNewTypeArgs::ChangeType changeType = New;
  QString icon;
};
