/*
 * Turns window events into presses, moves and releases, each pointer being kept in `pointers` from
 * its press to its release. A press is hit-tested from the canvas and offered from the topmost
 * target outward; later moves and the release go to the handlers chosen at the press or at the
 * start of the drag, wherever the pointer is by then. The flag that Press, Move and Release return
 * travels back to eventFilter, which keeps the event from Qt when it is true. A press on a target
 * with native input is still tracked, but its events pass on to Qt.
 */
#include "engine/input/input.h"

#include <QLineF>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/scene/objects.h"
#include "engine/time.h"

namespace {

// The mouse buttons have negative ids in the map that holds touch points under their Qt ids.
constexpr int LEFT_BUTTON = -1;
constexpr int RIGHT_BUTTON = -2;
// A press 0.2 s after the last one and 50 units away raises the click count; 0.4 s or 100 units
// starts it again at 1.
constexpr double DOUBLE_TAP_TIME = 0.3;
constexpr double DOUBLE_TAP_DISTANCE = 90;
/// A pointer that has rested this long is released without speed.
constexpr double REST_TIME = 0.1;

// Raycast converts the opposite way, so the two must stay inverse.
QPointF ToScreen(QPointF windowPoint) {
  QQuickItem* canvas = Engine::Current().Canvas();
  return RectTransform(canvas).FromQt(canvas->mapFromScene(windowPoint));
}

// Depth first, children before their parent, so that the first hit is the topmost one. An item is
// a hit only if it carries an IPointerTarget.
void CollectHits(QQuickItem* item, QPointF scenePoint, List<QQuickItem*>& hits) {
  if (!item->isVisible() || item->scale() == 0) return;
  const bool inside = item->contains(item->mapFromScene(scenePoint));
  // Both cases drop the whole subtree. Without clipping, children that reach outside their parent
  // are still tested.
  if ((item->clip() && !inside) || !Objects::BlocksRaycasts(item)) return;
  auto children = item->childItems();
  // Siblings with the same z keep their order here, and the reverse walk then visits the later
  // one, which Qt paints on top, first.
  std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) CollectHits(*child, scenePoint, hits);
  if (inside && Objects::GetComponent<IPointerTarget>(item)) hits.push_back(item);
}

