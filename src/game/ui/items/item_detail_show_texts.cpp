// The property text of the item detail view for a material: what a stone, pill or forging material adds, and
// for a heart-method book its requirements and attributes. Kept apart from the view, since these texts read
// most of the item and technique tables.
#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

// These ids mark entries that show only their description: stone 1, pill 100, and forging
// materials numbered below 100.
constexpr int32_t kPlainQiWenStone = 1;
constexpr int32_t kPlainPill = 100;
constexpr int32_t kFirstForgeMaterial = 100;
// Colour tags are written into the text itself. Each coloured run in HeartMethodText closes with
// kEnd, while PropertyText puts its own colour in front and leaves it open to the end.
constexpr std::string_view kMaterialColour = "[7A97A8]";
constexpr std::string_view kGrey = "[aaaaaa]";
constexpr std::string_view kEnd = "[-]";

// The second kind is compared by its number, so the enum value has to be cast first.
bool IsHeartMethodBook(eItemType type) {
  return type == eItemType::XinFa || static_cast<int32_t>(type) == 802;  // the heart method's fragment
}

}  // namespace

std::string ItemDetailShow::PropertyText() const {
  std::string text = MaterialText();
  // The table lookup is also the guard for HeartMethodText, which reads its row without a check. A
  // book with no row keeps the plain material text.
  if (IsHeartMethodBook(_item->_type) && GlobalXinFaTable::Instance().SeekData(_item->_uni_id)) {
    text = HeartMethodText();
  }
  return std::string(kMaterialColour) + text;
}

// The text starts from the item's description, and each kind adds what its own table holds. A
// missing row is not an error: the reader still gets the description.
std::string ItemDetailShow::MaterialText() const {
  std::string description = _item->GetDescription();
  const int32_t uni_id = _item->_uni_id;
  switch (_item->_type) {
    case eItemType::QiWenShi: {
      if (uni_id == kPlainQiWenStone) return description;
      // For these stones the uni_id doubles as the property type, so it keys both the property
      // table and the fixed description.
      const auto kind = static_cast<eFaQiPropertyType>(uni_id);
      std::string kinds;
      if (const Ref<FaQiPropertyStatic> row = GlobalFaQiPropertyTable::Instance().SeekData(kind)) {
        std::vector<std::string> names;
        // fit_type is a list of item type numbers split by '|'. Empty or non-numeric entries are
        // dropped: "1|x||3" gives the names of types 1 and 3 only.
        for (const std::string& entry : Split(row->fit_type, '|')) {
          int32_t number = 0;
          if (!entry.empty() && TryParseInt32(entry, number)) {
            names.push_back(ItemBase::GetEquipTypeName(static_cast<eItemType>(number)));
          }
        }
        // The separator goes between names only. With two names, index 0 gets one because 1 < 2,
        // and index 1 gets none because 2 < 2 fails.
        for (std::size_t index = 0; index < names.size(); ++index) {
          kinds += names[index];
          if (index + 1 < names.size()) kinds += "，";
        }
      }
      // The description is a template here: the property text is the first argument and the joined
      // kinds the second. The kinds stay empty when the property has no row.
      return cell_text::FormatCell(description, {FaQiProperty::GetFixedPropertyDesc(kind), kinds});
    }
    case eItemType::DanYao: {
      if (uni_id == kPlainPill) return description;
      std::string text = description;
      // The bonus goes on a line of its own, and only when it has text, so a pill without one does
      // not end in a stray line break.
      if (const Ref<DanYaoDataStatic> row = GlobalDanYaoTable::Instance().SeekData(uni_id)) {
        if (const Ref<DanYaoAttr> added = row->AddAttr()) {
          const std::string added_text = added->GetDescription();
          if (!added_text.empty()) text += "\n" + added_text;
        }
      }
      return text;
    }
    case eItemType::LianQiMat: {
      if (uni_id <= kFirstForgeMaterial - 1) return description;
      const Ref<ForgeMatDataStatic> row = GlobalForgeMatTable::Instance().SeekData(uni_id);
      if (!row) {
        LogWarning("not find ForgeMatDataStatic for uni_id: " + std::to_string(uni_id));
        return description;
      }
      // The empty second entry becomes a blank line between the description and the quality once
      // the lines are joined.
      std::vector<std::string> lines{description, "",
                                     Format(LocalizationService::Get("ui_lianqi_mat_quality"), row->quality)};
      for (const Ref<ForgeMatWuXingData>& element : row->WuXing()) {
        if (!element) continue;
        // The element's enum number completes the text key, so an element numbered 2 reads
        // "ui_wuxing2". A new element therefore needs a text under its number.
        const std::string name =
            LocalizationService::Get("ui_wuxing" + std::to_string(static_cast<int32_t>(element->_wuxing)));
        lines.push_back(Format(LocalizationService::Get("ui_lianqi_mat_wuxing"), name, element->_value));
      }
      std::string text;
      for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) text += "\n";
        text += lines[index];
      }
      return text;
    }
    default: return description;
  }
}

