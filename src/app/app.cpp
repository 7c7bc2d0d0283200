#include "app/app.h"

#include <QFontMetricsF>

#include "app/map_context_root.h"
#include "app/start_fonts.h"
#include "core/helpers/popup_paths.h"
#include "core/rest/api_asset.h"
#include "engine/async/background.h"
#include "engine/widgets/look.h"
#include "engine/widgets/sprite.h"
#include "ui/popups/popup_manager.h"

namespace {
constexpr auto MAP_SCENE = "Scenes/Map";
}  // namespace

// QML's loader thread reads templates one after another. Each of those that the first screen needs is asked for
// before it is needed and after what is needed sooner, so that it is read while this thread is busy.
App::App(Settings settings) : platform(std::move(settings)) {
  Objects::Prefetch(MAP_SCENE);
  platform.BindTo(engine.Services());
  PrefetchCommonViews();
}

// Qt waits for its own pool as it quits, but not for the app's.
App::~App() {
  Workers().waitForDone();
  engine.Clear();
}

// The loader asks this thread to start each of Qt's modules that the map imports, and waits for it. So the work
// here, which the map and its first frame need once it is read, answers it between its steps and while the system's
// fonts are listed. The API description, which the map's services read as they are made, comes first, before the
// loader asks anything and while the fonts are listed; then the fonts, the readers of the first icons and the fonts
// that the last start's first frame showed.
void App::Start() {
  AppWide<ApiAsset>();
  platform.ChooseFonts(Objects::AnswerLoader);
  Objects::AnswerLoader();
  QFontMetricsF(QFont()).height();
  Sprite::OpenIconFont();
  Sprite::OpenSvgReader();
  Objects::AnswerLoader();
  const QString fonts = Inject<Settings>()->cacheDir + "/start-fonts";
  StartFonts::Make(fonts);
  QQmlComponent* map = Objects::LoadTemplate(MAP_SCENE);
  Objects::Prefetch(UISystem::POPUPS_PATH + QString(Constants::POPUP_NAME_HOMEPANEL));
  Objects::Instantiate(map, engine.Canvas(),
                       [](QQuickItem* root) { Objects::GetComponent<MapContextRoot>(root)->SetupContainers(); });
  platform.AttachTo(engine);
  StartFonts::KeepFirstFrame(fonts, engine);
}
