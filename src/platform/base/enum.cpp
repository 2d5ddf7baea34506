#include "platform/base/enum.hpp"

#include <stdexcept>

namespace brevink::detail {

namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

// The names of a member list such as "None = 0, FaQi = (1 << 2), Mat": each piece between commas
// outside brackets, up to its "=".
std::vector<std::string_view> MemberNames(std::string_view list) {
  std::vector<std::string_view> names;
  int depth = 0;
  std::size_t start = 0;
  auto take = [&](std::size_t end) {
    std::string_view piece = list.substr(start, end - start);
    piece = TrimSpaces(piece.substr(0, piece.find('=')));
    if (!piece.empty()) names.push_back(piece);
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    char c = list[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      take(i);
      start = i + 1;
    }
  }
  take(list.size());
  return names;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view type_name, std::string_view member_list, const std::vector<int64_t>& values)
    : _type_name(type_name) {
  std::vector<std::string_view> names = MemberNames(member_list);
  if (names.size() != values.size()) {
    throw std::logic_error("the member list of " + _type_name + " could not be read");
  }
  _members.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    _members.push_back({std::string(names[i]), static_cast<int32_t>(values[i])});
  }
  // The members no longer move, so the maps may point into them.
  for (std::size_t i = 0; i < _members.size(); ++i) {
    _by_name.emplace(_members[i].name, _members[i].value);
    _by_value.emplace(_members[i].value, i);  // the first member of a value keeps it
  }
}

const std::string* EnumInfo::NameOf(int32_t value) const {
  auto found = _by_value.find(value);
  return found == _by_value.end() ? nullptr : &_members[found->second].name;
}

std::optional<int32_t> EnumInfo::ValueOf(std::string_view name) const {
  auto found = _by_name.find(name);
  if (found == _by_name.end()) return std::nullopt;
  return found->second;
}

}  // namespace brevink::detail
