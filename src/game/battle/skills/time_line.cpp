/*
 * Builds and steps the timeline of one cast. Init comes first: it may add repeat shots, and only
 * then measures the duration and picks the main action. After that OnUpdate advances the clock and
 * fires the nodes it has passed, all with one shared context. The node list is changed per cast,
 * so a cast works on a Clone while the action assets stay shared.
 */
#include "game/battle/skills/time_line.hpp"

#include <algorithm>

#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/skills/total_upgrade_info.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/core/utils.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {
constexpr int32_t kFullRate = 10000;
}  // namespace

void TimeLineActionContext::Setup(Ref<TimeLine> time_line, Handle<UnitBattleControl> caster, Ref<SkillData> skill,
                                  SkillTargetList targets) {
  _time_line = time_line;
  _caster = std::move(caster);
  _skill = std::move(skill);
  _targets = std::move(targets);
}

void TimeLineAction::Describe(Type<TimeLineAction>& /*type*/) {}

void TimeLineNode::Describe(Type<TimeLineNode>& type) {
  type.Field("_time", &TimeLineNode::_time).Field("_action", &TimeLineNode::_action);
}

// Only these two members are described; the others hold the state of a single cast, set by Init
// and the updates.
void TimeLine::Describe(Type<TimeLine>& type) {
  type.Field("_nodes", &TimeLine::_nodes).Field("_padding_end_duration", &TimeLine::_padding_end_duration);
}

Ref<TimeLine> TimeLine::Clone() const {
  auto copy = MakeRef<TimeLine>(*this);
  copy->_aoe_warnings.clear();
  copy->_aoe_fixed_launch_pos.clear();
  // A context taken over from the source would keep pointing at the source timeline and its
  // targets, since OnUpdate creates one only when none is set.
  copy->_ctx = nullptr;
  return copy;
}

void TimeLine::Init(const SkillData& skill, bool casting_skill, int64_t mana_cost) {
  _mana_cost = mana_cost;
  if (casting_skill) {
    // Each full 10000 is one sure repeat and the remainder is rolled: 25000 gives two repeats and
    // a roll at 5000 for a third.
    int32_t chance = skill._total_upgrade_info._chance_to_extra_fire_1;
    int32_t extra = chance / kFullRate;
    if (chance % kFullRate > 0 && Utils::GetRandomizeResult(chance % kFullRate)) ++extra;
    UpgradeExtraFire(extra);
  }
  _current_time = 0;
  float last = 0;
  for (const auto& node : _nodes) last = std::max(last, node._time);
  // The inserted repeats must already be in the list here. With padding above zero, IsEnd turns
  // true only after the last node's time has been passed.
  _duration = last + _padding_end_duration;
  _can_break = true;
  _ctx = nullptr;
  _main_action = SearchMainAction();
  if (!_main_action) LogError("TimeLine missing MainAction.");
  _aoe_warnings.clear();
  _aoe_fixed_launch_pos.clear();
  _damage_enhance_2 = 0;
  _add_all_wuxing_damage_fahui = 0;
}

void TimeLine::Upgrade(const TotalUpgradeInfo& total) {
  if (total._extra_fire > 0) UpgradeExtraFire(total._extra_fire);
}

void TimeLine::UpgradeExtraFire(int32_t repeat_times) {
  const TimeLineNode* last = FindLastActionNode<FireBulletAction>();
  if (last == nullptr) return;
  // Copied by value, because InsertNodes grows the list that `last` points into.
  TimeLineNode source = *last;
  float interval = source._action.As<FireBulletAction>()->_extra_fire_interval;
  std::vector<TimeLineNode> copies;
  for (int32_t i = 1; i <= repeat_times; ++i) {
    TimeLineNode copy = source;
    // With the shot at 0.5, an interval of 0.2 and two repeats, copies land at 0.7 and 0.9, and a
    // node at 0.6 moves by 0.4 to 1.0.
    copy._time = source._time + interval * static_cast<float>(i);
    copies.push_back(std::move(copy));
  }
  InsertNodes(std::move(copies), source._time, interval * static_cast<float>(repeat_times));
}

void TimeLine::InsertNodes(std::vector<TimeLineNode> nodes, float after_time, float delay) {
  // Shifting comes before the new nodes are added, or they would be delayed too. Nodes at exactly
  // `after_time` stay with the original shot.
  for (auto& node : _nodes) {
    if (node._time > after_time) node._time += delay;
  }
  for (auto& node : nodes) _nodes.push_back(std::move(node));
  Sort();
}

// Equal times keep their list order, so that every run fires them alike (an insertion sort: timelines
// hold a handful of nodes).
void TimeLine::Sort() {
  for (size_t i = 1; i < _nodes.size(); ++i) {
    for (size_t j = i; j > 0 && _nodes[j]._time < _nodes[j - 1]._time; --j) std::swap(_nodes[j], _nodes[j - 1]);
  }
}

Ref<TimeLineAction> TimeLine::SearchMainAction() const {
  for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
    if (dynamic_cast<IMainAction*>(it->_action.Get()) != nullptr) return it->_action;
  }
  return {};
}

IMainAction* TimeLine::MainAction() const { return dynamic_cast<IMainAction*>(_main_action.Get()); }

void TimeLine::OnUpdate(const Ref<TimeLine>& self, float delta_time, const Handle<UnitBattleControl>& caster,
                        const Ref<SkillData>& skill, const SkillTargetList& targets) {
  float prev = _current_time;
  _current_time += delta_time;
  UpdateAoeWarnings();
  if (!_ctx) {
    _ctx = MakeRef<TimeLineActionContext>();
    _ctx->Setup(self, caster, skill, targets);
  }
  // The context stays the same Ref for the whole cast; an action may read it after others have run.
  Ref<TimeLineActionContext> ctx = _ctx;
  for (size_t i = 0; i < _nodes.size(); ++i) {
    TimeLineNode node = _nodes[i];
    // The window includes its start but not its end: a step from 0 to 0.1 fires a node at 0, and
    // one at 0.1 waits for the next step, so no node fires twice.
    if (prev <= node._time && node._time < _current_time && node._action) node._action->DoAction(*ctx);
  }
}

Handle<AoeWarningEffect> TimeLine::GetAoeWarningAt(int32_t index) const {
  if (index < 0 || index >= GetAoeWarningCount()) return {};
  return _aoe_warnings[static_cast<size_t>(index)];
}

Vector3 TimeLine::GetAoeFixedLaunchPosAt(int32_t index) const {
  // The origin is also a valid point, so callers compare the index with the count to tell a
  // recorded point from a missing one.
  if (index < 0 || index >= GetAoeFixedLaunchPosCount()) return Vector3(0.0f);
  return _aoe_fixed_launch_pos[static_cast<size_t>(index)];
}

void TimeLine::UpdateAoeWarnings() {
  for (const auto& warning : _aoe_warnings) {
    if (warning) warning->UpdateProgress(_current_time);
  }
}

// Destroys the warning objects, whereas Init and Clone merely drop the handles.
void TimeLine::CleanUpAoeWarnings() {
  for (const auto& warning : _aoe_warnings) {
    if (warning) Destroy(warning->Object());
  }
  _aoe_warnings.clear();
}

void TimeLine::AddNode(float time, Ref<TimeLineAction> action) {
  // Appends without sorting; searches for the last node go by list order, not by time.
  _nodes.push_back(TimeLineNode{time, std::move(action)});
}

BREVINK_TYPE(TimeLine)
BREVINK_TYPE(TimeLineNode)

}  // namespace brevink
