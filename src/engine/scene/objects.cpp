/*
 * Makes, finds, switches and destroys scene objects, and tells whether they can be seen. A copy is
 * built in a fixed order: created, given its parent, completed, prepared, and only then are its
 * pending behaviours created by the scene. The visibility tests go from cheap to costly: flags and
 * window first, then ancestors, then whatever is painted above.
 */
#include "engine/scene/objects.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/cover.h"
#include "engine/scene/scene.h"

namespace {
constexpr auto ACTIVE_SELF = "activeSelf";
constexpr auto BLOCKS_RAYCASTS = "blocksRaycasts";

bool IsNotSwitchedOff(const QQuickItem* item, const char* property) {
  const QVariant value = item->property(property);
  // A property that was never set reads as invalid and counts as on.
  return !value.isValid() || value.toBool();
}

/// Where the object lies in the window: its rectangle, or for one without a size, such as a pin centred on its place,
/// what its active children hold. Nothing for one that holds nothing with a size.
std::optional<QRectF> ContentArea(const QQuickItem* item) {
  const QRectF bounds = item->boundingRect();
  if (!bounds.isEmpty()) return item->mapRectToScene(bounds);
  std::optional<QRectF> area;
  for (const QQuickItem* child : item->childItems()) {
    if (!child->isVisible()) continue;
    // Children that hold nothing with a size are left out, so they do not stretch the area towards
    // their origin.
    if (const auto held = ContentArea(child)) area = area ? area->united(*held) : *held;
  }
  return area;
}
}  // namespace

QQmlComponent* Objects::LoadTemplate(const QString& path) { return Engine::Current().Stage().LoadTemplate(path); }

void Objects::Prefetch(const QString& path) { Engine::Current().Stage().Prefetch(path); }

// The loader posts what it asks of this thread as an event of the first user type, which the app does not use.
void Objects::AnswerLoader() { QCoreApplication::sendPostedEvents(nullptr, QEvent::User); }

QQuickItem* Objects::Instantiate(QQmlComponent* source, QQuickItem* parent,
                                 const std::function<void(QQuickItem*)>& prepare) {
  if (!source || !parent) Fail("A copy needs a template and a parent");
  QQmlContext* context = source->creationContext();
  Scene& scene = Engine::Current().Stage();
  // Taken before anything is created, so that CreatePending can tell this copy's behaviours from
  // those already waiting.
  const auto mark = scene.PendingMark();
  // The pointer owns the object until the release below, so leaving early deletes it.
  std::unique_ptr<QObject> object(source->beginCreate(context ? context : source->engine()->rootContext()));
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) {
    // Both parents are set before completion: the first owns the object, the second places it in
    // the scene, and components that complete can already see it.
    item->setParent(parent);
    item->setParentItem(parent);
  }
  // Completion is what makes widgets and components attach themselves to the scene. It is owed
  // after beginCreate even when the object is no item.
  if (object) source->completeCreate();
  if (!item || source->isError()) Fail("Cannot make " + source->url().toString() + ": " + source->errorString());
  // Without this, QML's garbage collector could delete an object that code still uses.
  QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
  // Runs before the created hooks, so they find what the caller has set.
  if (prepare) prepare(item);
  scene.CreatePending(mark);
  return item;
}

void Objects::Destroy(QQuickItem* item) {
  if (item) Engine::Current().Stage().Doom(item);
}

void Objects::Remove(QQuickItem* item) {
  // Hiding takes effect at once and ends the routines, while the destruction itself waits for the
  // scene.
  SetActive(item, false);
  Destroy(item);
}

void Objects::RemoveChildren(QQuickItem* parent) {
  for (QQuickItem* child : parent->childItems()) Remove(child);
}

bool Objects::IsBeingDestroyed(const QQuickItem* item) {
  // An object also counts as doomed when any ancestor is.
  return item && (Engine::Current().Stage().IsDoomed(item) || IsBeingDestroyed(item->parentItem()));
}

