// Enumerations that know their member names, from the one declaration:
//
//   BREVINK_ENUM(eItemType, None = 0, FaQi = 1, Mat, ZhenFa = 901)
//
// declares `enum class eItemType : int32_t` with those members and a describer found by argument-
// dependent lookup; BREVINK_NESTED_ENUM does the same inside a class. A value may hold any int32_t,
// named or not. The member list is read once, at first use: its names from the macro's text, its
// values by the compiler itself, so that every initialiser means what it means in the enumeration
// (hexadecimal, negative, octal, an earlier member plus one). There is no limit on the number of members.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace brevink {

namespace detail {

/// The members of one enumeration, in declaration order.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int32_t value;
  };

  EnumInfo(std::string_view type_name, std::string_view member_list, const std::vector<int64_t>& values);

  std::string_view TypeName() const { return _type_name; }
  const std::vector<Member>& Members() const { return _members; }
  /// The first member declared with `value`, or null.
  const std::string* NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::string _type_name;
  std::vector<Member> _members;
  std::unordered_map<std::string_view, int32_t> _by_name;
  std::unordered_map<int32_t, std::size_t> _by_value;
};

/// Gathers the values of the member list while it is declared a second time, as variables of
/// EnumSlot; the slots of one declaration are initialised in order.
class EnumCollector {
 public:
  EnumCollector() : _outer(_current) { _current = this; }
  ~EnumCollector() { _current = _outer; }
  EnumCollector(const EnumCollector&) = delete;
  EnumCollector& operator=(const EnumCollector&) = delete;

  static int64_t Next() { return _current->_values.empty() ? 0 : _current->_values.back() + 1; }
  static void Push(int64_t value) { _current->_values.push_back(value); }

  EnumInfo Finish(std::string_view type_name, std::string_view member_list) const {
    return EnumInfo(type_name, member_list, _values);
  }

 private:
  static inline thread_local EnumCollector* _current = nullptr;
  EnumCollector* _outer;
  std::vector<int64_t> _values;
};

/// One member during collection: without an initialiser it follows the previous one, like an enumerator.
struct EnumSlot {
  EnumSlot() : value(EnumCollector::Next()) { EnumCollector::Push(value); }
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  EnumSlot(T initial) : value(static_cast<int64_t>(initial)) {  // NOLINT(google-explicit-constructor)
    EnumCollector::Push(value);
  }
  EnumSlot(const EnumSlot& other) : value(other.value) { EnumCollector::Push(value); }
  EnumSlot& operator=(const EnumSlot&) = delete;
  operator int64_t() const { return value; }  // NOLINT(google-explicit-constructor)

  int64_t value;
};

}  // namespace detail

/// An enumeration declared with BREVINK_ENUM or BREVINK_NESTED_ENUM.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E* tag) {
  { BrevinkDescribeEnum(tag) } -> std::same_as<const detail::EnumInfo&>;
};

template <DescribedEnum E>
const detail::EnumInfo& EnumInfoOf() {
  return BrevinkDescribeEnum(static_cast<E*>(nullptr));
}

template <DescribedEnum E>
struct EnumMember {
  std::string_view name;
  E value;
};

/// The member name of `value`, or its decimal number when no member has it.
template <DescribedEnum E>
std::string EnumName(E value) {
  int32_t number = static_cast<int32_t>(value);
  const std::string* name = EnumInfoOf<E>().NameOf(number);
  return name ? *name : std::to_string(number);
}

/// The member of that exact name (case counts); numbers are not names.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  std::optional<int32_t> value = EnumInfoOf<E>().ValueOf(name);
  if (!value) return std::nullopt;
  return static_cast<E>(*value);
}

/// Names and values in declaration order.
template <DescribedEnum E>
const std::vector<EnumMember<E>>& EnumMembers() {
  static const std::vector<EnumMember<E>> members = [] {
    std::vector<EnumMember<E>> result;
    for (const auto& member : EnumInfoOf<E>().Members()) result.push_back({member.name, static_cast<E>(member.value)});
    return result;
  }();
  return members;
}

/// True when some member has this value.
template <DescribedEnum E>
bool IsDefined(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int32_t>(value)) != nullptr;
}

template <DescribedEnum E>
std::string_view EnumTypeName() {
  return EnumInfoOf<E>().TypeName();
}

}  // namespace brevink

#define BREVINK_ENUM_DESCRIBER_(Name, ...)                            \
  const ::brevink::detail::EnumInfo& BrevinkDescribeEnum(Name*) {     \
    static const ::brevink::detail::EnumInfo brevink_enum_info = [] { \
      ::brevink::detail::EnumCollector brevink_enum_collector;        \
      [[maybe_unused]] ::brevink::detail::EnumSlot __VA_ARGS__;       \
      return brevink_enum_collector.Finish(#Name, #__VA_ARGS__);      \
    }();                                                              \
    return brevink_enum_info;                                         \
  }

/// Declares `enum class Name : int32_t { members }` with its member names, at namespace scope.
#define BREVINK_ENUM(Name, ...)              \
  enum class Name : int32_t { __VA_ARGS__ }; \
  [[maybe_unused]] inline BREVINK_ENUM_DESCRIBER_(Name, __VA_ARGS__)

/// The same inside a class; the describer is a friend of the class.
#define BREVINK_NESTED_ENUM(Name, ...)       \
  enum class Name : int32_t { __VA_ARGS__ }; \
  friend BREVINK_ENUM_DESCRIBER_(Name, __VA_ARGS__)
