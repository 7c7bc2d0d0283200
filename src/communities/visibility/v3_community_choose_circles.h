#pragma once

#include "communities/circles/circle_list_popup.h"
#include "core/events/community_events.h"
#include "ui/widgets/generic_buttons.h"

/// Ticks the circles that may see an experience; the admins always may.
class V3CommunityChooseCircles : public CircleListPopup {
  Q_OBJECT
  FIELD(QQmlComponent*, circleItem)
  FIELD(QQuickItem*, circlesContent)
  FIELD(QQuickItem*, loadingSkeletons)

 public:
  void Setup(const Args& args) override;
  void Close() override { Finish(CommunityEvents::CIRCLES_CANCELED); }
  Q_INVOKABLE void OnPressSave();
  Q_INVOKABLE void OnPressShowMembers(const QString& circleId);

 private:
  Task Load(List<QString> selectedCircles);
  void AddToggle(const CommunityCircleData& circle, bool selected);
  void Finish(const QString& evName, const Arg& args = {});

  Circles communityCircleDatas;
  /// Each is named by its circle's identifier.
  List<Toggle*> createdToggles;
};
