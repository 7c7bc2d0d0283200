#pragma once

#include "support/harness.h"

/// The profile of a sample person, as `viewer` sees it; `firstName` is also what their address begins with.
inline Ref<UserProfileData> Person(Harness& app, const QString& firstName, const QString& viewer = Town::MAYA) {
  const QString id = app.server.Call(firstName + "@tirvo.example", "GET /v1/Me")["id"].toString();
  return app.server.Get<Ref<UserProfileData>>(viewer, "/v1/Users/" + id);
}
