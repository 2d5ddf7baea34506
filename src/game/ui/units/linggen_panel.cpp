/*
 * Lays out a unit's roots and its upgrade track, and runs the raise of the next point from click
 * to reply. ShowUp builds both sets of widgets and keeps them in _valid_lg_list and _lg_up_list;
 * later refreshes repaint those widgets instead of rebuilding them. The unit's count of added
 * points decides which track point is next, and that point's element selects the upgrade row and
 * its material. After a successful reply the values are refreshed first, then the track, then the
 * hero dialog. The panel methods other than ShowUp mostly rely on _cur_unit having been set there.
 */
#include "game/ui/units/linggen_panel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/data_parse.hpp"
#include "game/items/item_base.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/units/view_text.hpp"
#include "game/ui/widget_motion.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/random.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {
namespace {

// The roots stand on the outer circle and the track on the inner one, both starting at the same
// angle.
constexpr float kRootRadius = 420;
constexpr float kTrackRadius = 215;
constexpr float kStartAngle = 90;
/// A root widget higher than this on the circle shows its count above itself, else below.
constexpr float kCountAboveFromY = 50;
constexpr float kDriftRange = 10;
const Vector3 kActivingScale{1.2f, 1.2f, 1.0f};
const Vector3 kNormalScale{1.0f, 1.0f, 1.0f};

/// Highest value first; equal values by element.
void SortRoots(LingGenList& roots) {
  // The element breaks ties, so roots of equal value keep the same places each time the panel
  // opens. Both entries are dereferenced, so the list must hold no null; ShowUp filters the unit's
  // own roots before sorting.
  std::sort(roots.begin(), roots.end(), [](const Ref<LingGenData>& a, const Ref<LingGenData>& b) {
    if (a->_value != b->_value) return a->_value > b->_value;
    return a->_type < b->_type;
  });
}

// The first entry of the element wins, and null entries are skipped. The caller chooses what a
// missing element counts as.
int32_t ValueOf(const LingGenList& roots, int32_t type, int32_t absent) {
  for (const auto& root : roots) {
    if (root && root->_type == type) return root->_value;
  }
  return absent;
}

const LingGenList& RootsOf(const Ref<LingGenCollect>& collect) {
  // The empty list is static because a reference to it is returned. For a non-null collect the
  // reference points into that object, so the caller must keep it alive while reading.
  static const LingGenList kNone;
  return collect ? collect->_lg : kNone;
}

/// Entry element - 1 of an array by element; none (logged) out of range.
Ref<Texture> ByElement(const std::vector<Ref<Texture>>& textures, int32_t element) {
  // Elements count from 1, so with five textures 1 to 5 map to entries 0 to 4. Zero is refused
  // before the subtraction could turn it into a huge index. Callers keep the current picture on
  // null.
  if (element < 1 || element > static_cast<int32_t>(textures.size())) {
    LogError("root texture out of range: " + std::to_string(element));
    return nullptr;
  }
  return textures[static_cast<std::size_t>(element - 1)];
}

// Element 3 reads the text under "ui_wuxing3".
std::string ElementName(int32_t element) { return LocalizationService::Get("ui_wuxing" + std::to_string(element)); }

}  // namespace

