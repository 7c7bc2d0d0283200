#pragma once

#include "engine/scene/component.h"

/// Probes the server for the life of the app, and tells the user when it cannot be reached.
class InternetReachabilityChecker : public Component {
  Q_OBJECT

  void OnStarted() override { Run(KeepProbing()); }
  Task KeepProbing();
};
