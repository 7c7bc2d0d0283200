/*
 * Scrolls a content item by its anchored position, following drags, wheel turns and flings. A drag
 * moves the content at once to the pointer's position plus the grip, while a release or a wheel
 * turn only stores a velocity or a distance to travel, which Glide spends in LateUpdate.
 * ReportChange then tells listeners of the result. Towards the end of the content, vertical
 * positions grow and horizontal ones fall; normalised ones run from 0 at the left or bottom to 1
 * at the right or top.
 */
#include "engine/scroll/scroll_view.h"

#include <cmath>

#include "engine/engine.h"

namespace {

constexpr Axis AXES[] = {Qt::Horizontal, Qt::Vertical};
/// The share of its speed that gliding content keeps after a second.
constexpr double DECELERATION = 0.135;
constexpr double REST_SPEED = 10;
constexpr double REST_DISTANCE = 0.5;
/// How much of a drag beyond an end the content follows at first.
constexpr double GIVE = 0.55;
constexpr double SPRING_RATE = 20;
/// Keeps the bounce of a fling shorter than a pull that means something.
constexpr double BOUNCE_SPEED = 5000;
constexpr double WHEEL_STEP = 330;
constexpr double WHEEL_RATE = 20;

double& On(Axis axis, QPointF& point) { return axis == Qt::Vertical ? point.ry() : point.rx(); }

/// The over-scroll that a pull shows as; it approaches `view` and never reaches it.
double Stretch(double pull, double view) { return view * GIVE * pull / (GIVE * std::abs(pull) + view); }

// Undoes Stretch, so that a pull can go on from where the content shows: in a view of 1000, a pull
// of 100 shows as about 52, and 52 gives about 100 back. The lower bound of 1 avoids a division by
// zero.
double PullFor(double stretch, double view) { return stretch * view / GIVE / std::max(view - std::abs(stretch), 1.0); }

}  // namespace

void ScrollView::componentComplete() {
  if (!content) {
    content = new QQuickItem(this);
    RectTransform(content).SetAsFirstSibling();
  }
  // A layout can resize the content after the last frame, and the change is told in the next one.
  for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(content, changed, this, [] { RequestFrame(); });
  }
  Widget::componentComplete();
}

QPointF ScrollView::ContentPosition() const { return RectTransform(content).AnchoredPosition(); }

// A move from outside the frame loop is followed in the next frame.
void ScrollView::SetContentPosition(QPointF position) {
  // A move made by code during a drag shifts the grip too, or the next drag event would take it
  // back. It needs the old position, so it comes before Move.
  grip += position - ContentPosition();
  Move(position);
  RequestFrame();
}

void ScrollView::Move(QPointF position) {
  if (position == ContentPosition()) return;
  RectTransform(content).SetAnchoredPosition(position);
  OnContentMoved();
}

// The innermost view first: it may lie within what an outer one keeps beyond its own viewport.
QPointF ScrollView::MapPlaced(const QQuickItem* item, QPointF point, const QQuickItem* target) {
  // The climb starts at the parent, so the call for a view that was found looks only further out
  // and the recursion ends.
  for (const QQuickItem* each = item->parentItem(); each; each = each->parentItem()) {
    if (const auto* view = qobject_cast<const ScrollView*>(each)) {
      const QPointF placed = view->content->mapToItem(view, view->MapToContent(item, point));
      return view == target ? placed : MapPlaced(view, placed, target);
    }
    if (each == target) break;
  }
  return target ? item->mapToItem(target, point) : item->mapToScene(point);
}

QPointF ScrollView::PlacedOnScreen(const QQuickItem* item, QPointF point) {
  QQuickItem* canvas = Engine::Current().Canvas();
  return RectTransform(canvas).FromQt(MapPlaced(item, point, canvas));
}

Span ScrollView::Range(Axis axis) const {
  const double excess = Along(axis, content->size()) * content->scale() - Along(axis, size());
  if (excess <= 0) return {};
  const double edge = Along(axis, content->position() + content->transformOriginPoint() * (1 - content->scale()));
  // With 3000 of content in a view of 1000 and no edge offset, this is 0 to 2000 vertically and
  // -2000 to 0 horizontally, since the end is shown by moving the content up or left.
  return axis == Qt::Vertical ? Span{edge, edge + excess} : Span{-edge - excess, -edge};
}

