#include "support/harness.h"

#include <QBuffer>
#include <QThreadPool>

#include "app/app.h"
#include "app/settings_loader.h"

namespace {

QByteArray PlainTile() {
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(QColor("#EEF0EA"));
  QBuffer buffer;
  tile.save(&buffer, "PNG");
  return buffer.data();
}

}  // namespace

Harness::Harness(HarnessOptions options) : options(options) {
  if (!options.realTiles) http.Answer("GET /tiles/", PlainTile());
  if (options.start) Start();
}

Harness::~Harness() {
  app.reset();
  QThreadPool::globalInstance()->waitForDone();
}

void Harness::Start() {
  Quit();
  Settings settings = SettingsLoader::Defaults(data.path());
  settings.serverUrl = server.Url();
  app = std::make_unique<App>(settings);
  Container& services = app->engine.Services();
  platform.BindTo(services);
  http.Wrap(services.Resolve<IHttpClient>());
  services.Bind<IHttpClient>(&http);
  TakeControl();
  app->Start();
  Step(1);
}

void Harness::Quit() {
  if (!app) return;
  app->engine.Quit();
  Step();
  app.reset();
}
