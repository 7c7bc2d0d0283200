#pragma once

#include "communities/types/v3_community_new_type.h"
#include "core/events/event_table.h"
#include "engine/widgets/button.h"
#include "ui/list/row_pool.h"

/// The experience types of a community in the making or under revision, with ready-made ones to add. It works on
/// copies, so nothing outside changes until its screen saves.
class ExperienceTypePicker : public Component, public ICustomEventListener {
  Q_OBJECT
  FIELD(QQuickItem*, addExperienceButton)
  FIELD(QQuickItem*, experienceContent)
  FIELD(QQuickItem*, sugggestedCommunityContent)
  FIELD(QQuickItem*, sugggestedTypesContent)
  FIELD(QQmlComponent*, experienceTypesButton)
  FIELD(QQmlComponent*, suggestedCommunityToggles)
  FIELD(QQmlComponent*, suggestedTypesButton)
  /// Whether a suggestion with the icon and title of a listed type counts as listed too.
  OPTIONAL_FIELD(bool, hidesLookalikes, false)

 public:
  using Types = List<Ref<ExperienceTypeData>>;
  static constexpr int MaxExperienceCount = 4;

  /// Lists all of `existing` but the default type.
  void Show(const Types& existing = {});
  /// In the order in which they were added.
  const Types& CurrentTypes() const { return currentExperienceTypes; }
  /// Whether the community had a type of this identifier at the start.
  bool IsOriginal(const QString& id) const { return originalIds.Contains(id); }

  Q_INVOKABLE void OnPressAddExperienceType() { OpenEditor(nullptr); }
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Event<CommunityNewTypeArgs> onChanged;

 private:
  using ChangeType = CommunityNewTypeArgs::ChangeType;

  EventTable Events();
  void OpenEditor(const Ref<ExperienceTypeData>& type);
  void AddOrUpdateExperienceType(const Ref<ExperienceTypeData>& type);
  void DeleteExperienceType(const Ref<ExperienceTypeData>& type);
  void Append(const Ref<ExperienceTypeData>& type);
  QString UniqueId(const ExperienceTypeData& type) const;
  void MakeSuggestions();
  void Refresh();

  Types currentExperienceTypes;
  List<Button*> typeButtons;
  List<QString> originalIds;
  Types suggestedTypes;
  RowPool<Button> suggestedButtons;
  EventTable events = Events();
};
