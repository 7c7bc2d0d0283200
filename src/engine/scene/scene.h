#pragma once

#include <QHash>
#include <QQmlEngine>
#include <future>

#include "engine/base/weak.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/fields.h"

/// Drives the life cycle of all behaviours. Feature code goes through `Objects` instead.
class Scene {
 public:
  Scene();

  QQmlEngine& Qml() { return qml; }
  QQmlComponent* LoadTemplate(const QString& path);
  /// Has QML's loader thread read a template that will soon be needed, while this thread does other work.
  void Prefetch(const QString& path);

  /// Queues a completed behaviour for its created hook.
  void Add(Behaviour* behaviour);
  std::size_t PendingMark() const { return pending.size(); }
  /// Creates and enables what was queued since `mark`.
  void CreatePending(std::size_t mark = 0);
  void AddToSteps(Behaviour* behaviour);

  void Start() { RunStep(Behaviour::StepCount); }
  void FixedUpdate() { RunStep(Behaviour::Fixed); }
  void Update() { RunStep(Behaviour::Normal); }
  void LateUpdate() { RunStep(Behaviour::Late); }
  /// Whether something is to be created, started, stepped or destroyed in the next frame.
  bool NeedsFrame() const;
  /// Each behaviour that asks for the next frame, with the templates that it lies in.
  QStringList Wakers() const;

  void Doom(QQuickItem* item);
  bool IsDoomed(const QQuickItem* item) const;
  /// Runs the destroy hooks, all of them before anything is deleted.
  void EndDoomed();
  void DestroyDoomed();

  static void SendPause(QQuickItem* root, bool paused);
  static void SendFocus(QQuickItem* root, bool focused);
  static void SendLowMemory(QQuickItem* root);
  static void SendQuit(QQuickItem* root);

 private:
  void RunStep(Behaviour::Step step);

  /// The app's types are registered on a thread of their own while QML's engine is made, before anything is read.
  std::future<void> typesRegistered = std::async(std::launch::async, RegisterQmlTypes);
  QQmlEngine qml;
  QHash<QString, QQmlComponent*> templates;
  QHash<QString, QQmlComponent*> prefetches;
  std::vector<Weak<Behaviour>> pending;
  std::vector<Weak<Behaviour>> stepping;
  std::vector<QPointer<QQuickItem>> doomed;
};
