#pragma once

#include <QString>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/base/ref.h"

/// The one place where services are found, by their interface or class and an optional identifier.
class Container {
 public:
  /// The running engine's container.
  static Container& Current();

  /// The service must outlive its binding; binding again replaces it, and binding null removes it.
  template <class T>
  void Bind(std::type_identity_t<T>* service, const QString& id = {}) {
    bindings[{typeid(T), id}] = const_cast<std::remove_const_t<T>*>(service);
  }
  /// Null when nothing is bound.
  template <class T>
  T* Resolve(const QString& id = {}) const {
    return static_cast<T*>(Find(typeid(T), id));
  }

  /// The one instance of `T`, made on first use and kept until the engine stops.
  template <class T>
  T& Single() {
    auto& instance = singles[typeid(T)];
    if (!instance) instance = std::make_shared<T>();
    return *static_cast<T*>(instance.get());
  }

  void Clear();

 private:
  void* Find(std::type_index type, const QString& id) const;

  std::map<std::pair<std::type_index, QString>, void*> bindings;
  std::map<std::type_index, std::shared_ptr<void>> singles;
};

/// A service, looked up at each use: `Inject<IUISystem> uiSystem;`. Using one that is not bound throws.
template <class T>
class Inject {
 public:
  Inject() = default;
  explicit Inject(QString id) : id(std::move(id)) {}

  T* Get() const { return Container::Current().Resolve<T>(id); }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* service = Get();
    if (!service) FailEmpty(typeid(Inject));
    return service;
  }

 private:
  QString id;
};

/// State that outlives screens. Use it in place of a static variable, which would also outlive the app in a test.
template <class T>
T& AppWide() {
  return Container::Current().Single<T>();
}
