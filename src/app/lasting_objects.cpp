/*
 * Gives a scene object the engine's canvas as both visual parent and owner, so that destroying its
 * old scene leaves it alone. A singleton decides this earlier, in its created hook: while the
 * first registered instance lives, a later one removes its own object.
 */
#include "app/lasting_objects.h"

#include "engine/engine.h"

namespace {

struct FirstGlobalSystems {
  Weak<GlobalSystemsSingleton> instance;
};

void MoveOutOfScene(QQuickItem* item) {
  QQuickItem* root = Engine::Current().Canvas();
  item->setParentItem(root);
  item->setParent(root);
}

}  // namespace

void DontDestroy::OnStarted() { MoveOutOfScene(Item()); }

void GlobalSystemsSingleton::OnCreated() {
  auto& instance = AppWide<FirstGlobalSystems>().instance;
  if (instance) return Objects::Remove(Item());
  instance = this;
  MoveOutOfScene(Item());
}

QML_TYPE(DontDestroy)
QML_TYPE(GlobalSystemsSingleton)
#include "moc_lasting_objects.cpp"
