/*
 * Loads and destroys the same scene twice: each DontDestroy object survives, which makes two,
 * while the GlobalSystemsSingleton stays at one however often it is loaded.
 */
#include "app/lasting_objects.h"

#include "engine/engine.h"
#include "support/stage.h"

namespace {

TEST(LastingObjects, OutliveTheirSceneAndTheGlobalSystemsAreNeverDoubled) {
  Stage stage;
  for (int load = 0; load < 2; ++load) {
    QQuickItem* scene =
        LoadQml("Item { Item { GlobalSystemsSingleton {} } Item { DontDestroy {} } }", Engine::Current().Canvas());
    stage.Step();
    Objects::Destroy(scene);
    stage.Step();
  }
  EXPECT_EQ(stage.All<GlobalSystemsSingleton>().Count(), 1);
  EXPECT_EQ(stage.All<DontDestroy>().Count(), 2);
}

}  // namespace
