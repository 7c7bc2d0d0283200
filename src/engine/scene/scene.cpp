/*
 * Takes behaviours from a queue of new ones, through their created and enabled hooks, and runs
 * those in the step list until they need no more steps; doomed objects are ended and deleted
 * together. Additions to these lists ask for a frame. Hooks can add or destroy behaviours while a
 * list is walked, hence the weak pointers, copies and loops by index. Templates that load are kept
 * by path.
 */
#include "engine/scene/scene.h"

#include <QFile>
#include <QQmlComponent>

#include "engine/scene/objects.h"

namespace {
template <class Function>
void ForEachBehaviour(QQuickItem* root, Function function) {
  const auto found = Objects::GetComponentsInChildren<Behaviour>(root);
  // The weak copies are taken before the first call, since a call may destroy behaviours that come
  // later in the list.
  for (const Weak<Behaviour>& behaviour : std::vector<Weak<Behaviour>>(found.begin(), found.end())) {
    if (behaviour) Guarded(function, *behaviour.Get());
  }
}
}  // namespace

Scene::Scene() {
  // Waits for the registration thread and passes on an exception from it, so that the types are
  // known before a template is read.
  typesRegistered.get();
  qml.addImportPath("qrc:/content");
}

namespace {
// A path "a/b" gives ":/content/a/b.qml" for QFile; with "qrc" in front it is the URL for QML.
QString FileOf(const QString& path) { return ":/content/" + path + ".qml"; }
}  // namespace

void Scene::Prefetch(const QString& path) {
  if (templates.contains(path) || prefetches.contains(path) || !QFile::exists(FileOf(path))) return;
  prefetches[path] = new QQmlComponent(&qml, QUrl("qrc" + FileOf(path)), QQmlComponent::Asynchronous, &qml);
}

QQmlComponent* Scene::LoadTemplate(const QString& path) {
  if (QQmlComponent* known = templates.value(path)) return known;
  const QString file = FileOf(path);
  if (!QFile::exists(file)) return nullptr;
  // Where a prefetch is under way, this waits only for the rest of it.
  auto* loaded = new QQmlComponent(&qml, QUrl("qrc" + file), &qml);
  // Deleted only once the new component exists, so that what was read so far stays in use until
  // then. Without a prefetch this deletes null, which does nothing.
  delete prefetches.take(path);
  if (loaded->isError()) {
    qWarning().noquote() << loaded->errorString();
    delete loaded;
    return nullptr;
  }
  return templates[path] = loaded;
}

void Scene::Add(Behaviour* behaviour) {
  pending.emplace_back(behaviour);
  RequestFrame();
}

void Scene::CreatePending(std::size_t mark) {
  std::vector<Weak<Behaviour>> batch(pending.begin() + mark, pending.end());
  // Cut off before any hook runs, so that what a hook queues is kept apart from this batch. With a
  // mark of 3 and 5 queued, the last two are created and the first three stay.
  pending.resize(mark);
  std::erase_if(batch, [](const auto& behaviour) { return !behaviour; });
  // QML completes inner objects first; components come after widgets, which they may use in their created hook.
  std::stable_partition(batch.begin(), batch.end(),
                        [](const auto& behaviour) { return behaviour->self->isQuickItemType(); });
  for (const auto& behaviour : batch) {
    if (behaviour) behaviour->Create();
  }
  // A second loop, so that the whole batch has been created before any of it is enabled.
  for (const auto& behaviour : batch) {
    if (behaviour) behaviour->SyncEnabled();
  }
}

void Scene::AddToSteps(Behaviour* behaviour) {
  // The flag keeps a behaviour from being listed, and so stepped, twice; RunStep clears it when it
  // drops the behaviour.
  if (!std::exchange(behaviour->stepping, true)) stepping.emplace_back(behaviour);
  RequestFrame();
}

bool Scene::NeedsFrame() const {
  const auto asks = [](const Weak<Behaviour>& behaviour) { return behaviour && behaviour->NeedsFrame(); };
  return !pending.empty() || !doomed.empty() || std::any_of(stepping.begin(), stepping.end(), asks);
}

QStringList Scene::Wakers() const {
  QStringList wakers;
  if (!pending.empty()) wakers << QString("%1 to create").arg(pending.size());
  if (!doomed.empty()) wakers << QString("%1 to destroy").arg(doomed.size());
  for (const auto& behaviour : stepping) {
    if (behaviour && behaviour->NeedsFrame()) wakers << Objects::Describe(behaviour->self);
  }
  return wakers;
}

void Scene::RunStep(Behaviour::Step step) {
  // By index, since a hook may add behaviours.
  for (std::size_t i = 0; i < stepping.size(); ++i) {
    if (Behaviour* behaviour = stepping[i]) behaviour->RunStep(step);
  }
  std::erase_if(stepping,
                [](const auto& behaviour) { return !behaviour || !(behaviour->stepping = behaviour->NeedsSteps()); });
}

void Scene::Doom(QQuickItem* item) {
  if (IsDoomed(item)) return;
  doomed.emplace_back(item);
  RequestFrame();
}

bool Scene::IsDoomed(const QQuickItem* item) const {
  return std::any_of(doomed.begin(), doomed.end(), [=](const auto& other) { return other.data() == item; });
}

void Scene::EndDoomed() {
  // Twice, since a late hook may start a task on a behaviour that has ended, and its guards must find that whole.
  for (int pass = 0; pass < 2; ++pass) {
    // By index, since a hook may doom further objects.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
      ForEachBehaviour(doomed[i], [](Behaviour& behaviour) { behaviour.End(); });
    }
  }
}

void Scene::DestroyDoomed() {
  EndDoomed();
  // The list is emptied first, so an object doomed by a destructor waits for the next round. An
  // object already deleted along with its doomed parent is null here.
  for (const auto& item : std::exchange(doomed, {})) delete item.data();
}

void Scene::SendPause(QQuickItem* root, bool paused) {
  ForEachBehaviour(root, [=](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void Scene::SendFocus(QQuickItem* root, bool focused) {
  ForEachBehaviour(root, [=](Behaviour& behaviour) { behaviour.OnAppFocus(focused); });
}

void Scene::SendLowMemory(QQuickItem* root) {
  ForEachBehaviour(root, [](Behaviour& behaviour) { behaviour.OnLowMemory(); });
}

void Scene::SendQuit(QQuickItem* root) {
  ForEachBehaviour(root, [](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}
