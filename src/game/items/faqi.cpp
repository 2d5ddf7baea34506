/*
 * Implements the tool item: construction and deep copying, model paths, the level-and-quality
 * code, and the rules and costs of levelling, plussing and dismantling. A tool is levelled up to
 * MaxFaQiLevel first, and only then can its forge level rise; the cost and return counts follow
 * from these two numbers. Property texts and the inscription test are left to FaQiProperty, while
 * table rows and localized strings are looked up when asked for.
 */
#include "game/items/faqi.hpp"

#include <array>
#include <cmath>

#include "game/core/any_radix_convert.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

constexpr int32_t kBase62 = 62;
constexpr std::string_view kDefaultFeiXingModel = "FeiXingModel/fx_default";
constexpr std::string_view kLevelUpCostItem = "19^1^1^1";
// These are material ids: the first goes with the item type QiangHuaShi, the other two with
// FaQiUp.
constexpr int32_t kPlusCostId = 2;
constexpr int32_t kWeaponReturnId = 8;
constexpr int32_t kFeiXingReturnId = 9;

constexpr Color Rgb(int red, int green, int blue) {
  return Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f);
}

/// 2 to the power `exponent` in single precision, cut to an integer; saturates for large exponents.
int32_t PowerOfTwo(int32_t exponent) { return FloatToInt(std::pow(2.0f, static_cast<float>(exponent))); }

// Needs a non-null list without null entries, because each property is cloned through its
// reference.
FaQiPropertyList CopyOf(const FaQiPropertyList& list) {
  auto copy = MakeRef<std::vector<Ref<FaQiProperty>>>();
  for (const Ref<FaQiProperty>& property : *list) copy->push_back(property->Clone());
  return copy;
}

}  // namespace

FaQi::FaQi(eItemType type, int32_t level, int32_t uni_id, int32_t count, eItemQuality quality,
           FaQiPropertyList properties, int32_t forge_lv, bool is_locked, int32_t xilian_index,
           FaQiPropertyList xilian_properties, int32_t xilian_count)
    : ItemBase(type, level, uni_id, count),
      _quality(quality),
      _forge_lv(forge_lv),
      _is_locked(is_locked),
      _xilian_index(xilian_index),
      _xilian_count(xilian_count) {
  // When an assignment is skipped, the empty list from the member initializer stays, so neither
  // list is null after construction. CopyOf, GetQiWenProperty and GetPropertiesDescription rely on
  // this and dereference without a test.
  if (properties && !properties->empty()) _properties = std::move(properties);
  if (xilian_properties) _xilian_properties = std::move(xilian_properties);
}

Ref<ItemBase> FaQi::Clone() const {
  // The copy constructor shares both lists with the original. Replacing them keeps a later change
  // to the clone's properties from reaching this tool.
  auto copy = MakeRef<FaQi>(*this);
  copy->_properties = CopyOf(_properties);
  copy->_xilian_properties = CopyOf(_xilian_properties);
  return copy;
}

Color FaQi::GetBgColor() const { return GetGradeColor(static_cast<int32_t>(_quality)); }

std::string FaQi::GetModelPath(const Ref<FaQi>& tool) {
  if (!tool) return std::string(kDefaultFeiXingModel);
  return GetModelPath(tool->_type, tool->_level, tool->_uni_id);
}

std::string FaQi::GetModelPath(eItemType type, int32_t, int32_t uni_id) {
  auto row = item_links::SeekFaQi(type, uni_id);
  if (!row) return {};
  auto t = static_cast<int32_t>(type);
  // Types 100 to 105 and FeiXing have model folders; any other type gives an empty path even when
  // its row exists.
  if (t >= 100 && t <= 105) return "FaQiModel/" + row->model;
  if (type == eItemType::FeiXing) return "FeiXingModel/" + row->model;
  return {};
}

