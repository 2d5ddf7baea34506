// Death, dissolve and revival of the enemy groups on the map.
#include <algorithm>
#include <exception>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// The one shader name that CanApplyDissolveEffect lets through; a part whose material uses another
// shader is left out of the dissolve and keeps its look until the group is switched off.
constexpr const char* kToonShader = "World/Toon/Simple";

float NowScaled() { return Engine::Current().Time().GameTime(); }

void ErrorWhile(const char* what, const std::exception& error) { LogError(std::string(what) + ": " + error.what()); }

}  // namespace

// Makes one dissolving copy for each material slot, in slot order, so that BeginTween and EndTween
// can swap the whole list without shifting a slot. An empty slot still gets a copy, only without
// texture and colour taken over.
EnemyDissolveEffectRendererData::EnemyDissolveEffectRendererData(Handle<Renderer> renderer,
                                                                 const Ref<Material>& dissolve_material)
    : _renderer(std::move(renderer)) {
  if (!_renderer) return;
  _original_materials = _renderer->SharedMaterials();
  for (const Ref<Material>& found : _original_materials) {
    // Each slot gets a material of its own, because SetDissolveProgress writes into it; writing
    // into the shared template would make groups that die at different times dissolve in step.
    Ref<Material> copy = dissolve_material ? MakeRef<Material>(*dissolve_material) : MakeRef<Material>();
    if (found) CopyMaterialMainProperties(*found, *copy);
    _dissolve_materials.push_back(std::move(copy));
  }
}

// Judges the part by the single material SharedMaterial returns, yet a part that passes has all
// its slots replaced.
bool EnemyDissolveEffectRendererData::CanApplyDissolveEffect(Renderer& renderer) {
  Ref<Material> material = renderer.SharedMaterial();
  if (!material) return true;
  if (material->Name() == "Shadow") return false;
  return !material->Shader() || material->ShaderName() == kToonShader;
}

void EnemyDissolveEffectRendererData::CopyMaterialMainProperties(const Material& from, Material& to) {
  to.SetMainTexture(from.MainTexture());
  to.SetColor(from.Color());
}

void EnemyDissolveEffectRendererData::BeginTween() {
  if (!_renderer) return;
  // The progress is set before the swap, so the copies first appear whole, whatever clip value the
  // template carried.
  SetDissolveProgress(0);
  _renderer->SetSharedMaterials(_dissolve_materials);
}

void EnemyDissolveEffectRendererData::SetDissolveProgress(float t) {
  if (!_renderer) return;
  for (const Ref<Material>& material : _dissolve_materials) material->SetFloat(EnemyManager::kMaskClip, t);
}

void EnemyDissolveEffectRendererData::EndTween() {
  if (_renderer) _renderer->SetSharedMaterials(_original_materials);
}

// Starts the death once: a repeated call during a running death does nothing, while a running
// revival is cancelled so that the two routines do not fight over the same models.
void EnemyManager::DeathAnimate(Handle<EnemyGroupDefine> enemy, bool skip_animation) {
  if (!enemy || _death_animates.contains(enemy)) return;
  if (auto reviving = _get_alive_animates.find(enemy); reviving != _get_alive_animates.end()) {
    // The handle is copied out first, since erasing the entry invalidates the iterator.
    RoutineHandle routine = reviving->second;
    _get_alive_animates.erase(reviving);
    routine.Stop();
  }
  if (skip_animation) {
    enemy->Object().SetActive(false);
    return;
  }
  RoutineHandle routine = StartRoutine(DeathAnimateRecorded(enemy));
  // Stored only while still running: a routine that ended inside StartRoutine has already done its
  // own erase, and an entry added afterwards would block later deaths of this group.
  if (routine.Running()) _death_animates[enemy] = routine;
}

// Wraps the death so that the entry is erased after each of its exits, including the early ones
// for a destroyed group.
Routine EnemyManager::DeathAnimateRecorded(Handle<EnemyGroupDefine> enemy) {
  co_await DeathAnimateAsync(enemy);
  _death_animates.erase(enemy);
}

