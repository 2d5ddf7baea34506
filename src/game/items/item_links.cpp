#include "game/items/item_links.hpp"

#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"

namespace brevink::item_links {

std::optional<FaQiRow> SeekFaQi(eItemType, int32_t) {
  Unfinished("magic-tool table");
  return std::nullopt;
}

std::optional<FaQiPropertyRow> SeekFaQiProperty(int32_t) {
  Unfinished("magic-tool property table");
  return std::nullopt;
}

std::optional<MatRow> SeekMat(eItemType, int32_t) {
  Unfinished("material table");
  return std::nullopt;
}

std::optional<MatRow> SeekMatUnitLvUp(int32_t) {
  Unfinished("unit level-up material table");
  return std::nullopt;
}

std::optional<FuLuRow> SeekFuLu(int32_t) {
  Unfinished("talisman table");
  return std::nullopt;
}

int32_t FuLuGroup(int32_t uni_id) { return (uni_id - 1) / 10 + 1; }

std::optional<FuLuPropertyRow> SeekFuLuProperty(int32_t) {
  Unfinished("talisman property table");
  return std::nullopt;
}

std::optional<NamedRow> SeekShengWang(int32_t) {
  Unfinished("reputation table");
  return std::nullopt;
}

std::optional<NamedRow> SeekZhenFa(int32_t) {
  Unfinished("formation table");
  return std::nullopt;
}

std::optional<GongFaRecord> SeekGongFa(eItemType, int32_t) {
  Unfinished("technique tables' common look-up");
  return std::nullopt;
}

std::vector<Ref<Texture>> ZhenYuanBgs() {
  Unfinished("shared art: essence backgrounds");
  return {};
}

std::vector<Ref<Texture>> ZhenYuanTops() {
  Unfinished("shared art: essence tops");
  return {};
}

Ref<Texture> CommonItemBg() {
  Unfinished("shared art: common item background");
  return nullptr;
}

void SortEquipBagAgain() { Unfinished("equipment bag: SetSortFlag(Equip)"); }

Ref<ItemBase> ParseItem(const std::string& text) { return HotFixSingleton<DataParse>::Instance()->ItemBase_Load(text); }

Ref<Texture> LoadTexture(std::string_view path) { return Engine::Current().Service<Resources>().Load<Texture>(path); }

}  // namespace brevink::item_links
