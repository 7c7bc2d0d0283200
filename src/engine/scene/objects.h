#pragma once

#include <QQuickItem>

#include "engine/base/list.h"
#include "engine/base/log.h"

class Component;
class QQmlComponent;

/// Operations on scene objects, which are plain `QQuickItem`s.
namespace Objects {

/// The template `content/<path>.qml`, or null when there is none. One that does not compile is reported by QML.
QQmlComponent* LoadTemplate(const QString& path);
/// Starts reading a template in the background, for a `LoadTemplate` to come.
void Prefetch(const QString& path);
/// Does what QML's loader thread waits for this thread to do, such as starting a module that a template imports, or
/// telling that a template has been read. For work between a `Prefetch` and its `LoadTemplate`, which does it too.
void AnswerLoader();

/// Makes a copy of a template as the last child of `parent` and runs its created and enabled hooks. Throws on failure.
/// `prepare` sees the complete copy before those hooks.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent,
                        const std::function<void(QQuickItem*)>& prepare = {});

/// Destroys the object at the end of the frame. Harmless for null, or twice.
void Destroy(QQuickItem* item);
/// Takes the object out of view and out of its layout now, and destroys it at the end of the frame.
void Remove(QQuickItem* item);
/// Removes every child object; not for a container whose template has children that must stay.
void RemoveChildren(QQuickItem* parent);
/// Whether the object or one of its ancestors goes at the end of this frame.
bool IsBeingDestroyed(const QQuickItem* item);

/// Null is skipped, which suits optional fields.
void SetActive(QQuickItem* item, bool active);
template <class T>
void SetActive(const List<T*>& items, bool active) {
  for (T* item : items) SetActive(item, active);
}
/// The object's own switch, whatever its ancestors' are. `item->isVisible()` includes theirs.
bool IsActiveSelf(const QQuickItem* item);

/// Whether anything of the object can be seen: it is active and not wholly transparent, nor is an ancestor, it lies
/// at least partly inside the window and every ancestor that clips, and it is not covered. One without a size lies
/// where what it holds does, which may stand outside it.
bool IsShown(const QQuickItem* item);
/// Whether an opaque object stacked above it, such as the ground of a screen that fills the window, hides all of the
/// object that lies inside the window; for one without a size, all that its children hold, or all of the window where
/// they hold nothing. One wholly outside the window is not covered, since it may be on its way in.
bool IsCovered(const QQuickItem* item);

/// Has every layout at or below `root` arranged again in the next frame. Qt 6.4 may arrange a nested layout with the
/// children it knew before a change of its size, and then not again while that size stays, so a child shown during a
/// set-up can stay without a width; calling this after such a set-up lays them out.
void RelayOut(QQuickItem* root);

/// Whether the pointer can hit the object and what is inside it; a template says `property bool blocksRaycasts`.
void SetBlocksRaycasts(QQuickItem* item, bool blocks);
bool BlocksRaycasts(const QQuickItem* item);

/// Gives a component made in code to `item`; see `AddComponent`.
void Adopt(QQuickItem* item, Component* component);

/// The item itself and its components, as far as they are a `T` (a class or an interface).
template <class T>
List<T*> GetComponents(QQuickItem* item) {
  List<T*> found;
  if (!item) return found;
  if (auto* own = dynamic_cast<T*>(item)) found.push_back(own);
  for (QObject* child : item->children()) {
    if (auto* component = child->isQuickItemType() ? nullptr : dynamic_cast<T*>(child)) found.push_back(component);
  }
  return found;
}

template <class T>
T* GetComponent(QQuickItem* item) {
  const auto found = GetComponents<T>(item);
  return found.empty() ? nullptr : found.front();
}

/// The nearest `T` on the item or its ancestors.
template <class T>
T* GetComponentInParent(QQuickItem* item) {
  for (; item; item = item->parentItem()) {
    if (T* found = GetComponent<T>(item)) return found;
  }
  return nullptr;
}

/// Every `T` on the item and below it, active or not, outer ones first.
template <class T>
List<T*> GetComponentsInChildren(QQuickItem* item) {
  auto found = GetComponents<T>(item);
  if (!item) return found;
  for (QQuickItem* child : item->childItems()) found.Append(GetComponentsInChildren<T>(child));
  return found;
}

/// Makes a copy of a template and gives the `T` on its root.
template <class T>
T* Instantiate(QQmlComponent* source, QQuickItem* parent) {
  QQuickItem* item = Instantiate(source, parent);
  T* component = GetComponent<T>(item);
  if (component) return component;
  Remove(item);
  Fail(QString("The template's root has no %1").arg(typeid(T).name()));
}

/// The object's class and the files of the templates around it, inner first; for reports.
QString Describe(const QObject* object);

/// The first object with this `objectName`, below `root` or in the whole scene.
QQuickItem* Find(const QString& name, QQuickItem* root = nullptr);

}  // namespace Objects
