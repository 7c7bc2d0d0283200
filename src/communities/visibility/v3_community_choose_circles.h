#pragma once

#include "communities/circles/circle_list_popup.h"
#include "ui/widgets/generic_buttons.h"

/// Ticks the circles that may see an experience; the admins always may. Arguments: [community, ticked ids?].
class V3CommunityChooseCircles : public CircleListPopup {
  Q_OBJECT
  FIELD(QQmlComponent*, circleItem)
  FIELD(QQuickItem*, circlesContent)
  FIELD(QQuickItem*, loadingSkeletons)

 public:
  static constexpr char CIRCLES_UPDATED[] = "Circles_Updated";
  static constexpr char CANCELED[] = "Canceled";

  struct CommunityCirclesArgs {
    List<QString> Circles;
  };

  void Setup(const Args& args) override;
  void Close() override { Finish(CANCELED); }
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
