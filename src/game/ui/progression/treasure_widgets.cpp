/*
 * Shows talismans with a saved auto-use choice and treasures with their level, and opens a detail
 * dialog for the one clicked. Each cell keeps the object given to Setup, draws from it and hands
 * the same object to the dialog. The auto-use choice lives in the user's preferences, not in the
 * cell, so a cell shows a change at its next RefreshShow.
 */
#include "game/ui/progression/treasure_widgets.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/dialogs/map.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Alpha of the background, icon and count while auto-use is off.
constexpr float kAutoUseOff = 0.5f;

// Reading and writing share this key, 12 giving "auto_use_12"; changing the prefix would orphan
// the choices already saved.
std::string AutoUseKey(int32_t uni_id) { return "auto_use_" + std::to_string(uni_id); }

}  // namespace

// ---- AutoUseFuLuItem ----

void AutoUseFuLuItem::Describe(Type<AutoUseFuLuItem>& type) {
  type.Base<Component>()
      .Field("_uni_id", &AutoUseFuLuItem::_uni_id)
      .Field("_bg", &AutoUseFuLuItem::_bg)
      .Field("_icon", &AutoUseFuLuItem::_icon)
      .Field("_count_lb", &AutoUseFuLuItem::_count_lb)
      .Method("Setup", &AutoUseFuLuItem::Setup)
      .Method("RefreshShow", &AutoUseFuLuItem::RefreshShow)
      .Method("OnClicked", &AutoUseFuLuItem::OnClicked);
}
BREVINK_TYPE(AutoUseFuLuItem)

bool AutoUseFuLuItem::GetAutoUse(int32_t uni_id) {
  return MyPlayerPrefs::UserInstance().GetInt(AutoUseKey(uni_id), 0) != 0;
}

// Static, so no cell is redrawn: a visible one needs RefreshShow afterwards.
void AutoUseFuLuItem::SetAutoUse(int32_t uni_id, bool auto_use) {
  MyPlayerPrefs::UserInstance().SetInt(AutoUseKey(uni_id), auto_use ? 1 : 0);
  MyPlayerPrefs::Save();
}

// _uni_id is not taken from the item. It has to be set to match, or the cell would show one
// talisman's count with another's flag.
void AutoUseFuLuItem::Setup(Ref<ItemBase> item) {
  _item = std::move(item);
  RefreshShow();
}

void AutoUseFuLuItem::RefreshShow() {
  // A missing item and a used-up one both hide the whole cell. The item is kept, so a later
  // RefreshShow with a count above zero brings the cell back.
  if (!_item || _item->_count <= 0) {
    Object().SetActive(false);
    return;
  }
  Object().SetActive(true);
  const float alpha = GetAutoUse(_uni_id) ? 1.0f : kAutoUseOff;
  if (_bg) _bg->SetAlpha(alpha);
  if (_icon) _icon->SetAlpha(alpha);
  // The count label is required, unlike the background and icon tested above.
  _count_lb->SetAlpha(alpha);
  _count_lb->SetText(std::to_string(_item->_count));
}

void AutoUseFuLuItem::OnClicked() {
  if (_item) SingleAutoUseFuLuDlg::Instance()->ShowUp(_item);
}

// ---- ShenBaoItem ----

void ShenBaoItem::Describe(Type<ShenBaoItem>& type) {
  type.Base<Component>()
      .Field("_icon", &ShenBaoItem::_icon)
      .Field("_name", &ShenBaoItem::_name)
      .Field("_lv", &ShenBaoItem::_lv)
      .Method("Setup", &ShenBaoItem::Setup)
      .Method("OnClicked", &ShenBaoItem::OnClicked)
      .Method("GetShenBao", &ShenBaoItem::GetShenBao);
}
BREVINK_TYPE(ShenBaoItem)

void ShenBaoItem::Setup(Ref<ShenBao> shenbao) {
  // Stored before the test, so a null treasure also disarms OnClicked; the picture and texts then
  // stay as they were.
  _shenbao = std::move(shenbao);
  if (!_shenbao) {
    LogError("ShenBaoItem: no treasure to show");
    return;
  }
  // The picture is found by type number: type 3 loads "shenbao/3".
  _icon->SetPicture(GetEngine().Service<Resources>().Load<Texture>("shenbao/" + std::to_string(_shenbao->_type)));
  Ref<ShenBaoDataStatic> row = GlobalShenBaoTable::Instance().SeekData(_shenbao->_type);
  if (!row) LogError("ShenBaoItem: no treasure row " + std::to_string(_shenbao->_type));
  // A missing table row costs the name alone; the picture and level do not depend on it.
  _name->SetText(row ? row->name : std::string());
  _lv->SetText(Utils::GetNumberUpperString(_shenbao->Level()) + LocalizationService::Get("ui_jie"));
}

void ShenBaoItem::OnClicked() {
  if (_shenbao) SingleShenBaoDlg::Instance()->ShowUp(_shenbao);
}

// ---- ShenBaoPanel ----

void ShenBaoPanel::Describe(Type<ShenBaoPanel>& type) {
  type.Base<AssetReference>()
      .Field("_shenbao_obj", &ShenBaoPanel::_shenbao_obj)
      .Field("_shenbao_p", &ShenBaoPanel::_shenbao_p)
      .Field("_empty_show", &ShenBaoPanel::_empty_show);
}
BREVINK_TYPE(ShenBaoPanel)

}  // namespace brevink
