#pragma once

#include <QQuickItem>

#include "core/screens/ui_system.h"

/// The indicators that lie over the screens without being screens themselves.
class Overlays : public QObject {
 public:
  void SetLayers(QQuickItem* frontal, QQuickItem* modal);

  bool IsLoading() const { return loadingIcon && loadingIcon->isVisible(); }
  void ShowLoadingIcon(bool show);
  ScopeGuard HoldLoadingIcon();

  ICancelable* ShowUploadingIcon(bool show, bool cancelable);
  ScopeGuard HoldUploadingIcon(std::function<void()> onCancel);

  /// Tells whether this call made the overlay.
  bool ShowLoadingCity(bool show);
  void ShowWatermark(bool show);

 private:
  /// Makes or removes the overlay that `slot` holds, and tells whether it made one.
  static bool Switch(QPointer<QQuickItem>& slot, bool show, const QString& path, QQuickItem* layer);

  QPointer<QQuickItem> frontalPanel;
  QPointer<QQuickItem> modalPanel;
  QPointer<QQuickItem> loadingIcon;
  QPointer<QQuickItem> uploadingIcon;
  QPointer<QQuickItem> loadingCity;
  QPointer<QQuickItem> watermark;
  int loadingHolds = 0;
  int uploadingHolds = 0;
};
