// One skin of the dressing panel, apart from the other item widgets, since only it reads the unit tables.
#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/ui/red_point.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Alpha of an icon that is not selected; a selected one is drawn at 1.
constexpr float kDressIconAlphaOff = 0.8f;

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void DressItem::Describe(Type<DressItem>& type) {
  type.Base<Component>()
      .Field("_name", &DressItem::_name)
      .Field("_icon", &DressItem::_icon)
      .Field("_bg", &DressItem::_bg)
      .Field("_checked_sign", &DressItem::_checked_sign)
      .Field("_locked_sign", &DressItem::_locked_sign)
      .Field("_bg_texes", &DressItem::_bg_texes)
      .Field("_red_point", &DressItem::_red_point)
      .Method("SetUp", &DressItem::SetUp)
      .Method("SetSelected", &DressItem::SetSelected)
      .Method("RefreshSelected", &DressItem::RefreshSelected)
      .Method("OnClicked", &DressItem::OnClicked)
      .Method("GetDressId", &DressItem::GetDressId);
}
BREVINK_TYPE(DressItem)

int32_t DressItem::GetDressId() const { return _skin ? _skin->id : 0; }

// Binds the widget to a skin, which must not be null because it is read without a check. The skin
// and the red point path are stored before SetSelected, which needs both: an item that opens
// checked deletes its stored key and hides its badge by that path. The badge widget gets the path
// last.
void DressItem::SetUp(Ref<SkinData> skin, bool is_checked, OnDressItemClicked on_clicked_call_back) {
  _skin = std::move(skin);
  _red_point_path = GetRedPointPath(_skin->id);
  _on_clicked = std::move(on_clicked_call_back);
  _name->SetText(_skin->name);
  _icon->SetPicture(GetEngine().Service<Resources>().Load<Texture>("UnitHeadTall/" + _skin->path));
  SetSelected(is_checked);
  _is_unlocked = DataControl::Instance()->GetSkinUnlocked(_skin->id);
  SetActive(_locked_sign, !_is_unlocked);
  SetActive(_checked_sign, is_checked);
  if (_red_point) _red_point->Setup(_red_point_path);
}

// Selecting an item counts as having seen it, so the badge is hidden and the stored key deleted.
// Deselecting changes the look and leaves both alone.
void DressItem::SetSelected(bool selected) {
  _is_sel = selected;
  RefreshSelected();
  if (!selected || !_skin) return;
  if (Handle<RedPointManager> badges = RedPointManager::Instance()) badges->SetVisible(_red_point_path, false);
  MyPlayerPrefs::UserInstance().DeleteKey(GetUnitSkinRedPointKey(_skin->unit_id, _skin->id));
}

void DressItem::RefreshSelected() {
  _icon->SetAlpha(_is_sel ? 1.0f : kDressIconAlphaOff);
  const std::size_t index = _is_sel ? 1 : 0;
  // Texture 1 is for selected and 0 for not selected; if the list is too short, the background
  // stays as it is.
  if (index < _bg_texes.size()) _bg->SetPicture(_bg_texes[index]);
}

// A locked skin shows its unlock text and does not reach the callback; without a table row the tip
// is empty. The lock state is the one read in SetUp.
void DressItem::OnClicked() {
  if (!_skin) return;
  if (!_is_unlocked) {
    Ref<SkinDataStatic> row = GlobalSkinTable::Instance().SeekData(_skin->id);
    Utils::Instance()->ShowTip(row ? row->unlock_mat : std::string());
    return;
  }
  if (_on_clicked) _on_clicked(Handle<DressItem>(this));
}

}  // namespace brevink
