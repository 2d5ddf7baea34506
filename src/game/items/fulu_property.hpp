// FuLuProperty: one effect of a talisman or of an illusion-realm level: a kind, a level and, for
// effects that become battle map states, the side they act on. Text form "kind:level[:target]".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

template <class T>
class Type;

class FuLuProperty {
 public:
  FuLuProperty() = default;
  FuLuProperty(eFuLuPropertyType type, int32_t level, eBattleMapStateTarget target)
      : _type(type), _level(level), _target(target) {}

  /// The property of "kind:level" or "kind:level:target", or null.
  static Ref<FuLuProperty> Load(const std::string* text);
  static Ref<FuLuProperty> Load(std::string_view text);
  /// Title and value; the empty text for a null property or a kind without a row.
  static std::string GetDescription(const Ref<FuLuProperty>& property);
  static std::string GetDescription(const std::vector<Ref<FuLuProperty>>& properties);
  static std::string GetValueStr(int32_t value, ePropertyValueType value_type, std::string_view value_format);
  static void Describe(Type<FuLuProperty>& type);

  eFuLuPropertyType _type = eFuLuPropertyType::AddMapSpeed;
  int32_t _level = 0;
  eBattleMapStateTarget _target = eBattleMapStateTarget::PlayerSideAll;
};

}  // namespace brevink
