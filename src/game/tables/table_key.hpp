// Keys of the data tables. A table is keyed by one field (an integer, an enumeration or a text), or by
// two or three fields joined into one text, the union key: the parts in key order, separated by ","
// with no blanks and no escaping; an integer in decimal, an enumeration by its member name (its number
// when no member has it), a text as it stands. Rows are stored and looked up under the same text.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/base/enum.hpp"

namespace brevink {

/// The key type of a table keyed by two or three fields, in key order: `UnionKey<eItemType, int32_t, int32_t>`.
template <class... Parts>
  requires(sizeof...(Parts) == 2 || sizeof...(Parts) == 3)
struct UnionKey {};

template <class T>
inline constexpr bool IsUnionKey = false;
template <class... Parts>
inline constexpr bool IsUnionKey<UnionKey<Parts...>> = true;

/// What a key, or one part of a union key, may be.
template <class T>
concept TableKeyPart = std::same_as<T, int32_t> || std::same_as<T, std::string> ||
                       (std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, int32_t>);

namespace detail {

template <class T>
struct StoredKey {
  using Type = T;
};
template <class... Parts>
struct StoredKey<UnionKey<Parts...>> {
  using Type = std::string;
};

template <class TKey, std::size_t Index>
struct UnionKeyPart {
  using Type = int32_t;  // a part that the key does not have; never used
};
template <class... Parts, std::size_t Index>
  requires(Index < sizeof...(Parts))
struct UnionKeyPart<UnionKey<Parts...>, Index> {
  using Type = std::tuple_element_t<Index, std::tuple<Parts...>>;
};

template <class T>
struct KeyArgument {
  using Type = T;
};
template <>
struct KeyArgument<std::string> {
  using Type = std::string_view;  // a look-up by text needs no copy of it
};

}  // namespace detail

/// The key under which a table stores its rows: the key itself, or the text of a union key.
template <class TKey>
using StoredKeyOf = typename detail::StoredKey<TKey>::Type;

/// The type of part `Index` of a union key.
template <class TKey, std::size_t Index>
using UnionKeyPartOf = typename detail::UnionKeyPart<TKey, Index>::Type;

template <class T>
inline constexpr std::size_t UnionKeySize = 0;
template <class... Parts>
inline constexpr std::size_t UnionKeySize<UnionKey<Parts...>> = sizeof...(Parts);

/// How a look-up takes a key part.
template <class T>
using KeyArgumentOf = typename detail::KeyArgument<T>::Type;

/// Appends the text of one key part to `out` (a std::string or a character buffer).
template <class Out, class T>
void AppendUnionKeyPart(Out& out, const T& part) {
  if constexpr (std::is_enum_v<T>) {
    if constexpr (DescribedEnum<T>) {
      if (const std::string* name = EnumInfoOf<T>().NameOf(static_cast<int32_t>(part))) {
        out.append(name->data(), name->data() + name->size());
        return;
      }
    }
    AppendUnionKeyPart(out, static_cast<int32_t>(part));
  } else if constexpr (std::is_integral_v<T>) {
    char digits[12];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<int32_t>(part));
    out.append(digits, end);
  } else {
    std::string_view text(part);
    out.append(text.data(), text.data() + text.size());
  }
}

/// Appends the union key text of `first` and `rest` to `out`.
template <class Out, class First, class... Rest>
void AppendUnionKey(Out& out, const First& first, const Rest&... rest) {
  AppendUnionKeyPart(out, first);
  ((out.push_back(','), AppendUnionKeyPart(out, rest)), ...);
}

/// The union key text of the parts: `UnionKeyText(eItemType::ZhenFa, 3, 0)` is "ZhenFa,3,0".
template <class... Parts>
std::string UnionKeyText(const Parts&... parts) {
  std::string text;
  AppendUnionKey(text, parts...);
  return text;
}

}  // namespace brevink
