#pragma once

#include "engine/scene/component.h"

/// The root of the map scene: binds the services and opens the home screen.
class MapContextRoot : public Component {
  Q_OBJECT

 public:
  /// Runs before the scene's created hooks, so that every service can reach every other from its first hook on.
  void SetupContainers();

 protected:
  void OnStarted() override;

 private:
  /// Binds the `Service` on the scene object `name` by its class and by each of `Interfaces`.
  template <class Service, class... Interfaces>
  void Bind(const QString& name, const QString& id = {});
};