// Builds two blocks, the requirements and then the attributes, and leaves the first out when the
// book requires nothing. Call it only when the table has a row for the item's uni_id, as
// PropertyText makes sure.
std::string ItemDetailShow::HeartMethodText() const {
  Ref<XinFaDataStatic> row = GlobalXinFaTable::Instance().SeekData(_item->_uni_id);
  std::string text;
  const std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(row->require);
  if (!requirements.empty()) {
    text += std::string(kGrey) + LocalizationService::Get("ui_xinfa_xiulian_require_attr") + std::string(kEnd);
    for (const Ref<WuXingRequire>& require : requirements) {
      if (!require) continue;
      const std::string entry = require->GetName(require->wuxing_type) + std::to_string(require->require_value);
      // Without a viewer there is nobody to measure against, so the requirement is listed in the
      // surrounding colour.
      if (!_viewer) {
        text += entry + "  ";
        continue;
      }
      // This olive tone stays when requirements are forced as met, and the viewer's values are
      // then not read. Otherwise the value decides, and an exact match counts as met: for a
      // requirement of 30, having 29 gives red and 30 gives green.
      std::string_view colour = "[808000]";
      if (!_is_force_meet_require) {
        const int32_t have = WuXingRequire::GetValueFromUnit(_viewer, require->wuxing_type);
        colour = have < require->require_value ? "[800000]" : "[168000]";
      }
      text += std::string(colour) + entry + std::string(kEnd) + "  ";
    }
    text += "\n\n";
  }
  // The effects are appended to a local vector, so both kinds go through the same loop, with plain
  // attributes first, and the row's own lists stay unchanged.
  std::vector<Ref<XinFaAttr>> attributes = row->Attr();
  const auto& effects = row->TeXiaoLv();
  attributes.insert(attributes.end(), effects.begin(), effects.end());
  for (const Ref<XinFaAttr>& attribute : attributes) {
    if (!attribute) continue;
    const Ref<XinFaAttrStatic> attribute_row = GlobalXinFaAttrTable::Instance().SeekData(attribute->_id);
    if (!attribute_row) continue;
    // The attribute's row supplies the template in its key field, and the value string for level 1
    // is filled into it.
    const std::string value = cell_text::FormatCell(attribute_row->key, attribute->GetValueStr(1));
    // A level unlock names the level at which the attribute opens, through a text key such as
    // "ui_3" for level 3. Other attributes are shown as a gain with the every-level suffix after
    // the value.
    if (attribute->_unlock_type == eXinFaAttrUnlockType::Level) {
      text += std::string(kGrey) +
              Format(LocalizationService::Get("ui_xinfa_unlock_at_level"),
                     LocalizationService::Get("ui_" + std::to_string(attribute->_unlock_level))) +
              std::string(kEnd) + value + "\n";
    } else {
      text += std::string(kGrey) + LocalizationService::Get("ui_xinfa_xiulian_attr") + std::string(kEnd) + value +
              LocalizationService::Get("ui_xinfa_every_lv") + "\n";
    }
  }
  // Attribute lines end in a newline and the requirement block in two, so the finished text has
  // trailing breaks to remove.
  return std::string(Trim(text));
}

}  // namespace brevink
