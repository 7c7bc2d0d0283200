#pragma once

#include <QString>
#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/weak.h"

/// A type's name as the code spells it, for messages about a value of the wrong type.
QString TypeName(const std::type_info& type);

/// One value of any type, as popups and named events pass them. Asking for another type gives none.
class Arg {
 public:
  Arg() = default;
  Arg(std::nullptr_t) {}
  template <class T>
    requires(!std::is_same_v<T, Arg>)
  Arg(T item) {
    Store(std::move(item));
  }

  bool IsNone() const { return !value.has_value(); }
  /// The held value's type as the code spells it, or "nothing".
  QString TypeName() const { return IsNone() ? "nothing" : ::TypeName(value.type()); }
  /// The held value itself, without a copy; null for another type.
  template <class T>
  const T* Peek() const {
    return std::any_cast<T>(&value);
  }

  /// A value of exactly this type. Whole numbers are kept as int, reals as double and texts as QString.
  template <class T>
  std::optional<T> Get() const {
    const T* held = std::any_cast<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
  }
  QString Text() const { return Get<QString>().value_or(QString()); }
  bool Flag(bool fallback = false) const { return Get<bool>().value_or(fallback); }
  int Int(int fallback = 0) const { return Get<int>().value_or(fallback); }
  double Number(double fallback = 0) const { return Get<double>().value_or(Get<int>() ? Int() : fallback); }
  std::function<void()> Callback() const { return Get<std::function<void()>>().value_or(nullptr); }

  /// A living object, by its class or by an interface.
  template <class T>
  T* Object() const {
    return dynamic_cast<T*>(Get<QPointer<QObject>>().value_or(nullptr).data());
  }

  /// A shared record of this type or of one derived from it.
  template <class T>
  Ref<T> Record() const {
    const auto* held = std::any_cast<AnyRecord>(&value);
    if (!held) return nullptr;
    if (*held->type == typeid(T)) return Ref<T>(std::static_pointer_cast<T>(held->record));
    // Records have no virtual functions; a catch clause is the one place where the language finds their base.
    try {
      held->throwPointer(held->record.get());
    } catch (T* base) {
      return Ref<T>(std::shared_ptr<T>(held->record, base));
    } catch (...) {
    }
    return nullptr;
  }

 private:
  struct AnyRecord {
    std::shared_ptr<void> record;
    const std::type_info* type;
    void (*throwPointer)(void*);
  };

  void Store(const char* text) { value = QString::fromUtf8(text); }
  template <class T>
  void Store(Ref<T> record) {
    if (record) value = AnyRecord{record.Shared(), &typeid(T), [](void* raw) { throw static_cast<T*>(raw); }};
  }
  template <class T>
  void Store(Weak<T> object) {
    Store(object.Get());
  }
  template <class T>
  void Store(std::optional<T> item) {
    if (item) Store(std::move(*item));
  }
  template <class T>
  void Store(T item) {
    if constexpr (std::is_pointer_v<T>) {
      if (item) value = QPointer<QObject>(AsObject(item));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      value = static_cast<int>(item);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<double>(item);
    } else if constexpr (std::is_invocable_v<T&>) {
      value = std::function<void()>(std::move(item));
    } else {
      value = std::move(item);
    }
  }

  std::any value;
};

/// What a popup is opened with: for a screen that declares one, its record, which names the popup that it belongs to
/// in `ID`; otherwise positional values such as `{wallId, post, this}`, of which one that is missing reads as none.
class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Arg> items) : items(items) {}

  /// Holds `record` for the popup `R::ID`.
  template <class R>
  static Args Of(R record) {
    Args args{Arg(std::move(record))};
    args.owner = R::ID;
    return args;
  }
  /// The popup that the held record belongs to; empty for positional values.
  QString Owner() const { return owner; }
  /// The record that the screen was opened with; a blank one when it was opened with nothing. Throws when it was
  /// opened with anything else, so that a screen opened wrongly fails where it is opened rather than showing less.
  template <class R>
  R Opened() const {
    if (Count() == 0) return R{};
    const R* record = owner == R::ID ? items[0].template Peek<R>() : nullptr;
    if (!record) FailOpened(R::ID, (*this)[0].TypeName());
    return *record;
  }

  int Count() const { return items.Count(); }
  void Add(Arg item) { items.push_back(std::move(item)); }
  Arg operator[](int index) const { return items.HasIndex(index) ? items[index] : Arg(); }

  template <class T>
  std::optional<T> Get(int index) const {
    return (*this)[index].template Get<T>();
  }
  template <class T>
  T* Object(int index) const {
    return (*this)[index].template Object<T>();
  }
  template <class T>
  Ref<T> Record(int index) const {
    return (*this)[index].template Record<T>();
  }
  QString Text(int index) const { return (*this)[index].Text(); }
  bool Flag(int index, bool fallback = false) const { return (*this)[index].Flag(fallback); }
  int Int(int index, int fallback = 0) const { return (*this)[index].Int(fallback); }
  double Number(int index, double fallback = 0) const { return (*this)[index].Number(fallback); }
  std::function<void()> Callback(int index) const { return (*this)[index].Callback(); }

 private:
  [[noreturn]] static void FailOpened(const char* screen, const QString& given);

  List<Arg> items;
  QString owner;
};
