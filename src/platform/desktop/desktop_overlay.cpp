#include "platform/desktop/desktop_overlay.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"

namespace {
constexpr int ABOVE_THE_APP = 1'000'000;
}

DesktopOverlay::DesktopOverlay(Engine& engine, Banner& banner, Viewfinder& viewfinder, FileGallery& gallery)
    : canvas(engine.Canvas()), viewfinder(viewfinder) {
  ShowOnDemand("platform/GalleryDialog", gallery, 0);
  ShowOnDemand("platform/ViewfinderScreen", viewfinder, 1);
  ShowOnDemand("platform/NoticeBanner", banner, 2);
  engine.Window().installEventFilter(this);
}

template <class Model>
void DesktopOverlay::ShowOnDemand(const QString& path, Model& model, int layer) {
  connect(&model, &Model::Changed, this, [=, this, &model, item = QPointer<QQuickItem>()]() mutable {
    if (!item && canvas) item = Load(path, &model, layer);
  });
}

QQuickItem* DesktopOverlay::Load(const QString& path, QObject* model, int layer) const {
  QQmlComponent* source = Objects::LoadTemplate(path);
  if (!source) return nullptr;
  auto* item =
      qobject_cast<QQuickItem*>(source->createWithInitialProperties({{"model", QVariant::fromValue(model)},
                                                                     {"parent", QVariant::fromValue(canvas.data())},
                                                                     {"z", ABOVE_THE_APP + layer}}));
  if (!item) {
    Log::Error(source->errorString());
    return nullptr;
  }
  item->setParent(canvas);
  // The template goes before its model does, or its bindings would read a null.
  connect(this, &QObject::destroyed, item, [item] { delete item; });
  return item;
}

bool DesktopOverlay::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !viewfinder.IsOpen()) return false;
  if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) viewfinder.Cancel();
  return true;
}
