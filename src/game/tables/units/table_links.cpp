/*
 * Forwards the tables' requests to the item, player, unit and beast models and to the engine's
 * resources. The full model headers are included here, so table code can call these functions
 * while knowing those types only by forward declaration. Most functions are a single call or field
 * read that keeps no state; the shared icons and the player's name first check that their global
 * object exists.
 */
#include "game/tables/units/table_links.hpp"

#include "game/core/global_things.hpp"
#include "game/items/item_base.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::table_links {

namespace {

/// The shared icon at `index`; none outside the list or without the shared art.
Ref<Texture> SharedIcon(std::vector<Ref<Texture>> GlobalThings::* icons, int32_t index) {
  // The pointer to member lets one bounds check serve every icon list.
  Handle<GlobalThings> things = GlobalThings::Instance();
  if (!things) return {};
  const std::vector<Ref<Texture>>& list = (*things).*icons;
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // number.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index] : Ref<Texture>();
}

}  // namespace

Ref<ItemBase> ParseItem(std::string_view text) { return item_links::ParseItem(std::string(text)); }

std::vector<Ref<ItemBase>> LoadItems(std::string_view text, char separator) {
  return ItemBase::LoadItems(text, separator);
}

Ref<ItemBase> CreateHuoBi(eItemType type, int32_t count) { return ItemBase::CreateHuoBi(type, count); }

Ref<Mat> AsMat(const Ref<ItemBase>& item) { return item.As<Mat>(); }

std::string MainPlayerName() {
  Handle<DataControl> data = DataControl::Instance();
  // Without a data control the name is empty rather than an error.
  return data ? data->GetMainPlayerName() : std::string();
}

// The handle is used without a check here and in the two unit functions below, so the caller must
// pass a unit that exists.
int32_t UnitLingGenValue(const Handle<UnitControl>& unit, eLingGen type) { return unit->GetLingGenValue(type); }

int32_t UnitGongFaJingTongValue(const Handle<UnitControl>& unit, eGongFaJingTong type) {
  return unit->GetGongFaJingTongValue(type);
}

int32_t UnitTotalLingGenValue(const Handle<UnitControl>& unit) { return unit->GetTotalLingGenValue(); }

eUnitWuXingType CalcUnitWuXing(const LingGenList& linggens) { return UnitControl::CalcUnitWuXing(linggens); }

bool BeastHasTianFu(const LingShouData& beast, eLingShouTianFu tianfu) { return beast.HaveTianFu(tianfu); }

int32_t BeastLevel(const LingShouData& beast) { return beast._lv; }

eLingShouAttr BeastAttrType(const LingShouAttrData& attr) { return attr._type; }

int32_t BeastAttrValue(const LingShouAttrData& attr) { return attr._value; }

Ref<ZhenFaSlot> LoadZhenFaSlot(std::string_view text) { return ZhenFaSlot::Load(text); }

Ref<Texture> WuXingIcon(int32_t index) { return SharedIcon(&GlobalThings::_wuxing_icons, index); }

Ref<Texture> ZiZhiIcon(int32_t index) { return SharedIcon(&GlobalThings::_zizhi_icons, index); }

// The resource service is looked up on the current engine at each call, so an engine must be
// running by then.
Ref<Texture> LoadTexture(std::string_view path) { return Engine::Current().Service<Resources>().Load<Texture>(path); }

}  // namespace brevink::table_links
