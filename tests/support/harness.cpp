/*
 * Starts, restarts and quits the app for a test. Each start builds a new App on the same data
 * folder and server, binds the fakes into its container, takes over the clock and only then lets
 * the app run. The fakes and the scripted network belong to the harness, so what a test set on
 * them carries over a restart.
 */
#include "support/harness.h"

#include <QBuffer>

#include "app/app.h"
#include "app/settings_loader.h"
#include "core/storage/user_settings.h"
#include "engine/async/background.h"
#include "map/home/home_panel.h"
#include "map/tutorial/v3_tool_tip_indicators.h"
#include "platform/preferences.h"

namespace {

QByteArray PlainTile() {
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(QColor("#EEF0EA"));
  QBuffer buffer;
  tile.save(&buffer, "PNG");
  return buffer.data();
}

/// Stores what a user leaves behind who has been through the home screen's introduction.
void SkipIntroduction() {
  auto settings = LocalStorage::Read<UserSettings>();
  // The exchange marks the introduction as seen and gives the old value. On a restart that is
  // already true, so the tooltip id is not added twice.
  if (std::exchange(settings.ShowOnboarding, true)) return;
  settings.tooltipHistory.push_back(V3ToolTipIndicators::ToolTipID);
  Inject<IPreferences>()->SetInt(HomePanel::HAS_CLICKED_PLUS_BTN, 1);
  settings.Save();
}

}  // namespace

Harness::Harness(HarnessOptions options) : options(options) {
  if (!options.realTiles) http.Answer("GET /tiles/", PlainTile());
  if (options.start) Start();
}

Harness::~Harness() {
  app.reset();
  // Background work may still use the harness's members, so it has to end before they are
  // destroyed.
  Workers().waitForDone();
}

void Harness::Start() {
  Quit();
  Settings settings = SettingsLoader::Defaults(data.path());
  settings.serverUrl = server.Url();
  app = std::make_unique<App>(settings);
  Container& services = app->engine.Services();
  platform.BindTo(services);
  // The real client is resolved and wrapped first; after the next line the container would give
  // the wrapper itself.
  http.Wrap(services.Resolve<IHttpClient>());
  services.Bind<IHttpClient>(&http);
  TakeControl();
  // Needs the container's preferences, and has to be stored before the app starts.
  if (!options.firstRun) SkipIntroduction();
  app->Start();
  if (!options.firstRun) profile->DisableToolTips();
  Step(1);
  // Emptying the name makes this sign-in happen at the first start only; later starts go by the
  // stored data.
  if (!options.user.isEmpty()) SignIn(std::exchange(options.user, {}));
}

void Harness::SignIn(const QString& email) {
  if (!auth->IsAnonymous()) {
    auth->Logout();
    Settle();
  }
  auth->SignIn(email, DevServer::SAMPLE_PASSWORD,
               [](const QString&, bool success, const QString& error) { EXPECT_TRUE(success) << error.toStdString(); });
  Settle();
}

void Harness::OpenPush(const QMap<QString, QString>& data) {
  FinishStartUp();
  Inject<IPushService>()->onMessage.Raise({RemoteNotification{"Tirvo", "News"}, data, true});
  Settle();
}

void Harness::OpenLink(const QString& link) {
  FinishStartUp();
  platform.OpenLink(link);
  Settle();
}

void Harness::FinishStartUp() {
  constexpr double START_UP_SECONDS = 3.2;
  // Waits only for the remainder: at 1 s elapsed it steps 2.2 s, and from 3.2 s on it does not
  // step.
  if (Time::Elapsed() < START_UP_SECONDS) Step(START_UP_SECONDS - Time::Elapsed());
}

void Harness::Quit() {
  if (!app) return;
  app->engine.Quit();
  Step();
  app.reset();
}
