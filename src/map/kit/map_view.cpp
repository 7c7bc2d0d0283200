/*
 * Holds the camera and turns each change of it into events and freshly laid tiles. Setters build a
 * changed copy and pass it to SetCamera, which stores it, marks the tiles stale and raises the
 * events. LayTiles then asks the downloader for tiles and keeps the resulting patches, which
 * updatePaintNode hands to the scene graph. An arriving tile takes the same path through Redraw.
 */
#include "map/kit/map_view.h"

#include <QQuickWindow>

#include "map/kit/tile_node.h"

namespace {

constexpr double BLEED_PIXELS = 0.4;
/// The levels that the map can zoom out at once and still have a coarse tile for every part of the view.
constexpr double ZOOM_OUT_RESERVE = 3;

}  // namespace

MapView::MapView() {
  setFlag(ItemHasContents);
  tiles.onChanged.Subscribe(this, &MapView::Redraw);
}

void MapView::SetPositionAndZoom(LatLong centre, double zoom) {
  // One sum tests all three, since a NaN or an infinity in any of them leaves the sum not finite.
  if (!std::isfinite(centre.GetLatitude() + centre.GetLongitude() + zoom)) return;
  MapCamera next = camera;
  // World point (0, 0) is the north-west corner, so its latitude is the furthest that the
  // projection reaches. Longitudes wrap instead: 190 becomes -170.
  const double limit = Mercator::FromWorld({}).GetLatitude();
  next.centre = {std::clamp(centre.GetLatitude(), -limit, limit), std::remainder(centre.GetLongitude(), 360)};
  next.zoom = std::clamp(zoom, MapCamera::MIN_ZOOM, MapCamera::MAX_ZOOM);
  SetCamera(next);
}

template <class T>
void MapView::Change(T MapCamera::*member, T value) {
  MapCamera next = camera;
  next.*member = value;
  SetCamera(next);
}

void MapView::SetHeading(double degrees) { Change(&MapCamera::heading, degrees); }
void MapView::SetViewportOffset(QPointF offset) { Change(&MapCamera::viewportOffset, offset); }
void MapView::SetMagnification(double factor) { Change(&MapCamera::magnification, factor); }

void MapView::Carry(QPointF from, QPointF to, double zoomChange) {
  MapCamera zoomed = camera;
  zoomed.zoom = std::clamp(camera.zoom + zoomChange, MapCamera::MIN_ZOOM, MapCamera::MAX_ZOOM);
  // The place under `from` now, less the place that the zoomed camera would have under `to`, is
  // how far the centre must move. With equal points this zooms about that point.
  const QPointF shift = camera.WorldAt(Rect().ToQt(from)) - zoomed.WorldAt(Rect().ToQt(to));
  SetPositionAndZoom(Mercator::FromWorld(Mercator::ToWorld(camera.centre) + shift), zoomed.zoom);
}

void MapView::SetCamera(const MapCamera& next) {
  if (next == camera) return;
  // The new camera is in place before any event is raised, so handlers that ask the map see the
  // new view.
  const MapCamera before = std::exchange(camera, next);
  Redraw();
  onChangeView.Raise();
  if (next.centre != before.centre) onChangePosition.Raise();
  if (next.zoom != before.zoom) onChangeZoom.Raise();
}

LatLong MapView::PositionAt(QPointF screenPoint) const {
  return Mercator::FromWorld(camera.WorldAt(Rect().ToQt(screenPoint)));
}

void MapView::Place(QQuickItem* item, LatLong position) const {
  item->setPosition(camera.ToView(position) - item->transformOriginPoint());
}

void MapView::SetProvider(const TileProvider& provider) {
  tiles.SetProvider(provider);
  Q_EMIT providerChanged();
}

void MapView::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  Change(&MapCamera::size, now.size());
}

// A drag can be drawn before the next frame of the loop, so the tiles are laid by whichever comes first.
void MapView::Redraw() {
  areTilesStale = true;
  polish();
}

void MapView::LayTiles() {
  // Both LateUpdate and the polish come here; whichever is second finds nothing to do.
  if (!areTilesStale) return;
  const TileCover cover(camera, Provider().MaxZoom());
  // Tiles load in list order, so the coarse backdrop comes ahead of the exact tiles.
  List<TileKey> wanted = cover.Backdrop();
  wanted.Append(cover.Keys());
  MapCamera wider = camera;
  // With cells at zoom 10, the wider camera has cells at 7 and so a backdrop at 4.
  wider.zoom -= ZOOM_OUT_RESERVE;
  wanted.Append(TileCover(wider, Provider().MaxZoom()).Backdrop());
  tiles.Want(wanted);
  patches = cover.Patches(tiles);
  tiles.Trim();
  areTilesStale = false;
  update();
}

QSGNode* MapView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = old ? static_cast<TileNode*>(old) : new TileNode;
  node->setMatrix(camera.Turn());
  const double pixelsPerUnit = Screen::PixelsPerUnit();
  // The bleed is turned from pixels into units: at 2 pixels to a unit, 0.4 becomes 0.2.
  node->Show(window(), patches, BLEED_PIXELS / pixelsPerUnit, camera.heading == 0 ? pixelsPerUnit : 0);
  return node;
}

QML_TYPE(MapView)
#include "moc_map_view.cpp"
