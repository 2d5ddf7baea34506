// The alchemy slots of the crafting dialogs: a material of the recipe, bobbing in its slot, and a pill that
// alchemy can aim at, with how many of it the bag allows.
#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/items/crafting_slots.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

namespace {

constexpr int32_t kHighestLowGrade = 2;  // materials up to this grade use the first background
// Recipes compare with >= 3 and materials with > 2, so for both kinds grade 2 gets the first
// background and grade 3 the second.
constexpr int32_t kFirstHighRecipeGrade = 3;
constexpr float kFloatShortest = 1.5f;
constexpr float kFloatLongest = 2.0f;
// The distance of one bob. Added to the random start height, it gives the upper end.
constexpr float kFloatRise = 10.0f;
constexpr int32_t kFloatLowBound = -5;
constexpr int32_t kFloatHighBound = -10;

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Index 0 is the low background, 1 the high one. A list that is too short gives an empty Ref
// instead of a read past its end.
Ref<Texture> BackgroundFor(const std::vector<Ref<Texture>>& textures, bool high) {
  const std::size_t index = high ? 1 : 0;
  return index < textures.size() ? textures[index] : Ref<Texture>();
}

}  // namespace

// ---- LianDanMatSlotItem ----

void LianDanMatSlotItem::Describe(Type<LianDanMatSlotItem>& type) {
  // Templates and event links use these strings, so they must stay in step with the names used
  // there. The material is absent because Setup supplies it.
  type.Base<Component>()
      .Field("_p", &LianDanMatSlotItem::_p)
      .Field("_name_lb", &LianDanMatSlotItem::_name_lb)
      .Field("_icon", &LianDanMatSlotItem::_icon)
      .Field("_icon_bg_texes", &LianDanMatSlotItem::_icon_bg_texes)
      .Field("_icon_bg", &LianDanMatSlotItem::_icon_bg)
      .Field("_danyao_count", &LianDanMatSlotItem::_danyao_count)
      .Method("Setup", &LianDanMatSlotItem::Setup)
      .Method("SetIsEnough", &LianDanMatSlotItem::SetIsEnough)
      .Method("SetDanYaoCount", &LianDanMatSlotItem::SetDanYaoCount)
      .Method("OnClicked", &LianDanMatSlotItem::OnClicked);
}
BREVINK_TYPE(LianDanMatSlotItem)

void LianDanMatSlotItem::Setup(Ref<ItemBase> mat, int32_t /*danyao_count*/) {
  _mat = std::move(mat);
  if (_mat) {
    Object().SetActive(true);
    _name_lb->SetText(ItemBase::GetName(_mat, false) + "x" + std::to_string(_mat->_count));
    _icon->SetPicture(ItemBase::GetIcon(_mat));
    // The grade exists only for a Mat. An item of another kind gives a null cast, skips the grade
    // test and takes the low background.
    const Ref<Mat> material = _mat.As<Mat>();
    const bool high = material && Mat::GetMatGrade(material) > kHighestLowGrade;
    _icon_bg->SetPicture(BackgroundFor(_icon_bg_texes, high));
  } else {
    Object().SetActive(false);
  }
  // A slow bob, each slot at its own pace and height.
  Random& random = GetEngine().Random();
  // Time and height are drawn separately for each call, which keeps neighbouring slots from moving
  // in step.
  const float seconds = random.Range(kFloatShortest, kFloatLongest);
  const auto height = static_cast<float>(random.Range(kFloatLowBound, kFloatHighBound));
  // The target is the start height plus the rise: a height of -7 makes the slot move between -7
  // and 3.
  Handle<TweenPosition> bob = Tweener::Begin<TweenPosition>(*_p, seconds, Vector3{0, height + kFloatRise, 0});
  // Sets the start explicitly, so a repeated Setup does not begin from wherever the last bob had
  // got to.
  bob->SetFrom({0, height, 0});
  bob->SetEase(eTweenEase::EaseInOut);
  // PingPong runs the path back and forth, so the bob goes on without being restarted.
  bob->SetStyle(eTweenStyle::PingPong);
}

