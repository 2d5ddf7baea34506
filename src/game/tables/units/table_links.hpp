// The few things that the unit and technique tables ask of the unit, item and player models, in one
// place: each is a plain function, so that the tables' headers need only declarations of those types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/items/item_types.hpp"
#include "game/tables/attribute_types.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class ItemBase;
class Mat;
class LingShouData;
struct LingShouAttrData;
class Texture;
class UnitControl;
class ZhenFaSlot;

namespace table_links {

/// An item from its text, through the hot-update side's item parser; null when it rejects the text.
Ref<ItemBase> ParseItem(std::string_view text);
/// The items of a list text, the rejected and empty parts left out.
std::vector<Ref<ItemBase>> LoadItems(std::string_view text, char separator);
/// A currency item of `type` and `count`.
Ref<ItemBase> CreateHuoBi(eItemType type, int32_t count);
/// The item as a material; null when it is another kind.
Ref<Mat> AsMat(const Ref<ItemBase>& item);

/// The player's own name.
std::string MainPlayerName();

int32_t UnitLingGenValue(const Handle<UnitControl>& unit, eLingGen type);
int32_t UnitGongFaJingTongValue(const Handle<UnitControl>& unit, eGongFaJingTong type);
int32_t UnitTotalLingGenValue(const Handle<UnitControl>& unit);
/// The element of a unit whose roots are `linggens`.
eUnitWuXingType CalcUnitWuXing(const LingGenList& linggens);

bool BeastHasTianFu(const LingShouData& beast, eLingShouTianFu tianfu);
int32_t BeastLevel(const LingShouData& beast);
eLingShouAttr BeastAttrType(const LingShouAttrData& attr);
int32_t BeastAttrValue(const LingShouAttrData& attr);

/// A formation slot from its text; null (logged) when malformed.
Ref<ZhenFaSlot> LoadZhenFaSlot(std::string_view text);

/// The shared element icons (index 0 to 5) and aptitude icons (index 0 to 3).
Ref<Texture> WuXingIcon(int32_t index);
Ref<Texture> ZiZhiIcon(int32_t index);

/// The texture at `path` in the resources; null when there is none.
Ref<Texture> LoadTexture(std::string_view path);

}  // namespace table_links

}  // namespace brevink
