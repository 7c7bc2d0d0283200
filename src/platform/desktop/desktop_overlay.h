#pragma once

#include <QPointer>
#include <QQuickItem>

class Banner;
class Engine;
class FileGallery;
class Viewfinder;

/// Puts the banner, the viewfinder and the file dialog over the app, loading each template when it is first needed.
class DesktopOverlay : public QObject {
 public:
  DesktopOverlay(Engine& engine, Banner& banner, Viewfinder& viewfinder, FileGallery& gallery);

 protected:
  /// The back key closes an open viewfinder or gallery, not the screen under it. A touch of the app sends the banner
  /// away.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <class Model>
  void ShowOnDemand(const QString& path, Model& model, int layer, QPointer<QQuickItem>& item);
  QQuickItem* Load(const QString& path, QObject* model, int layer) const;
  void DismissBannerUnlessAt(QPointF point);

  QPointer<QQuickItem> canvas;
  Banner& banner;
  Viewfinder& viewfinder;
  FileGallery& gallery;
  QPointer<QQuickItem> galleryItem;
  QPointer<QQuickItem> viewfinderItem;
  QPointer<QQuickItem> bannerItem;
};