// Needs a material from Setup, as it does not test for null. It builds the whole label anew, so
// repeated calls do not pile up marks. For a count of 3 the name is followed by "x3" or
// "[ee6666]x3"; the mark stands after the name, so the name keeps its colour.
void LianDanMatSlotItem::SetIsEnough(bool is_enough) {
  _name_lb->SetText(ItemBase::GetName(_mat, false) + (is_enough ? "x" : "[ee6666]x") + std::to_string(_mat->_count));
}

void LianDanMatSlotItem::OnClicked() {
  if (_mat) ShowItemDetailDlg::Instance()->ShowUp(_mat);
}

// ---- LianDanTargetItem ----

void LianDanTargetItem::Describe(Type<LianDanTargetItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &LianDanTargetItem::_name_lb)
      .Field("_icon", &LianDanTargetItem::_icon)
      .Field("_icon_bg_texes", &LianDanTargetItem::_icon_bg_texes)
      .Field("_icon_bg", &LianDanTargetItem::_icon_bg)
      .Field("_selected_sign", &LianDanTargetItem::_selected_sign)
      .Field("_unselected_sign", &LianDanTargetItem::_unselected_sign)
      .Field("_max_count", &LianDanTargetItem::_max_count)
      .Method("Setup", &LianDanTargetItem::Setup)
      .Method("SetMaxCount", &LianDanTargetItem::SetMaxCount)
      .Method("SetSelected", &LianDanTargetItem::SetSelected)
      .Method("OnClicked", &LianDanTargetItem::OnClicked)
      .Method("OnClickInfoBtn", &LianDanTargetItem::OnClickInfoBtn)
      .Method("GetDanFangStatic", &LianDanTargetItem::GetDanFangStatic);
}
BREVINK_TYPE(LianDanTargetItem)

std::string LianDanTargetItem::FormatName(const std::string& name, int32_t max_count) {
  // With nothing to make, the name stands alone instead of showing a zero.
  if (max_count <= 0) return name;
  return Format(LocalizationService::Get("ui_liandan_target_name_with_max_count"), name, max_count);
}

// Binds the cell to a recipe, which must not be null, and starts it unselected. Either callback
// may be empty; its click then does nothing.
void LianDanTargetItem::Setup(Ref<LianDanTargetDataStatic> danfang, OnLianDanTargetItemClicked on_click_callback,
                              OnLianDanTargetItemClicked on_click_info_callback) {
  _danfang_static = std::move(danfang);
  _on_click_callback = std::move(on_click_callback);
  _on_click_info_callback = std::move(on_click_info_callback);
  SetActive(_selected_sign, false);
  SetActive(_unselected_sign, true);
  _danyao_name = _danfang_static->name;
  _icon->SetPicture(GetEngine().Service<Resources>().Load<Texture>("Mat/" + _danfang_static->icon_mat));
  _icon_bg->SetPicture(BackgroundFor(_icon_bg_texes, _danfang_static->grade >= kFirstHighRecipeGrade));
  // Uses the count the cell already has, so SetMaxCount may come before or after Setup.
  _name_lb->SetText(FormatName(_danyao_name, _max_count));
}

void LianDanTargetItem::SetMaxCount(int32_t max_count) {
  _max_count = max_count;
  _name_lb->SetText(FormatName(_danyao_name, _max_count));
}

// The two signs are opposites and must change together, or the cell would show both or neither.
void LianDanTargetItem::SetSelected(bool selected) {
  SetActive(_selected_sign, selected);
  SetActive(_unselected_sign, !selected);
}

// Reports the click and leaves the signs alone; the receiver decides on the selection and calls
// SetSelected.
void LianDanTargetItem::OnClicked() {
  if (_on_click_callback) _on_click_callback(Handle<LianDanTargetItem>(this));
}

void LianDanTargetItem::OnClickInfoBtn() {
  if (_on_click_info_callback) _on_click_info_callback(Handle<LianDanTargetItem>(this));
}

}  // namespace brevink
