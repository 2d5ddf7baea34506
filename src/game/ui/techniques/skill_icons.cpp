/*
 * Fills two kinds of clickable technique icon from table rows and shared art. A sequence slot gets
 * a bare id and looks up its row under its own main type, while a `UnitSkill` holds the technique
 * record and takes both parts of the key from it. Both store their data before drawing, and a
 * click passes the component itself to the registered handler, so the id or record can be read
 * back from it. The slot is drawn in layers: defaults first, then the art of the row, then the
 * not-learned look on top.
 */
#include "game/ui/techniques/skill_icons.hpp"

#include <string>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/techniques/technique_art.hpp"
#include "game/units/gongfa_data.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr Color kNotLearnedTint{1, 0, 0, 1};

}  // namespace

void SkillSequenceSlotItem::Describe(Type<SkillSequenceSlotItem>& type) {
  type.Base<Component>()
      .Field("_gongfa_main_type", &SkillSequenceSlotItem::_gongfa_main_type)
      .Field("_icon", &SkillSequenceSlotItem::_icon)
      .Field("_icon_bg", &SkillSequenceSlotItem::_icon_bg)
      .Field("_icon_frame", &SkillSequenceSlotItem::_icon_frame)
      .Field("_remove_sign", &SkillSequenceSlotItem::_remove_sign)
      .Field("_gongfa_type", &SkillSequenceSlotItem::_gongfa_type)
      .Method("Setup", &SkillSequenceSlotItem::Setup)
      .Method("GetGongFaType", &SkillSequenceSlotItem::GetGongFaType)
      .Method("OnClicked", &SkillSequenceSlotItem::OnClicked)
      .Method("SetOnClickHandler", &SkillSequenceSlotItem::SetOnClickHandler);
}
BREVINK_TYPE(SkillSequenceSlotItem)

void SkillSequenceSlotItem::Setup(int32_t gongfa_type, bool is_learned) {
  // Stored before the empty-slot return, so GetGongFaType gives back a 0 or negative id just as it
  // was passed.
  _gongfa_type = gongfa_type;
  Handle<GlobalThings> art = GlobalThings::Instance();
  // A slot can be set up again, so white takes off the red left by an earlier not-learned
  // technique. Entry 0 resets the frame in the same way.
  _icon->SetColor(color::White);
  const Color* frame0 = ArtAt(art->_item_skill_frame_colors, 0, "skill frame colour");
  if (_icon_frame && frame0) _icon_frame->SetColor(*frame0);
  if (gongfa_type <= 0) {
    _icon->SetPicture(art->_add_icon);
    _remove_sign->SetActive(false);
    _icon_bg->SetPicture(art->_item_skill_bg_disable);
    return;
  }
  _icon->SetPicture(LoadGongFaIcon(std::to_string(gongfa_type)));
  if (Ref<ICommonGongFaDataStatic> row =
          GlobalGongFaTable::SeekCommonData(static_cast<eItemType>(_gongfa_main_type), gongfa_type)) {
    const auto skill_type = static_cast<int32_t>(row->GetSkillType());
    // The skill type indexes both art arrays. For a type outside an array ArtAt returns null, and
    // the present background or the entry 0 frame stays.
    if (const Ref<Texture>* bg = ArtAt(art->_item_skill_icon_bgs, skill_type, "skill background"))
      _icon_bg->SetPicture(*bg);
    if (_icon_frame) {
      if (const Color* frame = ArtAt(art->_item_skill_frame_colors, skill_type, "skill frame colour"))
        _icon_frame->SetColor(*frame);
    }
  }
  _remove_sign->SetActive(true);
  // Must come after the row's art, since it replaces the background. With skill type 2, a learned
  // technique shows background 2; a not-learned one shows background 0 and a red icon but keeps
  // frame colour 2.
  if (!is_learned) {
    _icon->SetColor(kNotLearnedTint);
    if (const Ref<Texture>* bg = ArtAt(art->_item_skill_icon_bgs, 0, "skill background")) _icon_bg->SetPicture(*bg);
  }
}

void SkillSequenceSlotItem::OnClicked() {
  if (_on_click_handler) _on_click_handler(Handle<SkillSequenceSlotItem>(this));
}

void UnitSkill::Describe(Type<UnitSkill>& type) {
  type.Base<Component>()
      .Field("_icon", &UnitSkill::_icon)
      .Field("_title", &UnitSkill::_title)
      .Field("_lv", &UnitSkill::_lv)
      .Method("Setup", &UnitSkill::Setup)
      .Method("Refresh", &UnitSkill::Refresh)
      .Method("OnClicked", &UnitSkill::OnClicked)
      .Method("GetGongFaData", &UnitSkill::GetGongFaData)
      .Method("SetOnClicked", &UnitSkill::SetOnClicked);
}
BREVINK_TYPE(UnitSkill)

void UnitSkill::Setup(Ref<GongFaData> gongfa) {
  _gongfa = std::move(gongfa);
  Refresh();
}

void UnitSkill::Refresh() {
  // Refresh may be called before any Setup; without a record the widgets stay untouched.
  if (!_gongfa) return;
  // The row is looked up on each call and the level read from the held record, so a changed level
  // shows after Refresh without a new Setup.
  Ref<GongFaDataStatic> row = GlobalGongFaTable::SeekData(_gongfa->_main_type, _gongfa->_type);
  if (!row) {
    LogError(Format("UnitSkill: no technique row {0} of {1}", _gongfa->_type, EnumName(_gongfa->_main_type)));
    if (_title) _title->SetText("");
    return;
  }
  _icon->SetPicture(LoadGongFaIcon(std::to_string(row->id)));
  if (_lv) _lv->SetText(Utils::GetNumberUpperString(_gongfa->_lv) + LocalizationService::Get("ui_chong"));
  if (_title) _title->SetText(row->name);
}

void UnitSkill::OnClicked() {
  if (_on_clicked) _on_clicked(Handle<UnitSkill>(this));
}

}  // namespace brevink
