// OrderedMap: a dictionary that remembers the order in which its keys were added, since file order
// matters everywhere (table rows, saved lists). Entries live in a deque, so the address of a value
// stays valid while others are added; Erase keeps the order and moves the entries after it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <tsl/ordered_map.h>

#include "platform/base/enum.hpp"
#include "platform/base/error.hpp"

namespace brevink {

namespace detail {

/// Hashes std::string keys through string_view, so that a lookup by view or literal allocates nothing.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct OrderedMapTraits {
  using Hash = std::hash<K>;
  using Equal = std::equal_to<K>;
};
template <>
struct OrderedMapTraits<std::string> {
  using Hash = TextHash;
  using Equal = std::equal_to<>;
};

/// The key as it appears in an error message.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_integral_v<K>) {
    return std::to_string(key);
  } else if constexpr (DescribedEnum<K>) {
    return EnumName(key);
  } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return "\"" + std::string(std::string_view(key)) + "\"";
  } else {
    return "(key)";
  }
}

}  // namespace detail

template <class K, class V, class Hash = typename detail::OrderedMapTraits<K>::Hash,
          class Equal = typename detail::OrderedMapTraits<K>::Equal>
class OrderedMap {
  using Table = tsl::ordered_map<K, V, Hash, Equal, std::allocator<std::pair<K, V>>, std::deque<std::pair<K, V>>>;

 public:
  /// What iteration yields: `for (auto [key, value] : map)`; the value is writable unless the map is const.
  template <bool Const>
  struct EntryOf {
    const K& key;
    std::conditional_t<Const, const V&, V&> value;
  };
  using Entry = EntryOf<false>;
  using ConstEntry = EntryOf<true>;

  template <bool Const>
  class Iterator {
    using Base = std::conditional_t<Const, typename Table::const_iterator, typename Table::iterator>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = EntryOf<Const>;
    using difference_type = std::ptrdiff_t;
    using reference = EntryOf<Const>;

    Iterator() = default;
    explicit Iterator(Base base) : _base(std::move(base)) {}

    EntryOf<Const> operator*() const {
      if constexpr (Const) {
        return {_base->first, _base->second};
      } else {
        return {_base->first, _base.value()};
      }
    }
    Iterator& operator++() {
      ++_base;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++_base;
      return before;
    }
    bool operator==(const Iterator& other) const { return _base == other._base; }

   private:
    mutable Base _base{};  // tsl gives a writable value only through a non-const iterator
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  /// Adds an entry at the end; a key already present raises ArgumentError and changes nothing.
  V& Add(K key, V value) {
    auto [it, inserted] = _table.try_emplace(std::move(key), std::move(value));
    if (!inserted) throw ArgumentError("an entry with the key " + detail::KeyText(it->first) + " already exists");
    return it.value();
  }

  /// Replaces the value of a present key in its place, or adds the entry at the end.
  V& Set(K key, V value) {
    auto [it, inserted] = _table.insert_or_assign(std::move(key), std::move(value));
    return it.value();
  }

  /// The value of `key`, or null.
  template <class Q>
  V* Find(const Q& key) {
    auto it = _table.find(key);
    return it == _table.end() ? nullptr : &it.value();
  }
  template <class Q>
  const V* Find(const Q& key) const {
    auto it = _table.find(key);
    return it == _table.end() ? nullptr : &it->second;
  }

  /// The value of `key`; a missing key raises IndexError.
  template <class Q>
  V& At(const Q& key) {
    if (V* value = Find(key)) return *value;
    throw IndexError("no entry with the key " + detail::KeyText(K(key)));
  }
  template <class Q>
  const V& At(const Q& key) const {
    if (const V* value = Find(key)) return *value;
    throw IndexError("no entry with the key " + detail::KeyText(K(key)));
  }

  template <class Q>
  bool Contains(const Q& key) const {
    return _table.find(key) != _table.end();
  }

  /// Removes the entry of `key`, keeping the order of the others; false when there was none.
  template <class Q>
  bool Erase(const Q& key) {
    return _table.erase(key) > 0;
  }

  void Clear() { _table.clear(); }
  std::size_t Size() const { return _table.size(); }
  bool Empty() const { return _table.empty(); }

  iterator begin() { return iterator(_table.begin()); }
  iterator end() { return iterator(_table.end()); }
  const_iterator begin() const { return const_iterator(_table.begin()); }
  const_iterator end() const { return const_iterator(_table.end()); }

 private:
  Table _table;
};

}  // namespace brevink