bool FaQi::ParseLevelAndQuality(std::string_view text, int32_t& level, int32_t& quality) {
  level = 0;
  quality = 0;
  // Length is counted in UTF-16 units, not bytes. Up to two units hold only a level and leave
  // quality at 0; four units split into two for level and two for quality. Any other length fails
  // with both outputs already set to 0.
  std::u16string units = Utf8ToUtf16(text);
  if (units.size() <= 2) {
    level = static_cast<int32_t>(AnyRadixConvert::x2h(text, kBase62));
    return true;
  }
  if (units.size() != 4) return false;
  level = static_cast<int32_t>(AnyRadixConvert::x2h(Utf16ToUtf8(units.substr(0, 2)), kBase62));
  quality = static_cast<int32_t>(AnyRadixConvert::x2h(Utf16ToUtf8(units.substr(2, 2)), kBase62));
  return true;
}

std::string FaQi::GetPropertiesDescription(int32_t begin_from) const {
  return FaQiProperty::GetDescription(*_properties, begin_from, false, false);
}

int32_t FaQi::GetMaxLevel(int32_t quality) { return quality >= 3 ? quality : 0; }

// The count drops to 0 only when both limits are reached: level 6 with forge level 2 still gives
// 1, level 6 with forge level 3 gives 0.
int32_t FaQi::GetLevelUpCostItemCount(eItemType, int32_t level, int32_t forge_lv) {
  return level < MaxFaQiLevel || forge_lv < MaxForgeLevel ? 1 : 0;
}

Color FaQi::GetForgeLvColor(int32_t forge_lv) {
  switch (forge_lv) {
    case 1: return Rgb(136, 238, 245);
    case 2: return Rgb(255, 200, 128);
    case 3: return Rgb(255, 154, 138);
    default: return Color(1.0f, 1.0f, 1.0f);
  }
}

Ref<Mat> FaQi::GetLevelUpCostItem() const { return item_links::ParseItem(std::string(kLevelUpCostItem)).As<Mat>(); }

Ref<Mat> FaQi::GetPlusCostItem() const {
  // Forge levels 0, 1 and 2 cost 1, 2 and 4. The guard matters for negative levels, where the
  // power would be cut to 0.
  int32_t count = _forge_lv <= 0 ? 1 : PowerOfTwo(_forge_lv);
  return MakeRef<Mat>(eItemType::QiangHuaShi, 1, kPlusCostId, count);
}

Ref<Mat> FaQi::GetFenJieReturnItem() const {
  int32_t id = IsFaQi(_type) ? kWeaponReturnId : kFeiXingReturnId;
  // Forge level 2 at level 6 returns 4 + 2 * 6 = 16. At forge level 0 the count is 1 whatever the
  // level.
  int32_t count = PowerOfTwo(_forge_lv) + _forge_lv * _level;
  return MakeRef<Mat>(eItemType::FaQiUp, 1, id, count);
}

bool FaQi::CanLevelUp() const { return _level < MaxFaQiLevel; }

// CanLevelUp is false at this level, so a tool is not open to levelling and plussing at once.
bool FaQi::CanPlusQuality() const { return _level == MaxFaQiLevel && _forge_lv < MaxForgeLevel; }

bool FaQi::CanMingKe() const { return _level == MaxFaQiLevel; }

std::string FaQi::GetQualityStr(bool is_short) const {
  std::string key = "ui_star" + std::to_string(static_cast<int32_t>(_quality));
  if (is_short) key += "_short";
  return LocalizationService::Get(key);
}

Ref<FaQiProperty> FaQi::GetQiWenProperty() const {
  for (const Ref<FaQiProperty>& property : *_properties) {
    if (FaQiProperty::IsQiWenProperty(property->_id)) return property;
  }
  return nullptr;
}

std::string FaQi::GetSuitNumbersStr(const std::vector<int32_t>* slot_indices_of_suits) {
  if (slot_indices_of_suits == nullptr) return {};
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < slot_indices_of_suits->size(); ++i) {
    // Element i is the slot in suit i, and a negative one means not worn there. Slot 0 counts as
    // worn: {0, -1} lists suit 1 only, {-1, 2} suit 2 only.
    if ((*slot_indices_of_suits)[i] >= 0) numbers.push_back(Utils::GetNumberUpperString(static_cast<int32_t>(i) + 1));
  }
  return Join(numbers, LocalizationService::Get("ui_item_name_list_separator"));
}

}  // namespace brevink
