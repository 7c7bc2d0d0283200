/*
 * Declares a popup with three toggles for visibility and a button that opens the circle chooser.
 * It acts as the chooser's listener and tracks a current and a last settled visibility, which
 * differ only while a choice of circles is pending.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "core/events/event_table.h"
#include "engine/widgets/toggle.h"

/// Chooses who may see an experience.
class V3CommunityPostPrivacy : public CommunityPopup, public ICustomEventListener {
  Q_OBJECT
  FIELD(Toggle*, everyoneToggle)
  FIELD(Toggle*, membersToggle)
  FIELD(Toggle*, circlesToggle)
  FIELD(Button*, selectCirclesButton)
  FIELD(QQuickItem*, specificCirclesBlocker)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnToggleEveryone(bool on);
  Q_INVOKABLE void OnToggleMembers(bool on);
  Q_INVOKABLE void OnToggleCircles(bool on);
  Q_INVOKABLE void OnSelectCircles() { Run(OpenChooser()); }
  Q_INVOKABLE void OnPressSave();

 private:
  using enum CommunityPostVisibility;

  EventTable Events();
  Toggle* ToggleOf(CommunityPostVisibility visibility) const;
  void Confirm(CommunityPostVisibility visibility);
  Task OpenChooser();

  CommunityPostVisibility privacySettings = Everyone;
  /// What a cancelled choice of circles falls back to.
  CommunityPostVisibility lastPrivacySettings = Everyone;
  // Starts empty and is filled only by a confirmed choice, so empty means that no circles were
  // picked here.
  List<QString> circlesIncluded;
  EventTable events = Events();
};
