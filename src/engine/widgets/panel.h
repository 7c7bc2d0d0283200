#pragma once

#include <QColor>

#include "engine/scene/component.h"
#include "engine/widgets/look.h"

class PanelCore;

/// A rounded rectangle in one colour, or in a gradient from `color` to `endColor`.
class Panel : public Widget {
  Q_OBJECT
  LOOK(QColor, color, Qt::white)
  LOOK(QColor, endColor, {})
  /// Whether the gradient runs from left to right rather than from top to bottom.
  LOOK(bool, horizontal, false)
  LOOK(double, radius, 0)
  /// Makes a circle or a pill, whatever the size.
  LOOK(bool, round, false)
  LOOK(double, borderWidth, 0)
  LOOK(QColor, borderColor, Qt::transparent)
  /// Lets the renderer leave unpainted what changes beneath the panel, for a panel that floats over moving content
  /// such as the map's pins. Qt's software renderer takes only a plain rectangle as opaque, so a rounded panel in one
  /// opaque colour then gets a plain one of its colour inside its rounded edge and its border.
  LOOK(bool, solid, false)

 public:
  Panel();

  QColor Color() const { return color; }
  /// Of a gradient, this is the first colour.
  void SetColor(const QColor& value) { colorWrite(value); }
  /// An invalid `end` gives a plain colour again.
  void SetGradient(const QColor& start, const QColor& end);
  void SetBorderColor(const QColor& value) { borderColorWrite(value); }

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  bool IsDisc() const;
  void WatchWindow(QQuickWindow* shown);
  double Corner() const;
  void Restyle();
  void FitView();
  void FitCore();

  QQuickItem* view = nullptr;
  PanelCore* core = nullptr;
  /// Whether the panel draws itself, as a circle, with no view.
  bool drawsDisc = false;
};
