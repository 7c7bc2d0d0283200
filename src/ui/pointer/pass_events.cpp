/*
 * Sends pointer events that reach one item on to another, found by a raycast at the pointer. Drags
 * keep the target found at pointer-down, while pointer-up looks again and leaves its find for a
 * click that follows. The overlay class picks its receiver at pointer-down and uses it at the
 * click. Targets sit in `QPointer`s, so one destroyed in between reads as null.
 */
#include "ui/pointer/pass_events.h"

#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/scroll/scroll_view.h"

namespace {
// `Handler` is deduced from the method pointer, so the method passed decides which interface is
// looked up on the target.
template <class Handler>
void Forward(QQuickItem* target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  SendToHandlers(HandlersOf<Handler>(target), method, event);
}
}  // namespace

QQuickItem* PassDragEvents::FindTarget(QPointF position) const {
  const auto hits = Input::Raycast(position);
  if (!passToScrollConflictManager) {
    const int own = hits.IndexOf(Item());
    // With its own item at index 1 of three hits, this gives index 2. An item that is last, or not
    // hit at all, gives null.
    return own >= 0 && hits.HasIndex(own + 1) ? hits[own + 1] : nullptr;
  }
  for (QQuickItem* hit : hits) {
    auto* view = Objects::GetComponentInParent<ScrollView>(hit);
    // A view on its own item is skipped, or the events would come straight back here.
    if (view && view != Item()) return view;
  }
  return nullptr;
}

void PassDragEvents::OnPointerDown(const PointerEvent& event) {
  dragTarget = newTarget = FindTarget(event.position);
  Forward(newTarget, &IDragHandler::OnPotentialDrag, event);
  Forward(newTarget, &IPressHandler::OnPointerDown, event);
}

void PassDragEvents::OnPointerUp(const PointerEvent& event) {
  newTarget = FindTarget(event.position);
  Forward(newTarget, &IPressHandler::OnPointerUp, event);
}

bool PassDragEvents::AcceptsDrag(const PointerEvent& event) const {
  return HandlersOf<IDragHandler>(dragTarget).Any([&](IDragHandler* handler) { return handler->AcceptsDrag(event); });
}

void PassDragEvents::OnBeginDrag(const PointerEvent& event) { Forward(dragTarget, &IDragHandler::OnBeginDrag, event); }

void PassDragEvents::OnDrag(const PointerEvent& event) { Forward(dragTarget, &IDragHandler::OnDrag, event); }

void PassDragEvents::OnEndDrag(const PointerEvent& event) { Forward(dragTarget, &IDragHandler::OnEndDrag, event); }

void PassOnPointerEvent::OnPointerClick(const PointerEvent& event) {
  Forward(newTarget, &IPressHandler::OnPointerClick, event);
}

void PassPointerClickToTarget::OnPointerDown(const PointerEvent& event) {
  const bool opened = canvasGroup && !Objects::BlocksRaycasts(canvasGroup);
  // The group blocks raycasts just for this one search; a group that blocked them already is left
  // as it is.
  if (opened) Objects::SetBlocksRaycasts(canvasGroup, true);
  const auto hits = Input::Raycast(event.position);
  if (opened) Objects::SetBlocksRaycasts(canvasGroup, false);
  // `isAncestorOf` is false for `target` itself, so a tap beside its children leaves null and the
  // click falls back to `target`.
  clickTarget = hits.Find([this](QQuickItem* hit) { return hit != Item() && target->isAncestorOf(hit); });
}

void PassPointerClickToTarget::OnPointerClick(const PointerEvent& event) {
  QQuickItem* receiver = clickTarget ? clickTarget.data() : target;
  // Without this check, an overlay whose `target` is its own item would call itself again and
  // again.
  if (receiver != Item()) Forward(receiver, &IPressHandler::OnPointerClick, event);
}

QML_TYPE(PassDragEvents)
QML_TYPE(PassOnPointerEvent)
QML_TYPE(PassPointerClickToTarget)

#include "moc_pass_events.cpp"
