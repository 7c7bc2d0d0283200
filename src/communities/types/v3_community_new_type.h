/*
 * Declares a form for a single experience type, held by reference and shared with whoever opened
 * it. `Setup` must run before the buttons' methods, which rely on that reference.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "core/events/community_events.h"
#include "engine/widgets/input_field.h"

/// Edits one experience type in place, or makes a new one, and tells its listener.
class V3CommunityNewType : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(QQuickItem*, deleteButton)
  FIELD(InputField*, nameInputField)
  FIELD(InputField*, descriptionInputField)
  FIELD(QQmlComponent*, iconToggleTemplate)
  FIELD(QQuickItem*, iconContent)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressSave();
  Q_INVOKABLE void OnPressDelete();

 private:
  using enum CommunityNewTypeArgs::ChangeType;

  void MakeIconToggles();
  void Finish(const QString& evName, CommunityNewTypeArgs::ChangeType change);

  Ref<ExperienceTypeData> experienceTypeData;
  CommunityNewTypeArgs::ChangeType changeType = New;
  // The icon picked so far; it reaches the type on saving.
  QString icon;
};
