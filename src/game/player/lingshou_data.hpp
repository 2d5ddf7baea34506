// A spirit beast (LingShou) as the server describes it: its bag position, kind, level and grade, and its
// attributes, traits and talents written as base-62 codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/attribute_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Texture;

struct LingShouAttrData {
  eLingShouAttr _type{};
  int32_t _value = 0;
};

class LingShouData {
 public:
  static void Describe(Type<LingShouData>& type);
  /// A beast from its text already split at "^": id, lv, grade, attrs, traits, talents and optional
  /// "key:value&..." fields. Null with six fields or fewer, or when a number does not parse.
  static Ref<LingShouData> Load(int32_t pos_index, const std::vector<std::string>& info_strs);

  static Ref<Texture> GetHeadIcon(int32_t id);
  static Ref<Texture> GetFullIcon(int32_t id);
  Ref<Texture> GetHeadIcon() const { return GetHeadIcon(_id); }
  Ref<Texture> GetFullIcon() const { return GetFullIcon(_id); }
  bool HaveTianFu(eLingShouTianFu tianfu) const;

  int32_t _pos = 0;
  int32_t _id = 0;
  int32_t _lv = 0;
  int32_t _grade = 0;
  bool _is_locked = false;
  std::vector<LingShouAttrData> _attrs;
  std::vector<eLingShouAttr> _tezhis;
  std::vector<eLingShouTianFu> _tianfus;
};

}  // namespace brevink
