/*
 * Builds a text code from the choices kept in Tool_Manager. A click on a kind or star button first
 * moves the check mark among its siblings and then hands its value to the manager, while a
 * property button toggles itself and adds or removes its kind. Each of the manager's setters ends
 * in RefreshResult, which rebuilds the whole code from the stored choices, so the shown text never
 * depends on what was shown before.
 */
#include "game/core/equip_code_tool.hpp"

#include <algorithm>

#include "game/core/any_radix_convert.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/text_input.hpp"

namespace brevink {
namespace {

constexpr int32_t kCodeBase = 62;

/// The kind as the code writes it: 102 and 103 are written crosswise.
std::string KindText(eItemType type) {
  switch (type) {
    case eItemType::Jian: return "101";
    case eItemType::Qiang: return "103";
    case eItemType::Chui: return "102";
    // Another kind has no text, so the code then begins with "^".
    default: return {};
  }
}

/// "(" + two base-62 digits + ")"; 0 has no digits, so it comes out as a single 0.
std::string Field(int64_t value) { return "(" + Tool_Manager::StrPad2(AnyRadixConvert::h2x(value, kCodeBase)) + ")"; }

void ShowCheck(const Handle<GameObject>& check, bool shown) {
  if (check) check->SetActive(shown);
}

/// Shows a button's check mark, and hides it on every sibling button of the same kind.
template <class Button>
void SelectAmongSiblings(Button& chosen) {
  chosen.SetSelected(true);
  Handle<Transform> parent = chosen.GetTransform().Parent();
  if (!parent) return;
  // Just the direct children of the parent are searched, so the buttons of one group must share a
  // parent, and two groups with the same button class need different parents.
  for (Transform* child : parent->Children()) {
    for (const Handle<Button>& other : child->Object().template GetComponents<Button>()) {
      if (other.Get() != &chosen) other->SetSelected(false);
    }
  }
}

}  // namespace

void Tool_Manager::Describe(Type<Tool_Manager>& type) {
  type.Base<Component>()
      .Field("_result", &Tool_Manager::_result)
      .Field("_type", &Tool_Manager::_type)
      .Field("_star", &Tool_Manager::_star)
      .Field("_pro_list", &Tool_Manager::_pro_list);
}

void Tool_Manager::SetType(eItemType type) {
  _type = type;
  RefreshResult();
}

void Tool_Manager::SetStar(int32_t star) {
  _star = star;
  RefreshResult();
}

void Tool_Manager::SetPro(int32_t pro_id, bool add_or_remove) {
  const auto found = std::find(_pro_list.begin(), _pro_list.end(), pro_id);
  if (add_or_remove) {
    if (found == _pro_list.end()) _pro_list.push_back(pro_id);
  } else if (found != _pro_list.end()) {
    // Erasing keeps the order of the rest, and that order is the order of the fields in the code.
    // A kind switched off and on again therefore moves to the end.
    _pro_list.erase(found);
  }
  RefreshResult();
}

int32_t Tool_Manager::GetProValueByType(int32_t pro_type) const {
  // Indexed by star counts 0 to 5. The steps are uneven (5, 9, then 8), so no simple formula
  // replaces the table.
  static constexpr int32_t kHpPercentByStar[] = {20, 25, 34, 42, 50, 58};
  const int32_t s = _star;
  switch (static_cast<eFaQiPropertyType>(pro_type)) {
    case eFaQiPropertyType::HPPercent:
      return s >= 0 && s < static_cast<int32_t>(std::size(kHpPercentByStar)) ? kHpPercentByStar[s] : 0;
    // Linear in the star count, with no upper limit: 3 stars give 70 here, 400 for ChargeSpeed and
    // 8 for each of Jin to Tu.
    case eFaQiPropertyType::MPPercent: return 10 * s + 40;
    case eFaQiPropertyType::AllWuXingPower:
    case eFaQiPropertyType::ChanceToAddStateRanShao:
    case eFaQiPropertyType::CritRate:
    case eFaQiPropertyType::HealEnhance:
    case eFaQiPropertyType::ChanceToAddStateYunXuan:
    case eFaQiPropertyType::ChanceToAddStateRuoHuo: return 10;
    case eFaQiPropertyType::Jin:
    case eFaQiPropertyType::Mu:
    case eFaQiPropertyType::Shui:
    case eFaQiPropertyType::Huo:
    case eFaQiPropertyType::Tu: return 2 * s + 2;
    case eFaQiPropertyType::ChargeSpeed: return 50 * s + 250;
    case eFaQiPropertyType::CritValue: return 10 * s + 30;
    case eFaQiPropertyType::BossEnhance: return s + 4;
    case eFaQiPropertyType::ChanceToAddStateShiMing: return 4;
    // BuildCode still writes both fields for such a kind, with the value as "(0)".
    default: return 0;
  }
}

std::string Tool_Manager::StrPad2(std::string_view text) {
  // Pads but never cuts, so a code field keeps two digits only up to 62 * 62 - 1 = 3843.
  return text.size() < 2 ? "0" + std::string(text) : std::string(text);
}

// Jian with 3 stars and nothing picked gives "101^(00)(03)`", then the fields for HPPercent and
// its value 42, then "^3xx".
std::string Tool_Manager::BuildCode() const {
  std::string code = KindText(_type) + "^" + "(00)(0" + std::to_string(_star) + ")`";
  // HPPercent heads the list whatever was picked.
  std::vector<int32_t> kinds = {static_cast<int32_t>(eFaQiPropertyType::HPPercent)};
  kinds.insert(kinds.end(), _pro_list.begin(), _pro_list.end());
  for (int32_t kind : kinds) code += Field(kind) + Field(GetProValueByType(kind));
  return code + "^" + std::to_string(_star) + "xx";
}

void Tool_Manager::RefreshResult() { _result->SetValue(BuildCode()); }

void Tool_EquipType::Describe(Type<Tool_EquipType>& type) {
  type.Base<Component>()
      .Field("_type", &Tool_EquipType::_type)
      .Field("_check", &Tool_EquipType::_check)
      .Method("OnClicked", &Tool_EquipType::OnClicked);
}

void Tool_EquipType::OnClicked() {
  SelectAmongSiblings(*this);
  Tool_Manager::Instance()->SetType(_type);
}

void Tool_EquipType::SetSelected(bool is_sel) { ShowCheck(_check, is_sel); }

void Tool_EquipStar::Describe(Type<Tool_EquipStar>& type) {
  type.Base<Component>()
      .Field("_star", &Tool_EquipStar::_star)
      .Field("_check", &Tool_EquipStar::_check)
      .Method("OnClicked", &Tool_EquipStar::OnClicked);
}

void Tool_EquipStar::OnClicked() {
  SelectAmongSiblings(*this);
  Tool_Manager::Instance()->SetStar(_star);
}

void Tool_EquipStar::SetSelected(bool is_sel) { ShowCheck(_check, is_sel); }

void Tool_EquipPro::Describe(Type<Tool_EquipPro>& type) {
  type.Base<Component>()
      .Field("_pro", &Tool_EquipPro::_pro)
      .Field("_check", &Tool_EquipPro::_check)
      .Field("_is_checked", &Tool_EquipPro::_is_checked)
      .Method("OnClicked", &Tool_EquipPro::OnClicked);
}

// Several properties may be on at once, so the siblings keep their marks, unlike with the other
// two buttons.
void Tool_EquipPro::OnClicked() {
  _is_checked = !_is_checked;
  SetSelected(_is_checked);
  Tool_Manager::Instance()->SetPro(_pro, _is_checked);
}

void Tool_EquipPro::SetSelected(bool is_sel) { ShowCheck(_check, is_sel); }

}  // namespace brevink

BREVINK_TYPE(brevink::Tool_Manager)
BREVINK_TYPE(brevink::Tool_EquipType)
BREVINK_TYPE(brevink::Tool_EquipStar)
BREVINK_TYPE(brevink::Tool_EquipPro)
