/*
 * Flattens the item tree, keeps the items that match and have a visible point, and drops matches
 * nested in another match. `Find` and `Texts` both go through `InView`, which asks `VisiblePoint`
 * about each match, so they share one notion of being in view. Nothing is cached: a search walks
 * the tree again from the canvas.
 */
#include "support/screen_reader.h"

#include <QTextDocumentFragment>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"

namespace {

/// The canvas, the scene and a layer: children at this depth are whole popups.
constexpr int POPUP_DEPTH = 3;

// Outermost first. The root has no parent and is left out, so index 0 is the root's child on the
// way to `item`.
List<QQuickItem*> PathFromCanvas(QQuickItem* item) {
  List<QQuickItem*> path;
  for (; item && item->parentItem(); item = item->parentItem()) path.Insert(0, item);
  return path;
}

// The first depth at which the two paths part decides, by z and then by sibling order. Items that
// part below `POPUP_DEPTH`, or of which one contains the other, share a popup and do not count as
// covered.
bool IsInOtherPopupAbove(QQuickItem* cover, QQuickItem* item) {
  const auto above = PathFromCanvas(cover);
  const auto below = PathFromCanvas(item);
  for (int depth = 1; depth <= POPUP_DEPTH && above.HasIndex(depth) && below.HasIndex(depth); ++depth) {
    if (above[depth] == below[depth]) continue;
    const auto order = [](QQuickItem* branch) { return std::pair(branch->z(), RectTransform(branch).SiblingIndex()); };
    return order(above[depth]) > order(below[depth]);
  }
  return false;
}

void CollectFrontFirst(QQuickItem* item, List<QQuickItem*>& items) {
  if (!item->isVisible() || item->opacity() == 0) return;
  const auto children = item->childItems();
  // The parent goes in ahead of its descendants, though they are drawn over it: `InView` has to
  // meet an outer match before those inside it.
  const int own = items.Count();
  for (auto child = children.rbegin(); child != children.rend(); ++child) CollectFrontFirst(*child, items);
  items.Insert(own, item);
}

QStringList TextsOf(const QQuickItem* item) {
  QStringList texts;
  for (const char* property : {"text", "label", "placeholder"}) {
    const QString text = item->property(property).toString();
    if (text.isEmpty()) continue;
    texts << text;
    // Marked-up text is listed raw and plain, so "<b>Hi</b>" is also found as "Hi".
    if (text.contains('<')) texts << QTextDocumentFragment::fromHtml(text).toPlainText();
  }
  return texts;
}

List<QQuickItem*> InView(const std::function<bool(QQuickItem*)>& matches) {
  List<QQuickItem*> items;
  CollectFrontFirst(Engine::Current().Canvas(), items);
  items.RemoveIf([&](QQuickItem* item) { return !matches(item) || !ScreenReader::VisiblePoint(item); });
  // A control and the text inside it count once.
  List<QQuickItem*> outermost;
  for (QQuickItem* item : items) {
    if (!outermost.Any([&](QQuickItem* outer) { return outer->isAncestorOf(item); })) outermost.push_back(item);
  }
  return outermost;
}

}  // namespace

std::optional<QPointF> ScreenReader::VisiblePoint(QQuickItem* item) {
  if (!item || !item->isVisible()) return std::nullopt;
  QRectF area = RectTransform(item).ScreenRect() & Screen::Bounds();
  // `isVisible` already reflects the ancestors, but `opacity` and `clip` are each item's own, so
  // the whole chain is checked.
  for (QQuickItem* outer = item; outer; outer = outer->parentItem()) {
    if (outer->opacity() == 0) return std::nullopt;
    if (outer->clip()) area &= RectTransform(outer).ScreenRect();
  }
  if (area.isEmpty()) return std::nullopt;
  const auto hits = Input::Raycast(area.center());
  if (!hits.empty() && IsInOtherPopupAbove(hits.front(), item)) return std::nullopt;
  return area.center();
}

List<QQuickItem*> ScreenReader::Find(const QString& name) {
  const auto exact =
      InView([&](QQuickItem* item) { return item->objectName() == name || TextsOf(item).contains(name); });
  if (!exact.empty()) return exact;
  return InView([&](QQuickItem* item) { return !TextsOf(item).filter(name).empty(); });
}

QStringList ScreenReader::Texts() {
  QStringList texts;
  for (QQuickItem* item : InView([](QQuickItem* item) { return !TextsOf(item).empty(); })) {
    // Prepending turns the front-first order round.
    texts.prepend(TextsOf(item).first().left(50));
  }
  return texts;
}