double ScrollView::NormalizedPosition(Axis axis) const {
  const Span range = Range(axis);
  const double position = Along(axis, ContentPosition());
  if (range.Length() > 0) return (range.max - position) / range.Length();
  // Content that fits rests at its start, and is at both ends at once.
  const double over = -position / std::max(Along(axis, size()), 1.0);
  // In a view of 1000, fitting content moved down by 100 reads 1.1, and moved up by 100 reads
  // -0.1. At rest it reads 1 vertically and 0 horizontally.
  return over > 0 || (over == 0 && axis == Qt::Vertical) ? 1 + over : over;
}

void ScrollView::SetNormalizedPosition(Axis axis, double value) {
  const Span range = Range(axis);
  QPointF position = ContentPosition();
  On(axis, position) = range.max - value * range.Length();
  On(axis, velocity) = On(axis, wheelTravel) = 0;
  SetContentPosition(position);
}

double ScrollView::CenterPosition(QQuickItem* target, Axis axis) const {
  const double length = Range(axis).Length();
  const QPointF placed = content->mapToItem(this, MapToContent(target, target->boundingRect().center()));
  // With y up, as the normalised position goes.
  const QPointF centre(placed.x(), height() - placed.y());
  // A target centred 200 above the middle of the view gives -200, which over a range of 2000
  // raises the value by 0.1.
  const double distance = Along(axis, size()) / 2 - Along(axis, centre);
  return std::clamp(NormalizedPosition(axis) - (length > 0 ? distance / length : 0), 0.0, 1.0);
}

bool ScrollView::CanScroll(Axis axis) const {
  return scrollable && orientation.testFlag(axis) && (alwaysBounces || Range(axis).Length() > REST_DISTANCE);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  const Axis dominant = event.IsHorizontal() ? Qt::Horizontal : Qt::Vertical;
  return CanScroll(dominant) || (orientation.testFlag(dominant) && CanScroll(Across(dominant)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  StopMovement();
  for (const Axis axis : AXES) {
    const double position = Along(axis, ContentPosition());
    const double inside = movementType == MovementType::Elastic ? Limits(axis).Clamp(position) : position;
    // The grip leads from where the pointer was before this event to the position without
    // resistance, so content caught while it springs back does not jump.
    On(axis, grip) =
        inside + PullFor(position - inside, Along(axis, size())) - Along(axis, event.position - event.delta);
  }
  onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  QPointF position = ContentPosition();
  for (const Axis axis : AXES) {
    if (CanScroll(axis)) On(axis, position) = Resisted(axis, Along(axis, event.position + grip));
    On(axis, velocity) = CanScroll(axis) ? Along(axis, event.velocity) : 0;
  }
  Move(position);
  onDrag.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging, false)) return;
  for (const Axis axis : AXES) {
    const double position = Along(axis, ContentPosition());
    // Beyond an end Resisted changes the position, so content let go there starts its way back
    // without the pointer's speed.
    const bool free = CanScroll(axis) && Resisted(axis, position) == position;
    On(axis, velocity) = free ? Along(axis, event.velocity) : 0;
  }
  onEndDrag.Raise(event);
}

double ScrollView::Resisted(Axis axis, double position) const {
  const double inside = movementType == MovementType::Unrestricted ? position : Limits(axis).Clamp(position);
  if (inside == position || movementType == MovementType::Clamped) return inside;
  return inside + Stretch(position - inside, Along(axis, size()));
}

double ScrollView::WheelNotches(const WheelEvent& event, Axis axis) const {
  const bool sideways = std::abs(event.notches.x()) > std::abs(event.notches.y());
  if (sideways || axis == Qt::Vertical) return sideways == (axis == Qt::Horizontal) ? Along(axis, event.notches) : 0;
  // A plain wheel moves a strip too, unless the strip lies in something that it would scroll.
  for (QQuickItem* item = Item(); item; item = item->parentItem()) {
    const auto* view = qobject_cast<ScrollView*>(item);
    if (view && view->CanScroll(Qt::Vertical)) return 0;
  }
  return event.notches.y();
}

bool ScrollView::OnWheel(const WheelEvent& event) {
  for (const Axis axis : AXES) {
    const double notches = CanScroll(axis) ? WheelNotches(event, axis) : 0;
    if (notches == 0) continue;
    velocity = {};
    // Notches add up, so two more leave 660 more to travel. A positive notch moves towards the
    // start on either axis: the content goes down, or to the right.
    On(axis, wheelTravel) += notches * (axis == Qt::Vertical ? -WHEEL_STEP : WHEEL_STEP);
    return true;
  }
  return false;
}

void ScrollView::OnDisabled() { StopMovement(); }

void ScrollView::LateUpdate() {
  if (!dragging) Glide(Time::Delta());
  ReportChange();
}