// Rebuilds everything for the given unit. Without a character row the roots are still shown, with
// base and maximum 0, and the track is empty.
void LingGenDetailPanel::ShowUp(Handle<UnitControl> unit) {
  _cur_unit = std::move(unit);
  if (!_cur_unit) {
    LogError("root panel without a unit");
    return;
  }
  Utils::Instance()->PopupDialog(Handle<GameObject>(&Object()), false, false, false);
  Utils::ClearChildren(*_linggen_p);

  const UnitData& data = *_cur_unit->_data;
  LingGenList shown;
  for (const auto& root : *data._linggens) {
    // Roots without value get no widget, and the circle is divided among the remaining ones only.
    if (root && root->_value > 0) shown.push_back(root);
  }
  SortRoots(shown);
  // Entry i belongs to shown[i], so the positions are computed after filtering and sorting, when
  // the count is final.
  const std::vector<Vector3> positions =
      Utils::GetCircleItemPositions(static_cast<int32_t>(shown.size()), kRootRadius, kStartAngle);

  Ref<CharacterDataStatic> character = GlobalCharacterTable::Instance().SeekData(data._id);
  if (!character) LogError("Unit not found:" + std::to_string(data._id));
  const Ref<LingGenCollect> realm = character ? character->GetLingGen(data._level) : nullptr;
  const Ref<LingGenCollect> potential = character ? character->GetLingGenQianLi(data._level) : nullptr;
  const LingGenList benming = character ? character->GetLingGenFromBenMing(data._benming_lv) : LingGenList();

  Utils::ClearChildren(*_linggen_p);
  _valid_lg_list.clear();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int32_t type = shown[i]->_type;
    // The base is the realm's share plus the benming share, and the maximum adds the potential on
    // top. With 3, 2 and 4 the base is 5 and the maximum 9.
    const int32_t base = ValueOf(RootsOf(realm), type, 0) + ValueOf(benming, type, 0);
    const int32_t max = base + ValueOf(RootsOf(potential), type, 0);
    Handle<GameObject> obj = Utils::Instance()->QuickInstantiate(_linggen_obj, _linggen_p);
    obj->SetActive(true);  // the template may be kept inactive
    Handle<LingGenUIShow> widget = obj->GetComponent<LingGenUIShow>();
    // No selection callback is passed, so OnClickSelect on these widgets does nothing.
    widget->Setup(type, shown[i]->_value, positions[i], base, max, nullptr);
    _valid_lg_list.push_back(widget);
  }

  // The track: the basic roots, one point per unit of value. The table's list is shared: sort a copy.
  LingGenList basic = character ? character->GetBasicLingGen() : LingGenList();
  SortRoots(basic);
  std::vector<int32_t> points;
  for (const auto& root : basic) {
    // A root of value 3 gives three points in a row. Values 3 for element 1 and 2 for element 4
    // give 1, 1, 1, 4, 4, which is also the order in which the points are raised.
    for (int32_t n = 0; n < root->_value; ++n) points.push_back(root->_type);
  }
  const std::vector<Vector3> track_positions =
      Utils::GetCircleItemPositions(static_cast<int32_t>(points.size()), kTrackRadius, kStartAngle);
  Utils::ClearChildren(*_lg_up_p);
  _lg_up_list.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    Handle<GameObject> obj = Utils::Instance()->QuickInstantiate(_lg_up_obj, _lg_up_p);
    obj->SetActive(true);
    obj->Transform().SetLocalPosition(track_positions[i]);
    Handle<LingGenUpItem> item = obj->GetComponent<LingGenUpItem>();
    item->Setup(points[i]);
    _lg_up_list.push_back(item);
  }
  // Comes last because it sets the state of the track items and reads the next element from them.
  RefreshLingGenUp();
}

void LingGenDetailPanel::RefreshLingGenUp() {
  const UnitData& data = *_cur_unit->_data;
  // The remainder is the position within the current purity level. With ten raises per level, 23
  // added points give index 3: items 0 to 2 are done, item 3 is next, and the rest are inactive.
  // At 30 the index is 0 again and the track starts over.
  _cur_active_lg_index = data.GetLingGenAddedCount() % UnitData::linggen_add_count_per_jingchun;
  for (std::size_t i = 0; i < _lg_up_list.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    const eLingGenUpState state = index < _cur_active_lg_index    ? eLingGenUpState::Actived
                                  : index == _cur_active_lg_index ? eLingGenUpState::Activing
                                                                  : eLingGenUpState::Inactive;
    _lg_up_list[i]->SetState(state);
  }
  _lb_jingchun->SetText(LocalizationService::Get("ui_jingchun") + std::to_string(data.GetLingGenJingChunLevel()));
  GameObject& mat_block = _lvup_mat_count->GetTransform().Parent()->Object();
  const bool enough = CheckUnitLvEnough();
  _btn_lvup->SetActive(enough);
  _btn_invalid->SetActive(!enough);
  mat_block.SetActive(enough);
  // Called for what it does to the view: it loads _lvup_mat and fills the icon and count. The
  // result is not needed, since a shortage is reported on the click. While the realm is too low
  // the material block is hidden and this is skipped.
  if (enough) CheckMatEnough();
}

bool LingGenDetailPanel::CheckUnitLvEnough() const {
  const UnitData& data = *_cur_unit->_data;
  // Equality is enough: realm index 2 allows raises at purity level 2, but not at level 3.
  return data.GetJingJieIndex() >= data.GetLingGenJingChunLevel();
}