QQuickItem* TopHit(QPointF screenPoint) {
  const auto hits = Input::Raycast(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

// The nearest item from the hit outward with a press handler, or null. Whether its handlers take
// events now is left to HandlersOf.
QQuickItem* PressObjectFor(QQuickItem* hit) {
  while (hit && !Objects::GetComponent<IPressHandler>(hit)) hit = hit->parentItem();
  return hit;
}

void DropKeyboardFocus() {
  QQuickItem* canvas = Engine::Current().Canvas();
  if (canvas->window()->activeFocusItem() != canvas) canvas->forceActiveFocus();
}

}  // namespace

Input& Input::Current() { return Engine::Current().Pointers(); }

List<QQuickItem*> Input::Raycast(QPointF screenPoint) {
  QQuickItem* canvas = Engine::Current().Canvas();
  List<QQuickItem*> hits;
  CollectHits(canvas, canvas->mapToScene(RectTransform(canvas).ToQt(screenPoint)), hits);
  return hits;
}

List<PointerEvent> Input::Touches() const {
  List<PointerEvent> touches;
  for (const auto& [id, pointer] : pointers) touches.push_back(pointer.event);
  return touches;
}

bool Input::eventFilter(QObject*, QEvent* event) {
  bool taken = false;
  Guarded([&] {
    if (const auto* wheel = dynamic_cast<QWheelEvent*>(event)) {
      // Set before the handlers run, since a wheel event is kept from Qt even when no handler
      // wants it.
      taken = true;
      Wheel(*wheel);
    } else if (const auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
      taken = FilterMouse(*mouse);
    } else if (const auto* touch = dynamic_cast<QTouchEvent*>(event)) {
      taken = FilterTouch(*touch);
    } else if (const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr) {
      taken = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
      // A held key is taken at each repeat but raises `onBack` once.
      if (taken && !key->isAutoRepeat()) onBack.Raise();
    }
  });
  if (taken) event->accept();
  // A bare hover concerns only Qt's own items; anything else may start work in the next frame.
  const bool hover = event->type() == QEvent::MouseMove && !IsInHand();
  if (!hover && (taken || event->isInputEvent())) RequestFrame();
  return taken;
}

bool Input::FilterMouse(const QMouseEvent& event) {
  const QPointF position = lastPosition = ToScreen(event.position());
  const bool secondary = event.button() == Qt::RightButton;
  const int id = secondary ? RIGHT_BUTTON : LEFT_BUTTON;
  // A move names no button, so it goes to both ids. With neither down, Move returns false and Qt
  // gets the hover.
  if (event.type() == QEvent::MouseMove) {
    Move(RIGHT_BUTTON, position);
    return Move(LEFT_BUTTON, position);
  }
  // Other buttons are swallowed without a pointer.
  if (!secondary && event.button() != Qt::LeftButton) return true;
  if (event.type() == QEvent::MouseButtonPress) return Press(id, position, secondary);
  if (event.type() == QEvent::MouseButtonRelease) return Release(id);
  return Move(id, position);  // the double-click event, which follows a press
}

bool Input::FilterTouch(const QTouchEvent& event) {
  if (event.device()->type() == QInputDevice::DeviceType::TouchPad) return false;
  if (event.type() == QEvent::TouchCancel) {
    // Touches returns copies, so Release can remove entries from the map during the loop.
    for (const PointerEvent& touch : Touches()) Release(touch.id, true);
  }
  bool taken = true;
  for (const QEventPoint& point : event.points()) {
    const QPointF position = lastPosition = ToScreen(point.position());
    // `&=` does not short-circuit, so each point is handled even after one has returned false. A
    // single native point leaves the whole event to Qt.
    taken &= point.state() == QEventPoint::Pressed ? Press(point.id(), position, false) : Move(point.id(), position);
    // The Move above has already applied the final position, which the click test and OnPointerUp
    // rely on.
    if (point.state() == QEventPoint::Released) Release(point.id());
  }
  return taken;
}

void Input::Wheel(const QWheelEvent& wheel) {
  // An angle delta of 120 is one notch, 60 is half a notch.
  const WheelEvent event{ToScreen(wheel.position()), QPointF(wheel.angleDelta()) / QWheelEvent::DefaultDeltasPerStep};
  for (QQuickItem* item = TopHit(event.position); item; item = item->parentItem()) {
    if (HandlersOf<IWheelHandler>(item).Any([&](IWheelHandler* handler) { return handler->OnWheel(event); })) return;
  }
}

bool Input::Press(int id, QPointF position, bool secondary) {
  // Ends a press still held under this id, so that its handlers get their OnPointerUp or OnEndDrag
  // before the entry is reused.
  Release(id, true);
  QQuickItem* hit = TopHit(position);
  const auto targets = HandlersOf<IPointerTarget>(hit);
  Pointer& pointer = pointers[id];
  pointer.event = {.id = id, .secondary = secondary, .position = position, .pressPosition = position, .pressed = hit};
  pointer.samplePosition = position;
  pointer.sampleTime = Time::Elapsed();
  // A secondary press sends nothing yet; handlers hear of it only if it becomes a drag.
  if (secondary) return true;

  pointer.event.clickCount = CountClick(position);
  pointer.native = targets.Any(std::mem_fn(&IPointerTarget::TakesNativeInput));
  onPointerDown.Raise(pointer.event);
  if (pointer.native) return false;
  if (!targets.Any(std::mem_fn(&IPointerTarget::KeepsFocus))) DropKeyboardFocus();
  for (QQuickItem* item = hit; item; item = item->parentItem()) {
    SendToHandlers(HandlersOf<IDragHandler>(item), &IDragHandler::OnPotentialDrag, pointer.event);
  }
  pointer.pressObject = PressObjectFor(hit);
  SendToHandlers(HandlersOf<IPressHandler>(pointer.pressObject), &IPressHandler::OnPointerDown, pointer.event);
  return true;
}

bool Input::Move(int id, QPointF position) {
  const auto found = pointers.find(id);
  if (found == pointers.end()) return false;
  Pointer& pointer = found->second;
  PointerEvent& event = pointer.event;
  // A repeated position leaves `moveTime` alone, so that Release can tell how long the pointer has
  // rested.
  if (position == event.position) return !pointer.native;

  event.delta = position - std::exchange(event.position, position);
  pointer.moveTime = Time::Elapsed();
  // Events within one clock tick give no interval; the sample then stays, and the next speed
  // covers both steps. Speeds of 1000 and then 500 average to 750, but after a rest the old speed
  // is dropped.
  if (const double interval = pointer.moveTime - pointer.sampleTime; interval > 0) {
    const QPointF speed = (position - std::exchange(pointer.samplePosition, position)) / interval;
    event.velocity = event.velocity.isNull() || interval > REST_TIME ? speed : (event.velocity + speed) / 2;
    pointer.sampleTime = pointer.moveTime;
  }
  if (!event.secondary) onPointerMove.Raise(event);
  if (pointer.native) return false;
  // A press at (0, 0) becomes a drag at (12, 16), exactly 20 away. The same event then reaches
  // OnDrag, straight after OnBeginDrag.
  if (!event.dragging && QLineF(event.pressPosition, position).length() >= DRAG_THRESHOLD) BeginDrag(pointer);
  SendToHandlers(pointer.dragHandlers, &IDragHandler::OnDrag, event);
  return true;
}

// Goes outward to the first item with an accepting handler. If none accepts, `dragging` stays
// false, so the next move asks again and the release can still be a click.
void Input::BeginDrag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  for (QQuickItem* item = event.pressed; item; item = item->parentItem()) {
    for (IDragHandler* handler : HandlersOf<IDragHandler>(item)) {
      const bool accepts = event.secondary ? handler->AcceptsSecondaryDrag() : handler->AcceptsDrag(event);
      if (accepts) pointer.dragHandlers.push_back(handler);
    }
    if (pointer.dragHandlers.empty()) continue;
    event.dragging = true;
    // Another object has taken the drag, so the pressed one is let go now. Clearing `pressObject`
    // keeps Release from sending it a second OnPointerUp.
    if (item != pointer.pressObject) {
      SendToHandlers(HandlersOf<IPressHandler>(std::exchange(pointer.pressObject, nullptr)),
                     &IPressHandler::OnPointerUp, event);
    }
    return SendToHandlers(pointer.dragHandlers, &IDragHandler::OnBeginDrag, event);
  }
}

