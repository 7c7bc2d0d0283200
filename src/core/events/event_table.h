#pragma once

#include <QHash>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/base/args.h"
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
    return Bind(name, [handler = std::move(handler)](QObject* sender, const Arg&) {
      if constexpr (std::is_invocable_v<Handler&, QObject*>) {
        handler(sender);
      } else {
        handler();
      }
    });
  }

  /// Whether `name` is bound; when it is, its handler has run.
  bool Handle(QObject* sender, const QString& name, const Arg& args) const {
    const auto found = handlers.constFind(name);
    if (found == handlers.constEnd()) return false;
    (*found)(sender, args);
    return true;
  }
  bool Binds(const QString& name) const { return handlers.contains(name); }

 private:
  using Bound = std::function<void(QObject*, const Arg&)>;
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  template <class R, class Handler>
  static void Call(Handler& handler, QObject* sender, const R& record) {
    if constexpr (std::is_invocable_v<Handler&, QObject*, const R&>) {
      handler(sender, record);
    } else {
      handler(record);
    }
  }

  EventTable& Bind(const QString& name, Bound handler) {
    if (handlers.contains(name)) Fail("The event \"" + name + "\" is bound twice");
    handlers.emplace(name, std::move(handler));
    return *this;
  }
  static void WrongRecord(const QString& name, const Arg& args, const QString& wanted) {
    Log::Error(QString("The event \"%1\" came with %2, where its handler takes %3").arg(name, args.TypeName(), wanted));
  }

  QHash<QString, Bound> handlers;
};
