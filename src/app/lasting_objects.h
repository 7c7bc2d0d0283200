#pragma once

#include "engine/scene/component.h"

/// Takes its scene object out of its scene when it starts, so that it outlives that scene.
class DontDestroy : public Component {
  Q_OBJECT

  void OnStarted() override;
};

/// Lets the first scene object that carries it outlive its scene, and removes every later one.
class GlobalSystemsSingleton : public Component {
  Q_OBJECT

  void OnCreated() override;
};