int32_t LingGenDetailPanel::ActiveElement() const {
  if (_cur_active_lg_index < 0 || _cur_active_lg_index >= static_cast<int32_t>(_lg_up_list.size())) {
    LogError("root track too short for point " + std::to_string(_cur_active_lg_index));
    return 0;
  }
  return _lg_up_list[static_cast<std::size_t>(_cur_active_lg_index)]->_lg_type;
}

// Both a test and a repaint: it finds the material for the next raise, shows required against
// owned, and tells whether the bag holds enough. False also covers a missing row or an unreadable
// material.
bool LingGenDetailPanel::CheckMatEnough() {
  // Cleared first so that a failed lookup leaves no earlier material behind; OnClickMatIcon then
  // has nothing to open.
  _lvup_mat = nullptr;
  const int32_t element = ActiveElement();
  Ref<LingGenLvUpDataStatic> row = GlobalLingGenLvUpTable::Instance().SeekData(element);
  if (!row) {
    LogError("root upgrade row not found: " + std::to_string(element));
    return false;
  }
  Ref<DataParse> parser = DataParse::Instance();
  // The material is looked up by the number of points already added, so it has to be loaded again
  // after each raise.
  if (parser) _lvup_mat = parser->ItemBase_Load(row->GetLingGenLvUpMat(_cur_unit->_data->GetLingGenAddedCount()));
  if (!_lvup_mat) {
    LogError("root upgrade material not read for element " + std::to_string(element));
    return false;
  }
  Ref<EquipBag> bag = EquipBag::Instance();
  // Without a bag the player counts as owning none.
  const int32_t owned = bag ? bag->GetItemCount(_lvup_mat->_type, _lvup_mat->_level, _lvup_mat->_uni_id) : 0;
  const int32_t required = _lvup_mat->_count;
  _lvup_mat_icon->SetPicture(ItemBase::GetIcon(_lvup_mat));
  // The required count comes first, and the owned count turns red when short: 5 needed reads "5/8"
  // with 8 owned and "5/[ff0000]3" with 3.
  _lvup_mat_count->SetText(std::to_string(required) + "/" + (owned < required ? "[ff0000]" : "") +
                           std::to_string(owned));
  return owned >= required;
}

void LingGenDetailPanel::OnClickClose() { Object().SetActive(false); }

void LingGenDetailPanel::OnClickAddLingGen() {
  const int32_t element = ActiveElement();
  // Checked again at the click, because the bag may have changed since the panel was last
  // refreshed.
  if (!CheckMatEnough()) {
    Utils::Instance()->ShowTip(LocalizationService::Get("tip_not_enough_item"));
    return;
  }
  CloudSave::Instance().UnitAddLingGen(
      _cur_unit->GetUnitId(), element,
      OnActionOver::Bind(Handle<LingGenDetailPanel>(this), &LingGenDetailPanel::OnAddLingGenDone));
}

void LingGenDetailPanel::OnClickTipUnitLvUp() {
  Utils::Instance()->ShowTip(LocalizationService::Get("tip_need_unit_grade_up"));
}

void LingGenDetailPanel::OnClickMatIcon() {
  if (!_lvup_mat) return;
  if (Ref<ShowItemDetailDlg> dialog = ShowItemDetailDlg::Instance()) dialog->ShowUp(_lvup_mat);
}

void LingGenDetailPanel::OnAddLingGenDone(int32_t error_code) {
  if (error_code != 0 || !_cur_unit) return;
  // The point just raised: the index is refreshed below.
  const int32_t element = ActiveElement();
  Utils::Instance()->ShowTip(view_text::FormatLocalized("tip_unit_linggen_up", ElementName(element)));
  // The count is read as already including this raise, so going from 19 to 20 announces a new
  // purity level and going from 20 to 21 does not.
  if (_cur_unit->_data->GetLingGenAddedCount() % UnitData::linggen_add_count_per_jingchun == 0) {
    Utils::Instance()->ShowTip(LocalizationService::Get("tip_unit_jingchun_up"));
  }
  RefreshLingGenValue();
  RefreshLingGenUp();
  if (Ref<HeroInfoDlg> dialog = HeroInfoDlg::Instance()) dialog->RefreshUnit();
}

void LingGenDetailPanel::RefreshLingGenValue() {
  for (const Handle<LingGenUIShow>& widget : _valid_lg_list) {
    if (!widget) continue;
    // Only the value is read anew; the base and maximum stay as Setup received them.
    widget->_value = _cur_unit->GetLingGenValue(static_cast<eLingGen>(widget->_type));
    widget->Refresh();
  }
}

