#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

/// Throws for a reference that was read while empty.
[[noreturn]] void FailEmpty(const std::type_info& type);

/// A shared record that may be absent. Reading an empty one throws, so a forgotten test is never undefined behaviour.
template <class T>
class Ref {
 public:
  using Record = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> shared) : shared(std::move(shared)) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : shared(other.Shared()) {}

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!shared) FailEmpty(typeid(Ref));
    return *shared;
  }
  explicit operator bool() const { return shared != nullptr; }
  /// Compares identity, not content.
  bool operator==(const Ref&) const = default;

  const std::shared_ptr<T>& Shared() const { return shared; }

 private:
  std::shared_ptr<T> shared;
};

/// A new shared record: `MakeRef<PostData>()`, or `MakeRef(value)` for a copy.
template <class T>
Ref<T> MakeRef(T value = {}) {
  return Ref<T>(std::make_shared<T>(std::move(value)));
}
