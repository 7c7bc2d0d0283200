#pragma once

#include <QHash>
#include <functional>
#include <optional>
#include <type_traits>

#include "core/events/custom_event.h"
#include "engine/base/args.h"
#include "engine/base/list.h"
#include "engine/base/log.h"

/// The events that one listener handles, each name bound once to a handler that takes the event's record:
///
///     events.On<PostIdArgs>(PostEvents::DELETE_POST, [this](const PostIdArgs& deleted) { Forget(deleted.postId); })
///         .On(ChatEvents::WALL_DELETED, [this] { Close(); });
///
///     void Chat::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
///       if (!events.Handle(sender, evName, args)) messages->OnEvent(sender, evName, args);
///     }
///
/// A name that several events share is bound with the `SharedEvent` of each that the listener hears, and an event of
/// that name with another record passes on as an unbound name does.
///
/// A handler may also take the sender first. An event that comes with another record than its handler's is logged as
/// an error, by name and type, and not handled further. One whose record may be left out, as a dismissed picker's,
/// binds `std::optional<R>`, and its handler gets none for an event that came with nothing.
class EventTable {
 public:
  template <class R, class Handler>
  EventTable& On(const QString& name, Handler handler) {
    return Bind(name, [name, handler = std::move(handler)](QObject* sender, const Arg& args) {
      if constexpr (IsOptional<R>::value) {
        using Held = typename R::value_type;
        const Held* record = args.Peek<Held>();
        if (!record && !args.IsNone()) return WrongRecord(name, args, TypeName(typeid(Held)) + " or nothing");
        Call<R>(handler, sender, record ? R(*record) : R());
      } else {
        const R* record = args.Peek<R>();
        if (!record) return WrongRecord(name, args, TypeName(typeid(R)));
        Call<R>(handler, sender, *record);
      }
    });
  }

  /// For an event that carries nothing, or whose record the handler does not read.
  template <class Handler>
  EventTable& On(const QString& name, Handler handler) {
    return Bind(name, Unread(std::move(handler)));
  }

  /// One of the events that share a name, heard with its own record alone.
  template <class R, class Handler>
  EventTable& On(SharedEvent<R> event, Handler handler) {
    if constexpr (std::is_void_v<R>) {
      return Bind(
          event.name, typeid(void), [](const Arg& args) { return args.IsNone(); }, Unread(std::move(handler)));
    } else {
      return Bind(
          event.name, typeid(R), [](const Arg& args) { return args.Peek<R>() != nullptr; },
          [handler = std::move(handler)](QObject* sender, const Arg& args) {
            Call<R>(handler, sender, *args.Peek<R>());
          });
    }
  }

  /// Whether `name` is bound for these `args`; when it is, its handler has run.
  bool Handle(QObject* sender, const QString& name, const Arg& args) const {
    const auto found = handlers.constFind(name);
    if (found == handlers.constEnd()) return false;
    for (const Binding& binding : *found) {
      if (binding.hears && !binding.hears(args)) continue;
      binding.handler(sender, args);
      return true;
    }
    return false;
  }
  bool Binds(const QString& name) const { return handlers.contains(name); }

 private:
  using Bound = std::function<void(QObject*, const Arg&)>;
  struct Binding {
    /// The record of a shared name's event, or null for the one event of a name.
    const std::type_info* record;
    bool (*hears)(const Arg&);
    Bound handler;
  };
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  template <class R, class Handler>
  static void Call(Handler& handler, QObject* sender, const R& record) {
    if constexpr (std::is_invocable_v<Handler&, QObject*, const R&>) {
      handler(sender, record);
    } else if constexpr (std::is_invocable_v<Handler&, const R&>) {
      handler(record);
    } else {
      Unread(handler)(sender, {});
    }
  }

  template <class Handler>
  static Bound Unread(Handler handler) {
    return [handler = std::move(handler)](QObject* sender, const Arg&) {
      if constexpr (std::is_invocable_v<Handler&, QObject*>) {
        handler(sender);
      } else {
        handler();
      }
    };
  }

  EventTable& Bind(const QString& name, Bound handler) { return Bind(name, {nullptr, nullptr, std::move(handler)}); }
  EventTable& Bind(const QString& name, const std::type_info& record, bool (*hears)(const Arg&), Bound handler) {
    return Bind(name, {&record, hears, std::move(handler)});
  }
  EventTable& Bind(const QString& name, Binding binding) {
    auto& bound = handlers[name];
    // Only the events of a shared name, each with a record of its own, may stand side by side.
    const bool clash = bound.Any(
        [&](const Binding& other) { return !other.record || !binding.record || *other.record == *binding.record; });
    if (clash) Fail("The event \"" + name + "\" is bound twice");
    bound.push_back(std::move(binding));
    return *this;
  }
  static void WrongRecord(const QString& name, const Arg& args, const QString& wanted) {
    Log::Error(QString("The event \"%1\" came with %2, where its handler takes %3").arg(name, args.TypeName(), wanted));
  }

  QHash<QString, List<Binding>> handlers;
};