bool Input::Release(int id, bool cancelled) {
  // Taken out of the map first, so handlers that ask Touches or IsInHand no longer see this
  // pointer, while the node keeps its data alive to the end.
  auto node = pointers.extract(id);
  if (!node) return false;
  Pointer& pointer = node.mapped();
  PointerEvent& event = pointer.event;
  // With the last move at 2.00 s and the release at 2.15 s, the pointer has rested and leaves with
  // no speed.
  if (Time::Elapsed() - pointer.moveTime > REST_TIME) event.velocity = event.delta = {};

  // Decided before OnPointerUp, whose handlers may change what lies under the pointer.
  const bool clicked = !cancelled && !event.dragging && PressObjectFor(TopHit(event.position)) == pointer.pressObject;
  SendToHandlers(HandlersOf<IPressHandler>(pointer.pressObject), &IPressHandler::OnPointerUp, event);
  if (clicked) SendToHandlers(HandlersOf<IPressHandler>(pointer.pressObject), &IPressHandler::OnPointerClick, event);
  SendToHandlers(pointer.dragHandlers, &IDragHandler::OnEndDrag, event);
  if (!event.secondary) onPointerUp.Raise(event);
  return !pointer.native;
}

int Input::CountClick(QPointF position) {
  // Two separate statements, so that time and place are both recorded even when the press comes
  // too late.
  const bool soon = Time::Elapsed() - std::exchange(lastPressTime, Time::Elapsed()) <= DOUBLE_TAP_TIME;
  const bool near = QLineF(std::exchange(lastPressPosition, position), position).length() <= DOUBLE_TAP_DISTANCE;
  return clickCount = soon && near ? clickCount + 1 : 1;
}
