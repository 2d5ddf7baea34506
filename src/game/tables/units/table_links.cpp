#include "game/tables/units/table_links.hpp"

#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::table_links {

Ref<ItemBase> ParseItem(std::string_view) {
  Unfinished("the hot-update item parser");
  return {};
}

std::vector<Ref<ItemBase>> LoadItems(std::string_view, char) {
  Unfinished("ItemBase.LoadItems");
  return {};
}

Ref<ItemBase> CreateHuoBi(eItemType, int32_t) {
  Unfinished("ItemBase.CreateHuoBi");
  return {};
}

Ref<Mat> AsMat(const Ref<ItemBase>&) {
  Unfinished("the material item kind");
  return {};
}

std::string MainPlayerName() {
  Unfinished("DataControl.GetMainPlayerName");
  return {};
}

int32_t UnitLingGenValue(const Handle<UnitControl>&, eLingGen) {
  Unfinished("UnitControl.GetLingGenValue");
  return 0;
}

int32_t UnitGongFaJingTongValue(const Handle<UnitControl>&, eGongFaJingTong) {
  Unfinished("UnitControl.GetGongFaJingTongValue");
  return 0;
}

int32_t UnitTotalLingGenValue(const Handle<UnitControl>&) {
  Unfinished("UnitControl.GetTotalLingGenValue");
  return 0;
}

eUnitWuXingType CalcUnitWuXing(const LingGenList&) {
  Unfinished("UnitControl.CalcUnitWuXing");
  return eUnitWuXingType::HunYuan;
}

bool BeastHasTianFu(const LingShouData&, eLingShouTianFu) {
  Unfinished("LingShouData.HaveTianFu");
  return false;
}

int32_t BeastLevel(const LingShouData&) {
  Unfinished("LingShouData._lv");
  return 0;
}

eLingShouAttr BeastAttrType(const LingShouAttrData&) {
  Unfinished("LingShouAttrData._type");
  return {};
}

int32_t BeastAttrValue(const LingShouAttrData&) {
  Unfinished("LingShouAttrData._value");
  return 0;
}

Ref<ZhenFaSlot> LoadZhenFaSlot(std::string_view) {
  Unfinished("ZhenFaSlot.Load");
  return {};
}

Ref<Texture> WuXingIcon(int32_t) {
  Unfinished("GlobalThings._wuxing_icons");
  return {};
}

Ref<Texture> ZiZhiIcon(int32_t) {
  Unfinished("GlobalThings._zizhi_icons");
  return {};
}

Ref<Texture> LoadTexture(std::string_view path) { return Engine::Current().Service<Resources>().Load<Texture>(path); }

}  // namespace brevink::table_links
