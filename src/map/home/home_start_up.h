#pragma once

#include "core/data/system_configuration_data.h"
#include "engine/scene/component.h"

/// What the first home screen of a run does: the tutorial, the guest's legend, the tile provider, the update prompt.
class HomeStartUp : public Component {
  Q_OBJECT

 public:
  /// Whether the tutorial has been finished; false until this has started.
  bool IsOnboarded() const { return isOnboarded; }

  Event<> onTutorialOver;

 protected:
  void OnStarted() override;

 private:
  void ShowTutorial();
  void FinishTutorial();
  Task ShowLegendToGuest();

  bool isOnboarded = false;
};