bool ScrollView::AsksForFrames() const {
  // Frames stop only at exactly zero, which RollAlong and GlideAlong reach by cutting off small
  // remainders.
  if (!velocity.isNull() || !wheelTravel.isNull()) return true;
  if (movementType != MovementType::Elastic) return false;
  // Content beyond an end springs back.
  QPointF position = ContentPosition();
  return std::any_of(std::begin(AXES), std::end(AXES), [&](Axis axis) {
    const double along = On(axis, position);
    return orientation.testFlag(axis) && Limits(axis).Clamp(along) != along;
  });
}

void ScrollView::Glide(double seconds) {
  QPointF position = ContentPosition();
  for (const Axis axis : AXES) {
    if (!orientation.testFlag(axis)) continue;
    double& along = On(axis, position);
    along = Along(axis, wheelTravel) != 0 ? RollAlong(axis, along, seconds) : GlideAlong(axis, along, seconds);
  }
  if (position != ContentPosition()) SetContentPosition(position);
}

double ScrollView::RollAlong(Axis axis, double position, double seconds) {
  double& travel = On(axis, wheelTravel);
  // The share depends on the time passed: of 330, a sixtieth of a second covers about 94. Below 1
  // the rest goes at once, as a share alone would never use it up.
  const double step = std::abs(travel) < 1 ? travel : travel * (1 - std::exp(-WHEEL_RATE * seconds));
  const double next = Limits(axis).Clamp(position + step);
  // A limit in the way cancels the rest of the travel, and with it the speed.
  travel = next == position + step ? travel - step : 0;
  On(axis, velocity) = travel != 0 && seconds > 0 ? step / seconds : 0;
  return next;
}

double ScrollView::GlideAlong(Axis axis, double position, double seconds) {
  double& speed = On(axis, velocity);
  const Span limits = movementType == MovementType::Unrestricted ? Span{-INFINITY, INFINITY} : Limits(axis);
  const bool elastic = movementType == MovementType::Elastic;

  if (const double edge = limits.Clamp(position); elastic && edge != position) {
    // A critically damped spring.
    const double drift = (speed + SPRING_RATE * (position - edge)) * seconds;
    const double decay = std::exp(-SPRING_RATE * seconds);
    // This is the spring's exact solution and not a step-by-step estimate, so long frames do not
    // make it unstable. From rest at 100 beyond the end, a sixtieth of a second leaves about 95.5.
    const double over = (position - edge + drift) * decay;
    speed = std::abs(over) < REST_DISTANCE ? 0 : (speed - SPRING_RATE * drift) * decay;
    return speed == 0 ? edge : edge + over;
  }

  // The power makes the loss independent of the frame rate: 1000 units a second become 135 after
  // one second.
  speed = std::abs(speed) < REST_SPEED ? 0 : speed * std::pow(DECELERATION, seconds);
  const double next = position + speed * seconds;
  const double inside = limits.Clamp(next);
  if (inside == next) return next;
  speed = elastic ? std::clamp(speed, -BOUNCE_SPEED, BOUNCE_SPEED) : 0;
  // One unit outside the end, so that the next frame takes the spring branch, which turns the
  // remaining speed back.
  return elastic ? inside + std::copysign(1, speed) : inside;
}

bool ScrollView::Approach(QPointF target, double share) {
  // With a share of 0.25, a distance of 100 shrinks to 75; a share of 1 or more arrives at once.
  const QPointF rest = (ContentPosition() - target) * (1 - std::clamp(share, 0.0, 1.0));
  const bool arrived = rest.manhattanLength() < REST_DISTANCE;
  SetContentPosition(arrived ? target : target + rest);
  return arrived;
}

void ScrollView::ReportChange() {
  // The rectangle only bundles four numbers, so that a change of the content's or the view's size
  // is reported as well as a move.
  const QRectF now(ContentPosition(), content->size() - size());
  if (now == std::exchange(reported, now)) return;
  UpdateEdges();
  onValueChanged.Raise({NormalizedPosition(Qt::Horizontal), NormalizedPosition(Qt::Vertical)});
}

// The content's left edge stands at the top of the range and its right edge at the bottom.
void ScrollView::UpdateEdges() {
  const Span range = Range(Qt::Horizontal);
  const double x = ContentPosition().x();
  // With a range of -2000 to 0, a position of -300 has more on both sides, and one of -0.3 counts
  // as being at the left end.
  const bool left = x < range.max - REST_DISTANCE;
  const bool right = x > range.min + REST_DISTANCE;
  if (left == moreLeft && right == moreRight) return;
  moreLeft = left;
  moreRight = right;
  emit edgesChanged();
}

QML_TYPE(ScrollView)

#include "moc_scroll_view.cpp"
