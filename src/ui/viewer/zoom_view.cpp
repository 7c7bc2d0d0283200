/*
 * Zooms a picture between its fitted size and the canvas height. Pinches and the animated zoom
 * both go through ZoomFromDistance, which limits the scale and raises `onZoomed`. Drags move the
 * picture only as far as it overhangs the view.
 */
#include "ui/viewer/zoom_view.h"

namespace {
constexpr double ZOOM_STEP = 200;
}  // namespace

double ZoomView::MaxZoomScale() const {
  const double height = FittedSize().height();
  // A picture fitted to a third of the reference height may grow to 3, and an empty one stays at
  // 1.
  return image->IsEmpty() || height <= 0 ? 1 : std::max(1.0, Screen::REFERENCE_HEIGHT / height);
}

// On the way from scale 3 to 2 the offset halves, by (2 - 1) / (3 - 1), and at 1 it is zero. The
// divisor cannot be zero, since a scale that shrinks was above 1.
void ZoomView::ZoomFromDistance(double distance) {
  const RectTransform rect(image);
  const double before = rect.Scale();
  const double scale = std::clamp(before + distance / Screen::Width(), 1.0, MaxZoomScale());
  rect.SetScale(scale);
  // A shrinking picture drifts back, so that it is centred when it is whole again.
  if (scale < before) rect.SetAnchoredPosition(rect.AnchoredPosition() * (scale - 1) / (before - 1));
  isZoomedIn = scale > 1;
  onZoomed.Raise();
}

void ZoomView::OnDrag(const PointerEvent& event) {
  const RectTransform rect(image);
  // A picture 1200 wide in a view of 1000 may move 100 either way, and a narrower one stays
  // centred.
  const QSizeF slack = (FittedSize() * rect.Scale() - size()).expandedTo({0, 0}) / 2;
  const QPointF wanted = rect.AnchoredPosition() + event.delta;
  rect.SetAnchoredPosition(
      {std::clamp(wanted.x(), -slack.width(), slack.width()), std::clamp(wanted.y(), -slack.height(), slack.height())});
}

Task ZoomView::Zoom(bool zoomIn, QPointF target) {
  const RectTransform rect(image);
  for (double t = 0; t < 1;) {
    t += Time::Delta() / zoomDuration;
    ZoomFromDistance(zoomIn ? ZOOM_STEP : -ZOOM_STEP);
    // The last step has a share of 1 and lands exactly on the target.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (target - rect.AnchoredPosition()) * std::min(t, 1.0));
    co_await NextFrame();
  }
  // With few frames or a deep zoom the steps fall short of the way back.
  if (!zoomIn) ZoomFromDistance(-rect.Scale() * Screen::Width());
  isZoomedIn = zoomIn;
}

QSizeF ZoomView::FittedSize() const { return QSizeF(image->AspectRatio(), 1).scaled(size(), Qt::KeepAspectRatio); }

QML_TYPE(ZoomView)
#include "moc_zoom_view.cpp"
