#pragma once

#include "engine/base/args.h"
#include "engine/base/log.h"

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

  Weak<ICustomEventListener> listener;
};
