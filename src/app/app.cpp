#include "app/app.h"

#include "app/map_context_root.h"

App::App(Settings settings) : platform(std::move(settings)) { platform.BindTo(engine.Services()); }

App::~App() { engine.Clear(); }

void App::Start() {
  Objects::Instantiate(Objects::LoadTemplate("Scenes/Map"), engine.Canvas(),
                       [](QQuickItem* root) { Objects::GetComponent<MapContextRoot>(root)->SetupContainers(); });
  platform.AttachTo(engine);
}
