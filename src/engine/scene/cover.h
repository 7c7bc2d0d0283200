#pragma once

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <vector>

/// The opaque rectangles of the scene that span the window's width, such as a screen's ground or a sheet's panel, and
/// what they hide. They are looked for once a frame, when first asked about.
class Cover {
 public:
  /// Whether one of them, stacked above the item, holds all of `area`, which is in the window's coordinates.
  bool Hides(const QQuickItem* item, const QRectF& area);
  /// Has the next question look at the scene again, since it may have changed.
  void Forget() { opaque.reset(); }

 private:
  struct Opaque {
    QRectF area;
    /// The rectangle and its ancestors, the window's root first, which tell how it is stacked.
    std::vector<QPointer<const QQuickItem>> line;
  };

  /// `scale` is that of the item's parent in the window.
  void Find(const QQuickItem* item, const QRectF& clip, double scale, std::vector<const QQuickItem*>& line);

  std::optional<std::vector<Opaque>> opaque;
  QRectF window;
};
