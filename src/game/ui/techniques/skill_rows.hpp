// The rows of the skill and book detail views: one technique attribute (with the unit's resulting
// power figures), one tag, one root requirement. The power texts are shared with the level-up rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/tables/table_types.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class TextureWidget;
class UnitControl;
struct GongFaAttr;
struct GongFaTag;

class GongFaAttrShow : public Component {
 public:
  static void Describe(Type<GongFaAttrShow>& type);

  /// A full attribute row at technique level `lv`, with the unit's power figures when there is a unit.
  void Setup(Handle<UnitControl> unit, Ref<GongFaAttr> attr, int32_t lv, int32_t fahuidu, int32_t lv_lingli,
             int32_t shenshi_cost_actual);
  /// A row of an effect unlocked by technique level.
  void Setup(eGongFaAttr attr_type, int32_t value, int32_t unlock_lv, bool is_unlocked);

  /// "12%" of the scaled bonus under the rate, then the power figure.
  static std::string GetFaHuiDuAttrStr(int32_t power, int32_t power_fahui, float final_power_rate);
  /// The same with the sum of the unit's five element damages as power.
  static std::string GetAllWuXingFaHuiDuAttrStr(const Handle<UnitControl>& unit, int32_t power_fahui,
                                                float final_power_rate);
  static std::string AppendFinalPower(std::string fahui_str, int32_t power, int32_t power_fahui,
                                      float final_power_rate);
  /// The unit's damage that a power kind scales; nothing for another kind (646 is the element sum).
  static std::optional<int32_t> PowerOfKind(const Handle<UnitControl>& unit, eGongFaAttr type);

  /// A still-locked effect of technique level explains what opens it.
  void OnClickLvNeed();

  Handle<TextureWidget> _icon;
  Handle<Label> _key;
  Handle<Label> _value;  // a single-line row has none
  Handle<Transform> _shenshi_p;
  Handle<GameObject> _shenshi_obj;
  Handle<Label> _unlock_lv;  // optional
  Handle<TextureWidget> _bg;
  bool _book_show = false;

  Handle<UnitControl> _unit;
  Ref<GongFaAttr> _attr;
  int32_t _lv = 0;
};

class GongFaTagShow : public Component {
 public:
  static void Describe(Type<GongFaTagShow>& type);

  void Setup(Ref<GongFaTag> tag);

  Handle<Label> _name;
  Ref<GongFaTag> _tag;
};

class WuXingRequireShow : public Component {
 public:
  static void Describe(Type<WuXingRequireShow>& type);

  /// `cur_value` below 0 means no unit: only the required value is shown.
  void Setup(eWuXingRequireType type, int32_t cur_value, int32_t require_value);

  Handle<TextureWidget> _linggen_icon;
  Handle<Label> _cur_value;
};

/// A copy of the row template `prototype` under `parent` at `position`, and its row (one of the above);
/// empty, with a logged error, when the template lacks it.
template <class T>
Handle<T> MakeRow(const Handle<GameObject>& prototype, const Handle<Transform>& parent, const Vector3& position);

}  // namespace brevink
