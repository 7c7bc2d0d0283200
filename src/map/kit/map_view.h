#pragma once

#include "engine/scene/component.h"
#include "map/kit/map_tile_downloader.h"
#include "map/kit/tile_cover.h"

/// The tiled world map. What lies on the map is among its children, so a drag that starts on a pin still moves it.
class MapView : public Widget {
  Q_OBJECT
  Q_PROPERTY(QString attribution READ Attribution NOTIFY providerChanged)

 public:
  MapView();

  const MapCamera& Camera() const { return camera; }
  LatLong Position() const { return camera.centre; }
  double Zoom() const { return camera.zoom; }
  int WholeZoom() const { return static_cast<int>(camera.zoom); }
  double Heading() const { return camera.heading; }

  void SetPosition(LatLong centre) { SetPositionAndZoom(centre, camera.zoom); }
  void SetZoom(double zoom) { SetPositionAndZoom(camera.centre, zoom); }
  void SetPositionAndZoom(LatLong centre, double zoom);
  void SetHeading(double degrees);
  void SetViewportOffset(QPointF offset);
  void SetMagnification(double factor);
  /// Zooms by `zoomChange` and brings the place under one screen point to another.
  void Carry(QPointF from, QPointF to, double zoomChange = 0);

  QPointF ScreenPositionOf(LatLong position) const { return Rect().FromQt(camera.ToView(position)); }
  LatLong PositionAt(QPointF screenPoint) const;
  /// Puts an item's transform origin on a place. The item's parent is the map, or a layer that covers it.
  void Place(QQuickItem* item, LatLong position) const;

  const TileProvider& Provider() const { return tiles.Provider(); }
  void SetProvider(const TileProvider& provider);
  const MapTileDownloader& Tiles() const { return tiles; }

  bool AllowsGestures() const { return allowUserControl && !isIgnoringInput; }
  /// Off while the camera flies.
  bool allowUserControl = true;
  /// On while a screen owns the touch input. Taps are still told.
  bool isIgnoringInput = false;

  Event<> onChangePosition;
  Event<> onChangeZoom;
  /// After any change of what is where on the screen: centre, zoom, heading, size or viewport.
  Event<> onChangeView;

  /// A finger comes down on the map or on a pin; it drags the map; the last finger lifts.
  Event<> onPress;
  Event<> onDrag;
  Event<> onRelease;
  /// A tap on the bare map.
  Event<LatLong> onTap;

 Q_SIGNALS:
  void providerChanged();

 protected:
  void OnLowMemory() override { tiles.Trim(0); }
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QString Attribution() const { return Provider().Attribution(); }
  template <class T>
  void Change(T MapCamera::*member, T value);
  void SetCamera(const MapCamera& next);
  void Redraw();
  void LayTiles();

  void LateUpdate() override { LayTiles(); }
  /// Stale tiles are laid at the next polish too, which Qt runs without a frame of the loop.
  bool AsksForFrames() const override { return false; }
  void updatePolish() override {
    Guarded([this] { LayTiles(); });
  }
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  MapCamera camera;
  MapTileDownloader tiles;
  List<TilePatch> patches;
  bool areTilesStale = true;
};
