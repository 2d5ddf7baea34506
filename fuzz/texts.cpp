// Item and unit texts: the records that the server and the tables send as text. The first byte of the
// input picks the parser, the rest is its text (for a unit, the key list on the first line and the
// record on the second; for the shop and spirit-beast records one field a line). What a parser gives
// back is then read the way its views read it. The sample world's property and technique tables are
// in place, so that the readers find their rows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_game.hpp"
#include "fuzz_target.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/player/account_data.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/player/shop_data.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/gongfa_data.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/tezhi_values.hpp"
#include "game/units/unit_data.hpp"
#include "game/units/unit_records.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/base/text.hpp"
#include "support/sample_tables.hpp"

namespace brevink::fuzz {
namespace {

// A shorter list than kProbes, since some parsers below nest it in another loop. In the
// heart-method case it serves for both quality and level, which gives 6 times 6, or 36 pairs.
constexpr int32_t kLevels[] = {-1, 0, 1, 5, 10, 61};

// Calls on each item what the views call, one Try a call. Empty references are skipped, as a list
// may contain them.
void ReadItems(const std::vector<Ref<ItemBase>>& items) {
  for (const Ref<ItemBase>& item : items) {
    if (!item) continue;
    Try([&] { ItemBase::GetName(item, true); });
    Try([&] { ItemBase::GetName(item, false); });
    Try([&] { item->GetDescription(); });
    Try([&] { item->GetBgColor(); });
    Try([&] { item->Clone(); });
    // The cast gives an empty reference for any other kind of item, so only magic tools go on to
    // the two calls inside.
    if (Ref<FaQi> tool = item.As<FaQi>()) {
      Try([&] { tool->GetPropertiesDescription(0); });
      Try([&] { FaQi::GetModelPath(tool); });
    }
  }
}

// The remainder maps all 256 byte values onto 20 cases: 0, 20 and 40 all pick the first, and 255
// picks case 15. Changing the 20 gives stored inputs another parser; byte 20 would move from case
// 0 to case 20 if the divisor became 21. A throw outside an inner Try leaves this function and
// skips the rest of the case.
void ParseText(uint8_t kind, const std::string& text) {
  switch (kind % 20) {
    case 0: QiYunData::Load(text); break;
    case 1: LingGenData::Load(text); break;
    case 2: LingGenCollect::Load(text); break;
    case 3: GongFaData::Load(text); break;
    case 4: XinFaData::Load(text); break;
    case 5: SkillSequenceSetting::Load(text); break;
    case 6: UseDanYaoData::Load(text); break;
    case 7:
      // The same text is loaded once for each unlock number from 0 to 2, and a load that gives
      // nothing is passed over.
      for (int32_t unlock = 0; unlock <= 2; ++unlock) {
        if (Ref<GongFaAttr> attr = GongFaAttr::Load(text, static_cast<eGongFaUnlockType>(unlock))) {
          for (int32_t level : kLevels) {
            attr->GetValue(level);
            Try([&] { attr->GetValueStr(level, 10); });
          }
        }
      }
      break;
    case 8:
      if (Ref<GongFaTag> tag = GongFaTag::Load(text)) tag->GetShowName();
      break;
    case 9:
      for (const Ref<TeZhiProperty>& property : TeZhiProperty::LoadMulti(text, '|')) {
        if (property) Try([&] { property->GetDescription(); });
      }
      break;
    case 10:
      for (const Ref<TeZhiUnlockRequirement>& requirement : TeZhiUnlockRequirement::LoadMulti(text, '|')) {
        if (requirement) Try([&] { requirement->GetDescription(); });
      }
      break;
    case 11:
      for (int32_t quality : kLevels) {
        // The Try surrounds one quality at a time, and the return inside it ends only that
        // quality, so a text that does not load is still tried with the others.
        Try([&] {
          Ref<XinFaAttr> attr = XinFaAttr::Load(text, eXinFaAttrUnlockType::Growth, quality);
          if (!attr) return;
          for (int32_t level : kLevels) {
            attr->GetValue(level);
            attr->GetValueStr(level);
          }
        });
      }
      break;
    case 12:
      for (bool is_main : {false, true}) {
        // The last two flags are opposites, so each pass sets exactly one of them.
        Ref<FaQiProperty> property = FaQiProperty::Load(text, eItemQuality::Star3, 3, 1, is_main, !is_main);
        if (property) {
          Try([&] { property->GetDescription(false, true); });
          Try([&] { property->GetDescription(true, false); });
        }
      }
      break;
    case 13:
      if (Ref<FuLuProperty> property = FuLuProperty::Load(std::string_view(text)))
        Try([&] { FuLuProperty::GetDescription(property); });
      break;
    case 14: {
      // Both numbers are filled by the parser through references, so they begin at 0 in case it
      // leaves them alone.
      int32_t level = 0, quality = 0;
      FaQi::ParseLevelAndQuality(text, level, quality);
      break;
    }
    case 15: ReadItems(ItemBase::LoadItemList(std::string_view(text), '|')); break;
    case 16: {
      // For "a_b", a line break and "rec", the break is at 3, the keys are a and b, and the record
      // is "rec". Without a break, substr takes the whole text as keys.
      const std::size_t line = text.find('\n');
      const std::vector<std::string> keys = Split(std::string_view(text).substr(0, line), '_');
      // The test for npos is needed because npos + 1 wraps round to 0, which would make the whole
      // text the record as well. The view points into text, which outlives the call.
      const std::string_view record =
          line == std::string::npos ? std::string_view() : std::string_view(text).substr(line + 1);
      auto [unit, state] = UnitData::Parse(record, keys);
      if (unit) Try([&] { unit->GetActiveSkillSequenceSetting(); });
      break;
    }
    case 17:
      if (Ref<ShopData> shop = ShopData::Load(Split(text, '\n'))) {
        for (const Ref<ShopItemData>& item : shop->_items) {
          if (item) Try([&] { item->IsSellOut(); });
        }
      }
      // The price rule gets the whole text again, not split into lines, and whether or not a shop
      // came out of it.
      Try([&] { PriceRule::LoadRule(text); });
      break;
    case 18:
      // The three parsers run in turn on the same text, so a throw from one keeps the later ones
      // from running.
      ZhenFaData::Load(text);
      ZhenFaSlot::Load(text);
      LingShouData::Load(0, Split(text, '\n'));
      break;
    // Reached only with a remainder of 19, since cases 0 to 18 are all listed.
    default:
      ShengWangData::LoadFromStrStateless(text);
      ShengWangData::LoadFromStrStateful(text);
      TiLiData::LoadFromString(text);
      PlayerPosition::LoadFromString(text);
      break;
  }
}

void FuzzTexts(std::span<const uint8_t> data) {
  // The first byte is read below, so an input without one has to stop here.
  if (data.empty()) return;
  QuietEngine quiet;
  SetUpGame(quiet.engine);
  FillSampleItemTables();
  FillSampleUnitTables();
  // The copy is made from a range and not from a C string, so zero bytes stay in the text. An
  // input of one byte gives an empty text and still runs its parser.
  const std::string text(data.begin() + 1, data.end());
  // The outer Try is for the parsers themselves, most of which are called in ParseText without one
  // of their own.
  Try([&] { ParseText(data[0], text); });
}

BREVINK_FUZZ_TARGET("texts", FuzzTexts)

}  // namespace
}  // namespace brevink::fuzz
