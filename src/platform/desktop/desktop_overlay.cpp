/*
 * Lays the desktop's own screens over the app and gives them first call on input. Each model's
 * Changed signal creates its item once, and the items then follow their models. The event filter
 * on the window sends keys to an open viewfinder or gallery and dismisses the banner on presses
 * elsewhere.
 */
#include "platform/desktop/desktop_overlay.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/scene/objects.h"
#include "platform/desktop/media/file_gallery.h"
#include "platform/desktop/media/viewfinder.h"
#include "platform/desktop/notifications/banner.h"

namespace {
// The layer is added to this: the gallery gets 1,000,000, the viewfinder 1,000,001 and the banner
// 1,000,002, so the banner lies on top.
constexpr int ABOVE_THE_APP = 1'000'000;
}

DesktopOverlay::DesktopOverlay(Engine& engine, Banner& banner, Viewfinder& viewfinder, FileGallery& gallery)
    : canvas(engine.Canvas()), banner(banner), viewfinder(viewfinder), gallery(gallery) {
  ShowOnDemand("platform/GalleryPicker", gallery, 0, galleryItem);
  ShowOnDemand("platform/ViewfinderScreen", viewfinder, 1, viewfinderItem);
  ShowOnDemand("platform/NoticeBanner", banner, 2, bannerItem);
  // Filters installed later see events first: this one sees them before the engine takes them.
  engine.Window().installEventFilter(this);
}

template <class Model>
void DesktopOverlay::ShowOnDemand(const QString& path, Model& model, int layer, QPointer<QQuickItem>& item) {
  // The model and the item's pointer are captured by reference, so both must last as long as the
  // connection, which ends with this object.
  connect(&model, &Model::Changed, this, [=, this, &model, &item] {
    // If loading fails the pointer stays null, and the next change tries again.
    if (!item && canvas) item = Load(path, &model, layer);
  });
}

QQuickItem* DesktopOverlay::Load(const QString& path, QObject* model, int layer) const {
  QQmlComponent* source = Objects::LoadTemplate(path);
  if (!source) return nullptr;
  // Passed as initial properties, so the model is already there when the template's bindings are
  // first evaluated.
  auto* item =
      qobject_cast<QQuickItem*>(source->createWithInitialProperties({{"model", QVariant::fromValue(model)},
                                                                     {"parent", QVariant::fromValue(canvas.data())},
                                                                     {"z", ABOVE_THE_APP + layer}}));
  if (!item) {
    Log::Error(source->errorString());
    return nullptr;
  }
  // The "parent" property above sets only the visual parent; this makes the canvas the owner as
  // well.
  item->setParent(canvas);
  // The template goes before its model does, or its bindings would read a null.
  connect(this, &QObject::destroyed, item, [item] { delete item; });
  return item;
}

// Presses and touches are only observed, and go on to the app. Key presses are held back while the
// viewfinder or gallery is open, even those that neither uses.
bool DesktopOverlay::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) DismissBannerUnlessAt(static_cast<QMouseEvent*>(event)->position());
  if (event->type() == QEvent::TouchBegin) {
    for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) DismissBannerUnlessAt(point.position());
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  // The viewfinder is asked first, as it lies above the gallery.
  if (viewfinder.IsOpen()) {
    if (key == Qt::Key_Escape) viewfinder.Cancel();
    return true;
  }
  if (!gallery.IsOpen()) return false;
  if (key == Qt::Key_Escape) gallery.Cancel();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) gallery.Enter();
  if (key == Qt::Key_Backspace) gallery.Up();
  return true;
}

void DesktopOverlay::DismissBannerUnlessAt(QPointF point) {
  if (!banner.IsShown() || !bannerItem) return;
  // The event's point is in window coordinates, so the banner's rectangle is mapped to the scene
  // before they are compared.
  if (!bannerItem->mapRectToScene(bannerItem->boundingRect()).contains(point)) banner.Dismiss();
}
