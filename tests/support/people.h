#pragma once

#include "support/harness.h"

/// The profile of the sample person with this handle, as `viewer` sees it.
inline Ref<UserProfileData> Person(Harness& app, const QString& handle, const QString& viewer = Town::MAYA) {
  const auto found = app.server.Get<List<Ref<UserProfileData>>>(viewer, "/v1/Search/Users?name=" + handle);
  return found.Find([&](const auto& user) { return user->handle == handle; });
}
