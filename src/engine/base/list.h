#pragma once

#include <algorithm>
#include <vector>

/// A vector whose element access is checked: a bad index throws. The list type of records and screens.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base items) : Base(std::move(items)) {}

  decltype(auto) operator[](std::ptrdiff_t index) { return this->at(index); }
  decltype(auto) operator[](std::ptrdiff_t index) const { return this->at(index); }
  decltype(auto) front() { return this->at(0); }
  decltype(auto) front() const { return this->at(0); }
  decltype(auto) back() { return this->at(this->size() - 1); }
  decltype(auto) back() const { return this->at(this->size() - 1); }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    return FindIndex([&](const T& other) { return other == item; });
  }
  /// The position of the first match, or -1.
  int FindIndex(const auto& matches) const {
    const auto found = std::find_if(this->begin(), this->end(), matches);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  /// The first match, or an empty value.
  T Find(const auto& matches) const {
    const int index = FindIndex(matches);
    return index < 0 ? T{} : (*this)[index];
  }
  bool Any(const auto& matches) const { return FindIndex(matches) >= 0; }

  void Insert(int index, T item) { this->insert(this->begin() + std::clamp(index, 0, Count()), std::move(item)); }
  void Append(const Base& items) { this->insert(this->end(), items.begin(), items.end()); }
  void RemoveAt(int index) {
    static_cast<void>(this->at(index));
    this->erase(this->begin() + index);
  }
  /// Removes every equal item and tells whether there was one.
  bool Remove(T item) { return std::erase(*this, item) > 0; }
  bool RemoveIf(const auto& matches) { return std::erase_if(*this, matches) > 0; }
};
