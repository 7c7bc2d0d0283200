#pragma once

#include "core/data/search_data.h"
#include "core/rest/request.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

/// One state's row of the leaderboard.
class StateLeaderboardElement : public Component {
  Q_OBJECT
  FIELD(Picture*, trophiImage)
  FIELD(Label*, index)
  FIELD(Label*, stateName)
  FIELD(Label*, pts)
  /// For the first places, best first.
  FIELD(QStringList, trophiImages)

 public:
  /// `place` counts from 0.
  void Setup(int place, const QString& state, const QString& score, bool showTrophi);
};

/// The ranking of the states. It takes no arguments.
class StateLeaderboardPopup : public UIPopupBase {
  Q_OBJECT
  FIELD(PathItemAsset*, getLeaderboardRequest)
  FIELD(QQmlComponent*, stateElementPrefab)
  FIELD(QQuickItem*, scrollContentRoot)
  FIELD(Label*, lastUpdateInfo)
  FIELD(QQuickItem*, congratulationInfo)
  FIELD(QQuickItem*, skeleton)

 public:
  void Setup(const Args&) override { Run(Load()); }

 private:
  Task Load();
  void Show(const LeaderboardData& leaderboard);
};
