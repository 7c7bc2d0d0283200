#pragma once

#include "accounts/signin/scene/authorization_scene.h"
#include "support/harness.h"

/// Lays the sign-in scene over the running app, at one of its states.
inline Weak<AuthorizationScene> OpenSignInScene(Harness& app, int state, const Args& args = {}) {
  const Weak scene(Objects::Instantiate<AuthorizationScene>(Objects::LoadTemplate("Scenes/Authorization"),
                                                            Objects::Find("FrontalPanel")));
  scene->SetState(state, args);
  app.Settle();
  return scene;
}