void LingGenUIShow::Setup(int32_t type, int32_t value, Vector3 pos, int32_t value_jichu, int32_t value_max,
                          NotifyLingGenSelected notify_selected) {
  _type = type;
  _value = value;
  _value_jichu = value_jichu;
  _value_max = value_max;
  _notify_selected = std::move(notify_selected);
  _orig_pos = pos;
  // The position must be set before the calls below, as both RefreshTween and Refresh read it back
  // from the transform.
  GetTransform().SetLocalPosition(pos);
  if (_tween) RefreshTween();
  Refresh();
}

void LingGenUIShow::Refresh() {
  if (Ref<Texture> icon = ByElement(_linggen_icons, _type)) _icon->SetPicture(icon);
  if (_small_show_or_big) {
    _count->SetText(std::to_string(_value));
  } else {
    _count->SetText(ElementName(_type) + LocalizationService::Get("ui_linggen") + std::to_string(_value));
  }
  const Vector3 own = GetTransform().LocalPosition();
  Transform& count = _count->GetTransform();
  const Vector3 at = count.LocalPosition();
  // The magnitude is taken first so that repeated refreshes do not flip the label: an offset of
  // -60 becomes 60 and then gets the sign the widget's height asks for.
  const float y = std::abs(at.y);
  count.SetLocalPosition({at.x, own.y > kCountAboveFromY ? y : -y, 0});
  if (_fill_part) {
    const float length = std::sqrt(own.x * own.x + own.y * own.y + own.z * own.z);
    float angle = 0;
    // A widget at the centre has no direction and keeps angle 0, which also avoids a division by
    // zero. The clamp keeps rounding from pushing the cosine outside the range acos accepts.
    if (length >= 1e-15f) {
      const float cosine = std::clamp(own.y / length, -1.0f, 1.0f);
      angle = std::acos(cosine) * RadToDeg;
    }
    // acos gives only the size of the angle from the upward axis, so the side comes from x.
    // Straight up is 0, (-420, 0) gives 90 and (420, 0) gives -90.
    if (own.x > 0) angle = -angle;
    _fill_part->SetLocalEulerAngles({0, 0, angle});
  }
}

// Needs _tween to be set; Setup tests for it. The drift is given _orig_pos as well as the current
// position, so the circle position stays known however far the widget has moved.
void LingGenUIShow::RefreshTween() {
  DriftToRandomPoint(*_tween, GetTransform().LocalPosition(), _orig_pos, kDriftRange, kDriftRange);
}

void LingGenUIShow::OnClickSelect() {
  if (_notify_selected) _notify_selected(Handle<LingGenUIShow>(this));
}

void LingGenUIShow::SetSelect(bool is_select) {
  _is_selected = is_select;
  if (_selected_sign) _selected_sign->SetActive(is_select);
  if (!is_select) return;
  Handle<Transform> parent = GetTransform().Parent();
  if (!parent) return;
  for (Transform* child : parent->Children()) {
    Handle<LingGenUIShow> sibling = child->Object().GetComponent<LingGenUIShow>();
    // The siblings are called with false, which returns before this loop, so the recursion goes
    // one level deep.
    if (sibling && sibling.Get() != this) sibling->SetSelect(false);
  }
}

void LingGenUpItem::Setup(int32_t lg_type) {
  _lg_type = lg_type;
  if (Ref<Texture> icon = ByElement(_icon_texes, lg_type)) _icon->SetPicture(icon);
}

// Reads _lg_type for the texture, so Setup has to run before it.
void LingGenUpItem::SetState(eLingGenUpState state) {
  switch (state) {
    case eLingGenUpState::Actived:
    // A finished point and the next one share the coloured icon; only the next one is enlarged and
    // shines. The scale and shine are set in each state, so an item can move from any state to
    // another.
    case eLingGenUpState::Activing: {
      const bool activing = state == eLingGenUpState::Activing;
      GetTransform().SetLocalScale(activing ? kActivingScale : kNormalScale);
      _shine->SetActive(activing);
      if (Ref<Texture> icon = ByElement(_icon_texes, _lg_type)) _icon->SetPicture(icon);
      break;
    }
    case eLingGenUpState::Inactive:
      GetTransform().SetLocalScale(kNormalScale);
      _shine->SetActive(false);
      if (Ref<Texture> icon = ByElement(_icon_gray_texes, _lg_type)) _icon->SetPicture(icon);
      break;
    default: break;
  }
}

}  // namespace brevink
