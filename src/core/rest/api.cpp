#include "core/rest/api.h"

#include <QQmlEngine>

#include "core/rest/api_asset.h"
#include "engine/scene/container.h"
#include "engine/scene/fields.h"

PathItemAsset* Api::Path(const QString& path) {
  PathItemAsset* asset = AppWide<ApiAsset>().FindPath(path);
  if (!asset) Fail("The API has no path " + path);
  return asset;
}

PathItemAsset* Api::path(const QString& path) const {
  try {
    return Path(path);
  } catch (const std::exception& error) {
    qjsEngine(this)->throwError(QString::fromUtf8(error.what()));
    return nullptr;
  }
}

static const bool registeredApi = AddQmlType([] {
  qmlRegisterUncreatableType<PathItemAsset>("Tirvo", 1, 0, "PathItemAsset", "Use Api.path()");
  qmlRegisterSingletonType<Api>("Tirvo", 1, 0, "Api", [](QQmlEngine*, QJSEngine*) { return new Api; });
});

#include "moc_api.cpp"