Routine EnemyManager::DeathAnimateAsync(Handle<EnemyGroupDefine> enemy) {
  try {
    for (const Handle<Animator>& model : enemy->_show_models) {
      if (model) model->SetBool("Dead", true);
    }
  } catch (const std::exception& error) {
    // A failing animator is only logged, so the dissolve and the switch-off still follow.
    ErrorWhile("DeathAnimateAsync", error);
  }
  co_await Seconds(kDeathAnimationSeconds);
  // The group may have been destroyed during the wait, so it is tested again before use.
  if (!enemy) co_return;

  std::vector<EnemyDissolveEffectRendererData>& records = _dissolve_effects[enemy];
  records.clear();
  for (const Handle<Animator>& model : enemy->_show_models) {
    if (!model) continue;
    for (const Handle<Renderer>& part : model->Object().GetComponentsInChildren<Renderer>()) {
      if (part && EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*part)) {
        records.emplace_back(part, _dissolve_effect_material);
      }
    }
  }
  const float begin = NowScaled();
  const float end = begin + kDissolveSeconds;
  for (auto& record : records) record.BeginTween();
  while (NowScaled() <= end) {
    // With begin 10.0 and end 11.0, time 10.25 gives 0.25. The loop stops once the time passes
    // 11.0, so the last value written may be just under 1.
    const float progress = end == begin ? 0.0f : std::clamp((NowScaled() - begin) / (end - begin), 0.0f, 1.0f);
    for (auto& record : _dissolve_effects[enemy]) record.SetDissolveProgress(progress);
    co_await NextFrame();
    if (!enemy) {
      _dissolve_effects.erase(enemy);
      co_return;
    }
  }
  // Restoring the materials and hiding the group happen with no wait in between, so the whole
  // models do not flash up again, and a later revival finds them intact.
  for (auto& record : _dissolve_effects[enemy]) record.EndTween();
  try {
    enemy->Object().SetActive(false);
  } catch (const std::exception& error) {
    ErrorWhile("DeathAnimateAsync", error);
  }
  _dissolve_effects.erase(enemy);
}

// A new call restarts the countdown instead of being ignored: with a delay of 10 s, a second call
// after 6 s puts the revival at 16 s.
void EnemyManager::GetAliveDelayed(Handle<EnemyGroupDefine> enemy) {
  if (!enemy) return;
  if (auto counting = _get_alive_delays.find(enemy); counting != _get_alive_delays.end()) {
    RoutineHandle routine = counting->second;
    _get_alive_delays.erase(counting);
    routine.Stop();
  }
  RoutineHandle routine = StartRoutine(GetAliveDelayedAsync(enemy));
  if (routine.Running()) _get_alive_delays[enemy] = routine;
}

Routine EnemyManager::GetAliveDelayedAsync(Handle<EnemyGroupDefine> enemy) {
  co_await Seconds(_get_alive_delay);
  // Forgotten before the revival: bringing the group back re-enters this manager through its refresh.
  _get_alive_delays.erase(enemy);
  if (enemy) enemy->GetAlive(false);
}

void EnemyManager::GetAliveAnimate(Handle<EnemyGroupDefine> enemy, bool /*skip_animation*/) {
  if (!enemy || _get_alive_animates.contains(enemy)) return;
  if (auto dying = _death_animates.find(enemy); dying != _death_animates.end()) {
    RoutineHandle routine = dying->second;
    _death_animates.erase(dying);
    routine.Stop();
    // The stopped death routine no longer reaches its own EndTween, so the original materials are
    // put back here. No records exist while the death animation is still playing.
    if (auto records = _dissolve_effects.find(enemy); records != _dissolve_effects.end()) {
      for (auto& record : records->second) record.EndTween();
      _dissolve_effects.erase(records);
    }
  }
  RoutineHandle routine = StartRoutine(GetAliveAnimateAsync(enemy));
  // If the object is active in the hierarchy at once, the revival runs through without suspending
  // and has nothing left to record.
  if (routine.Running()) _get_alive_animates[enemy] = routine;
}

Routine EnemyManager::GetAliveAnimateAsync(Handle<EnemyGroupDefine> enemy) {
  LogInfo("GetAliveAnimateAsync");
  // Switching the object on is not enough while a parent is inactive, so the animators are touched
  // only after the whole chain is active.
  enemy->Object().SetActive(true);
  while (enemy && !enemy->Object().ActiveInHierarchy()) co_await NextFrame();
  if (!enemy) {
    _get_alive_animates.erase(enemy);
    co_return;
  }
  for (const Handle<Animator>& model : enemy->_show_models) {
    if (!model) continue;
    model->SetBool("Dead", false);
    model->Play("Idle");
    PlaceAppearEffect(model->Object());
  }
  ExpandRevivedHud(enemy);
  _get_alive_animates.erase(enemy);
}

// The effect hangs under the model at its origin, so it moves with it, and destroys itself after
// kAppearEffectSeconds. Without a battle manager or template the revival goes on without it.
void EnemyManager::PlaceAppearEffect(GameObject& model) {
  Handle<BattleManager> battle = FindQuietly<BattleManager>(true);
  if (!battle || !battle->_unit_appear_obj) return;
  Handle<GameObject> effect = GetEngine().Instantiate(*battle->_unit_appear_obj, &model.Transform());
  effect->Transform().SetLocalPosition(Vector3(0.0f));
  Destroy(*effect, kAppearEffectSeconds);
}

}  // namespace brevink
