// The two sides of the talk panel: the speaker's picture and name shown large, the other side dimmed.
#include "game/quests/talk.hpp"

#include <string>

#include "game/quests/player_links.hpp"
#include "game/tables/units/unit_table.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Fills and empties the two sides of the dialogue panel. SideOf picks a side for a unit from the
// current session, ShowUnit puts the speaker there enlarged and in full colour, DimSide shrinks
// and greys a side, and ClearSide empties it. They share _unit_ids, which holds the unit shown on
// each side, and lists of widgets indexed by the same side number.
constexpr int32_t kMainPlayerId = 1000;
constexpr float kSpeakerScale = 1.1f;
const Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Without a session the answer is Right. In a talk inside the team only unit 1000 stands left,
// since by membership all teammates would share that side. With a team of 1000 and 1003, unit 1003
// is on the right in such a talk and on the left in others.
eTalkUnitHeadAppearSide TalkManager::SideOf(int32_t unit_id) const {
  if (_cur_session && _cur_session->_is_team_internal_talk) {
    return unit_id == kMainPlayerId ? eTalkUnitHeadAppearSide::Left : eTalkUnitHeadAppearSide::Right;
  }
  const bool hero = _cur_session && _cur_session->_hero_ids_in_team.contains(unit_id);
  return hero ? eTalkUnitHeadAppearSide::Left : eTalkUnitHeadAppearSide::Right;
}

void TalkManager::ShowUnit(std::size_t side, const TalkContent& content) {
  if (side >= _unit_ids.size()) return;
  _unit_ids[side] = content._unit_index;
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(content._unit_index);
  // A missing row does not stop the display: the picture may still come from HeroFullIcon and the
  // name from the override.
  if (!row) LogError("can not find UnitDataStatic for id: " + std::to_string(content._unit_index));
  Ref<Texture> picture = player_links::HeroFullIcon(content._unit_index);
  if (!picture && row) picture = row->GetFullIcon(0);
  std::string name = content._unit_name_override ? *content._unit_name_override : (row ? row->GetName() : "");
  if (side < _unit_names.size() && _unit_names[side]) {
    _unit_names[side]->Object().SetActive(true);
    _unit_names[side]->SetText(name);
  }
  // The negative x scale mirrors the left picture, giving -1.1, 1.1, 1.1. DimSide keeps the sign,
  // so a picture does not turn round when its speaker falls silent.
  const float x_scale =
      side == static_cast<std::size_t>(eTalkUnitHeadAppearSide::Left) ? -kSpeakerScale : kSpeakerScale;
  if (side < _unit_heads.size() && _unit_heads[side]) {
    _unit_heads[side]->SetPicture(picture);
    _unit_heads[side]->SetColor(Color{1, 1, 1, 1});
    _unit_heads[side]->GetTransform().SetLocalScale({x_scale, kSpeakerScale, kSpeakerScale});
  }
  if (side < _unit_name_bgs.size() && _unit_name_bgs[side] && !_name_bg_texs.empty()) {
    _unit_name_bgs[side]->SetPicture(_name_bg_texs[0]);
  }
}

// Picture, name and the entry in _unit_ids stay, so the side still counts as occupied by its unit.
void TalkManager::DimSide(std::size_t side) {
  const float x_scale = side == static_cast<std::size_t>(eTalkUnitHeadAppearSide::Left) ? -1.0f : 1.0f;
  if (side < _unit_heads.size() && _unit_heads[side]) {
    _unit_heads[side]->SetColor(kDimmed);
    _unit_heads[side]->GetTransform().SetLocalScale({x_scale, 1, 1});
  }
  if (side < _unit_name_bgs.size() && _unit_name_bgs[side] && _name_bg_texs.size() > 1) {
    _unit_name_bgs[side]->SetPicture(_name_bg_texs[1]);
  }
}

void TalkManager::ClearSide(std::size_t side) {
  // Zero equals TalkContent::_narrator_id, so no unit is recorded here.
  if (side < _unit_ids.size()) _unit_ids[side] = 0;
  if (side < _unit_heads.size() && _unit_heads[side]) {
    _unit_heads[side]->SetPicture(nullptr);
    _unit_heads[side]->SetColor(Color{1, 1, 1, 1});
  }
  if (side < _unit_names.size() && _unit_names[side]) _unit_names[side]->Object().SetActive(false);
  if (side < _unit_name_bgs.size() && _unit_name_bgs[side] && _name_bg_texs.size() > 1) {
    _unit_name_bgs[side]->SetPicture(_name_bg_texs[1]);
  }
}

}  // namespace brevink
