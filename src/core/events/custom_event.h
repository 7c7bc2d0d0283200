#pragma once

#include "engine/base/args.h"
#include "engine/base/log.h"

/// The name of one of the events that share a text. Each of them carries a record of its own type, `R`, or nothing for
/// `void`, by which a listener tells it from the others: its `EventTable` hears it with that record alone.
template <class R = void>
struct SharedEvent {
  const char* name;
};

/// Receives the named events by which screens, cells and data sources talk. Implementers are QObjects.
class ICustomEventListener {
 public:
  virtual ~ICustomEventListener() = default;
  /// `args` holds the event's record by value: `args.Get<PostIdArgs>()`.
  virtual void OnEvent(QObject* sender, const QString& evName, const Arg& args) = 0;
};

/// Sends named events to one listener, which it holds weakly. Implementers are QObjects.
class ICustomEventSender {
 public:
  virtual ~ICustomEventSender() = default;
  virtual void SetOneListener(ICustomEventListener* newListener) { listener = newListener; }

 protected:
  /// Does nothing without a listener.
  void SendEvent(const QString& evName, const Arg& args = {}) {
    if (listener) Guarded([&] { listener->OnEvent(AsObject(this), evName, args); });
  }
  template <class R>
  void SendEvent(SharedEvent<R> event, R record) {
    SendEvent(event.name, Arg(std::move(record)));
  }
  void SendEvent(SharedEvent<> event) { SendEvent(event.name); }

  Weak<ICustomEventListener> listener;
};
