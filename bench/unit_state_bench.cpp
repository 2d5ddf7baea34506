// The attribute computation asks the equipment bag for each of the six tools once, however many
// properties it sums: `CalcUnitState` of a hero wearing six tools from a bag implemented in Lua costs at
// most 5 times that of a bare hero, and reads the bag at most six times (a run that reads it more fails).
#include <string>

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/script/lua_forwarder.hpp"
#include "platform/script/script_host.hpp"
#include "ratio.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/bag.hpp"
#pragma clang diagnostic pop

namespace brevink::bench {
namespace {

constexpr std::string_view kEquipBag = R"({"modules": [{"name": "HotFix_Project.EquipBag", "source":
  "local EquipBag = {}\nEquipBag.__index = EquipBag\nfunction EquipBag.new() return setmetatable({items = {}, reads = 0}, EquipBag) end\nfunction EquipBag:Put(pos, item) self.items[pos] = item end\nfunction EquipBag:GetEquipItemAt(pos) self.reads = self.reads + 1 return self.items[pos] end\nfunction EquipBag:Reads() return self.reads end\nreturn EquipBag"}]})";

using P = eFaQiPropertyType;

/// Six tools of six properties each, epic ones among them, as a well-equipped hero wears them.
const std::vector<std::vector<std::pair<P, int32_t>>> kTools = {
    {{P::Hp, 300},
     {P::JinPercent, 1500},
     {P::CritRate, 300},
     {P::Epic_JinChanJian, 1000},
     {P::JianDamage, 40},
     {P::AllWuXingPower, 12}},
    {{P::HPPercent, 2000},
     {P::AddHPPercentByXinFaJinCount, 300},
     {P::Mp, 50},
     {P::JinResist, 20},
     {P::BossEnhance, 500},
     {P::CritValue, 800}},
    {{P::Mp, 40}, {P::MPPercent, 900}, {P::Epic_TaiJiTu, 1}, {P::QiGan, 5}, {P::HpRecover, 30}, {P::TuResist, 10}},
    {{P::QiGan, 10},
     {P::AllWuXingResist, 5},
     {P::ChanceToAddStateRanShao, 300},
     {P::Epic_YanDiJian, 1},
     {P::HuoPercent, 700},
     {P::AddDamageWhenKeZhi, 400}},
    {{P::CritRate, 200},
     {P::AddFeiXingSpeed, 5},
     {P::AddFeiXingEnergy, 5},
     {P::Epic_TianLeiBuLv, 800},
     {P::MuPercent, 600},
     {P::HealEnhance, 300}},
    {{P::JianDamage, 9},
     {P::JianDamagePercent, 1000},
     {P::ShuiPercent, 500},
     {P::HuDunPower, 200},
     {P::AddMPAfterAttack, 10},
     {P::Epic_XueLiLuoYi, 300}}};

class HeroScene {
 public:
  explicit HeroScene(bool equipped) : _host(_engine.Service<ScriptHost>()), _forwarder(ScriptRef()) {
    _host.LoadBundle(kEquipBag);
    _forwarder.SetObject(_host.CreateObject("HotFix_Project.EquipBag"));
    EquipBag::SetInstance(MakeRef<EquipBagForwarding<LuaForwarder>>(_forwarder));
    _unit = _engine.CreateObject("hero")->AddComponent<UnitControl>();
    _unit->StartRoutine(GlobalCharacterTable::Instance().Load());
    _engine.Step(0.02f);
    _engine.Step(0.02f);
    _unit->_data->_id = 1000;
    _unit->_data->_level = 25;
    _unit->_data->Init(*GlobalCharacterTable::Instance().SeekData(1000), {}, {});
    if (!equipped) return;
    for (int32_t slot = 0; slot < UnitState::SlotCount; ++slot) {
      auto tool = MakeRef<FaQi>();
      for (auto [kind, value] : kTools[slot]) {
        auto property = MakeRef<FaQiProperty>();
        property->_id = kind;
        property->_value = value;
        tool->_properties->push_back(property);
      }
      _forwarder.Call<void>("EquipBag", "Put", slot, Ref<ItemBase>(tool));
      _unit->_state->_equiped_i0[slot] = slot;
    }
  }

  void Compute() { _unit->CalcUnitState(); }
  int32_t Reads() const { return _forwarder.Call<int32_t>("EquipBag", "Reads"); }
  bool Equipped() const { return _unit->_state->_critical_chance > 500; }

 private:
  Engine _engine;
  ScriptHost& _host;
  LuaForwarder _forwarder;
  Handle<UnitControl> _unit;
};

void Measure(benchmark::State& state, bool equipped) {
  HeroScene scene(equipped);
  scene.Compute();
  if (equipped && (!scene.Equipped() || scene.Reads() > UnitState::SlotCount)) {
    state.SkipWithError("the computation did not see the tools, or read the bag more than once a slot");
    return;
  }
  for (auto _ : state) scene.Compute();
}

const bool registered = AddFigure({
    .name = "CalcUnitState, six tools from a Lua bag / bare hero",
    .target = 5.0,
    .measured = [](benchmark::State& state) { Measure(state, true); },
    .baseline = [](benchmark::State& state) { Measure(state, false); },
});

}  // namespace
}  // namespace brevink::bench