void Objects::SetActive(QQuickItem* item, bool active) {
  if (!item) return;
  // Recorded before setVisible, whose change signal runs hooks that may already ask IsActiveSelf.
  item->setProperty(ACTIVE_SELF, active);
  item->setVisible(active);
}

bool Objects::IsActiveSelf(const QQuickItem* item) {
  // Qt tells only the combined state, so under an inactive parent the last value set from code stands in.
  const QQuickItem* parent = item->parentItem();
  // Under a visible parent the combined state equals the object's own.
  return !parent || parent->isVisible() ? item->isVisible() : IsNotSwitchedOff(item, ACTIVE_SELF);
}

bool Objects::IsShown(const QQuickItem* item) {
  if (!item || !item->isVisible() || !item->window()) return false;
  const QRectF window({}, item->window()->size());
  const QRectF bounds = item->boundingRect();
  const bool sized = !bounds.isEmpty();
  // An object with no sized content is taken to fill the window, so this test does not rule it
  // out.
  if (!ContentArea(item).value_or(window).intersects(window)) return false;
  for (const QQuickItem* each = item; each; each = each->parentItem()) {
    // An item's opacity does not include its ancestors', so each one is checked.
    if (each->opacity() <= 0) return false;
    // Compared in the clipping ancestor's coordinates. An object without a size has no rectangle
    // to compare and skips this.
    if (sized && each != item && each->clip() && !item->mapRectToItem(each, bounds).intersects(each->boundingRect())) {
      return false;
    }
  }
  return !IsCovered(item);
}

bool Objects::IsCovered(const QQuickItem* item) {
  if (!item || !item->window()) return false;
  const QRectF window({}, item->window()->size());
  const QRectF placed = ContentArea(item).value_or(window);
  const QRectF inside = placed & window;
  // Only the part inside the window has to be covered: in a window 400 wide, an object from 300 to
  // 500 is tested from 300 to 400. One wholly outside keeps its own place, because the empty
  // intersection is a rectangle at the origin, which a screen's ground would seem to hold.
  return Engine::Current().Covers().Hides(item, inside.isEmpty() ? placed : inside);
}

void Objects::RelayOut(QQuickItem* root) {
  if (!root) return;
  // Tested by name because the class has no public header. The call only schedules the layout for
  // the next polish.
  if (root->inherits("QQuickLayout")) root->polish();
  for (QQuickItem* child : root->childItems()) RelayOut(child);
}

void Objects::SetBlocksRaycasts(QQuickItem* item, bool blocks) { item->setProperty(BLOCKS_RAYCASTS, blocks); }

bool Objects::BlocksRaycasts(const QQuickItem* item) { return IsNotSwitchedOff(item, BLOCKS_RAYCASTS); }

void Objects::Adopt(QQuickItem* item, Component* component) {
  Scene& scene = Engine::Current().Stage();
  const auto mark = scene.PendingMark();
  // The parent comes first, since a component finds its item through it.
  component->setParent(item);
  scene.Add(component);
  scene.CreatePending(mark);
}

QQuickItem* Objects::Find(const QString& name, QQuickItem* root) {
  if (!root) root = Engine::Current().Canvas();
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    // Depth first: a match deep inside the first child is returned before a second child of that
    // name. The root itself is not compared.
    if (QQuickItem* found = Find(name, child)) return found;
  }
  return nullptr;
}

QString Objects::Describe(const QObject* object) {
  QStringList files;
  // A component is no item, so the walk starts at its parent.
  const QObject* holder = object && !object->isQuickItemType() ? object->parent() : object;
  for (const QQuickItem* item = qobject_cast<const QQuickItem*>(holder); item; item = item->parentItem()) {
    const QQmlContext* context = qmlContext(item);
    const QString file = context ? context->baseUrl().fileName() : QString();
    // Items from one file are named once, innermost file first, as in "Label in Row.qml <
    // Page.qml".
    if (!file.isEmpty() && !files.contains(file)) files << file;
  }
  return QString("%1 in %2").arg(object ? object->metaObject()->className() : "nothing", files.join(" < "));
}
