#pragma once

#include "core/screens/records/chats_screens.h"
#include "support/harness.h"

/// The ways into a broadcast that its tests and pictures share.
namespace Broadcasts {

inline Ref<WallData> Wall(Harness& app) {
  return app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + Town::WallId("Corner Cup"));
}

inline void OpenAsHost(Harness& app, Ref<WallData> wall, const QString& title) {
  app.Open(BroadcastArgs{.wall = wall, .position = LatLongAltitude(40.7, -73.9, 0)});
  app.Fill("What is your broadcast about?", title);
}

inline void GoLive(Harness& app) {
  app.Tap("Go live");
  app.Tap("GO LIVE");
}

inline void End(Harness& app) {
  app.Tap("End broadcast");
  app.Tap("END LIVE");
}

}  // namespace Broadcasts
