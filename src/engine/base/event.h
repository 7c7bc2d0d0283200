#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"

/// What an event keeps of each listener.
struct Listener {
  QPointer<const QObject> owner;
  bool once = false;
  bool cancelled = false;

  bool IsAlive() const { return owner && !cancelled; }
};

/// A way to leave an event early. Dropping the handle changes nothing: a subscription ends with its owner.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Listener> listener) : listener(std::move(listener)) {}

  void Cancel() {
    if (const auto alive = listener.lock()) alive->cancelled = true;
  }
  bool IsActive() const {
    const auto alive = listener.lock();
    return alive && alive->IsAlive();
  }

 private:
  std::weak_ptr<Listener> listener;
};

/// Calls its handlers in subscription order. They may subscribe, leave or destroy the event while it is raised.
template <class... Arguments>
class Event {
 public:
  using Handler = std::function<void(const Arguments&...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// `handler` is a callable or a member function of `owner`; it takes all of the event's arguments or none.
  template <class Owner, class Function>
  Subscription Subscribe(Owner* owner, Function handler) {
    return Add(owner, Adapt(owner, std::move(handler)), false);
  }
  /// The same for the next raise only.
  template <class Owner, class Function>
  Subscription Once(Owner* owner, Function handler) {
    return Add(owner, Adapt(owner, std::move(handler)), true);
  }

  void Unsubscribe(const QObject* owner) {
    for (const auto& entry : entries) entry->cancelled |= entry->owner == owner;
  }
  void Clear() {
    for (const auto& entry : entries) entry->cancelled = true;
    entries.clear();
  }

  void Raise(const Arguments&... arguments) const {
    const auto snapshot = entries;
    for (const auto& entry : snapshot) {
      if (!entry->IsAlive()) continue;
      entry->cancelled = entry->once;
      Guarded(entry->handler, arguments...);
    }
  }

 private:
  struct Entry : Listener {
    Handler handler;
  };

  template <class Owner, class Function>
  static Handler Adapt([[maybe_unused]] Owner* owner, Function handler) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return Adapt(owner, std::bind_front(handler, owner));
    } else if constexpr (std::is_invocable_v<Function&, const Arguments&...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](const Arguments&...) mutable { handler(); };
    }
  }

  Subscription Add(const QObject* owner, Handler handler, bool once) {
    std::erase_if(entries, [](const auto& entry) { return !entry->IsAlive(); });
    entries.push_back(std::make_shared<Entry>(Entry{{owner, once}, std::move(handler)}));
    return Subscription(entries.back());
  }

  std::vector<std::shared_ptr<Entry>> entries;
};

/// A value that tells when it changes.
template <class T>
class Reactive {
 public:
  explicit Reactive(T initial = {}) : value(std::move(initial)) {}

  const T& Value() const { return value; }
  void Set(T next) {
    if (next == value) return;
    value = next;
    onChanged.Raise(next);
  }
  /// Calls `handler` with the value now and after every change.
  Subscription Observe(const QObject* owner, std::function<void(const T&)> handler) {
    Guarded(handler, value);
    return onChanged.Subscribe(owner, std::move(handler));
  }

  Event<T> onChanged;

 private:
  T value;
};
