/*
 * Builds a unit's visible body from loaded templates and then changes how it looks: animation
 * state, tint, fade, particles and collider. Setup comes first, since it fills the animator,
 * renderer and fader fields that the other methods loop over or test. Renderers are held as
 * handles and tested before use, because they can go while a tween, a timed call or a routine is
 * waiting. Tints go through one cached changer per renderer, and fades through one alpha shared by
 * the body, the flying tool and the shadow.
 */
#include "game/units/model/unit_model_control.hpp"

#include "game/core/behaviours/renderer_main_color_changer.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/units/model/model_info.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

constexpr std::string_view kUnitModelFolder = "UnitModel/";
const Color kHitRed{1, 0, 0, 1};
constexpr float kRecoverColorDelay = 0.25f;
constexpr float kShineStep = 0.5f;
const Color kShineColor{1, 0.3f, 0.3f, 1};
const Color kShineEndColor{0.7f, 0.7f, 0.7f, 1};
const Vector3 kNoFeiXingShadowScale{0.03f, 1, 0.015f};

template <class R>
Handle<R> FirstInChildren(Transform& root) {
  std::vector<Handle<R>> found = root.Object().template GetComponentsInChildren<R>(true);
  return found.empty() ? Handle<R>() : found.front();
}

/// The main colour of each material of the renderers, for a colour tween.
std::vector<TweenAccess<Color>> MainColors(Renderer& renderer) {
  std::vector<TweenAccess<Color>> colors;
  for (const Ref<Material>& material : renderer.Materials()) {
    if (!material) continue;
    colors.push_back({[material] { return material->Color(); }, [material](const Color& c) { material->SetColor(c); }});
  }
  return colors;
}

TweenOptions Timed(float duration, float delay = 0, eEase ease = DefaultEase) {
  TweenOptions options;
  options.duration = duration;
  options.delay = delay;
  options.ease = ease;
  return options;
}

TweenOptions LoopingShine() {
  TweenOptions options = Timed(kShineStep, 0, eEase::Linear);
  options.loop = eTweenLoop::PingPong;
  return options;
}

TweenOptions FadeOptions(float duration, std::function<void()> on_complete) {
  TweenOptions options = Timed(duration, 0, eEase::InOutSine);
  options.on_complete = std::move(on_complete);
  return options;
}

}  // namespace

// ---- set-up ----

void UnitModelControl::Setup(const std::string& model_info, const Ref<FaQi>& /*faqi*/, const Ref<FaQi>& feixing,
                             bool is_interact) {
  // On a repeated call the body stays as it is once InitUnitModel has found its info, and the
  // shadow and sign faders are made once. The flying tool is destroyed and built again.
  if (!_unit_model_p) return;
  SetIsInteractive(is_interact);
  InitUnitModel(model_info);
  if (_shadow) {
    _shadow_mesh_renderer = FirstInChildren<MeshRenderer>(*_shadow);
    if (_shadow_mesh_renderer && !_shadow_mesh_renderer_fader) {
      _shadow_mesh_renderer_fader = SetupFadeChangerForRenderer(*_shadow_mesh_renderer);
    }
  }
  if (_selected_sign) {
    _selected_sign_renderer = FirstInChildren<MeshRenderer>(*_selected_sign);
    if (_selected_sign_renderer && !_selected_sign_fader) {
      _selected_sign_fader = SetupFadeChangerForRenderer(*_selected_sign_renderer);
    }
  }
  if (!_feixing_p) return;

  // The child list is copied first, since destroying a child may change the list being walked.
  for (Transform* child : std::vector<Transform*>(_feixing_p->Children())) Destroy(child->Object());
  _feixing_mesh_renderer.clear();
  const std::string path = FaQi::GetModelPath(feixing);
  Handle<GameObject> feixing_template = GetEngine().Service<Resources>().LoadTemplate(path);
  if (!feixing_template) {
    LogError("no feixing model at:" + path);
  } else {
    Handle<GameObject> model = GetEngine().Instantiate(*feixing_template, _feixing_p.Get());
    model->Transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    // The flying tool's model carries the size of the shadow under it.
    if (_shadow) {
      Handle<FeiXingAttr> attr = model->GetComponent<FeiXingAttr>();
      // The size is flat, so its y goes to the shadow's z: a size of (0.05, 0.02) gives a scale of
      // (0.05, 1, 0.02).
      _shadow->SetLocalScale(attr ? Vector3(attr->_shadow_size.x, 1, attr->_shadow_size.y) : kNoFeiXingShadowScale);
    }
    _feixing_mesh_renderer = model->GetComponentsInChildren<MeshRenderer>(true);
    _particle_system_renderers = model->GetComponentsInChildren<ParticleSystemRenderer>(true);
  }
  // Done after a failed load too: the renderer list is empty then, so the old tool's faders are
  // dropped.
  _feixing_mesh_renderer_fader = SetupFadeChangersForRenderers(_feixing_mesh_renderer);
}

void UnitModelControl::InitUnitModel(const std::string& model_info) {
  if (model_info.empty() || _unit_model_info) return;
  const std::string path = std::string(kUnitModelFolder) + model_info;
  Handle<GameObject> model_template = GetEngine().Service<Resources>().LoadTemplate(path);
  if (!model_template) {
    LogError("No UnitModel at UnitModel/" + model_info);
    return;
  }
  Handle<GameObject> model = GetEngine().Instantiate(*model_template, _unit_model_p.Get());
  _anim = model->GetComponentInChildren<Animator>(true);
  _unit_model_info = model->GetComponentInChildren<ModelInfo>(true);
  if (!_unit_model_info) {
    LogError("model info is null:UnitModel/" + model_info);
  } else {
    _run_play_idle = _unit_model_info->_run_play_idle;
    // A point that the model leaves empty keeps the value this component had before.
    if (_unit_model_info->_fire_point) _fire_point = _unit_model_info->_fire_point;
    if (_unit_model_info->_hit_point) _hit_point = _unit_model_info->_hit_point;
    if (_unit_model_info->_center_point) _center_point = _unit_model_info->_center_point;
  }
  if (_anim && _mesh_renderer.empty()) {
    InitMeshRenderer();
    if (_mesh_renderer_fader.empty()) _mesh_renderer_fader = SetupFadeChangersForRenderers(_mesh_renderer);
  }
}

void UnitModelControl::InitMeshRenderer() {
  if (!_anim) return;
  _mesh_renderer = _anim->Object().GetComponentsInChildren<SkinnedMeshRenderer>(true);
}

// Takes the renderers to fade from the binder on this object instead of from a loaded model.
// Whichever fills _mesh_renderer_fader first wins: this returns when InitUnitModel has filled it,
// and InitUnitModel keeps faders made here.
void UnitModelControl::SetupFadeChangerByBinder() {
  if (!_mesh_renderer_fader.empty()) return;
  Handle<UnitModelFadeChangerBinder> binder = Object().GetComponent<UnitModelFadeChangerBinder>();
  if (!binder || binder->_mesh_renderer.empty()) return;
  _mesh_renderer_fader = SetupFadeChangersForRenderers(binder->_mesh_renderer);
}

std::shared_ptr<UnitModelFadeChanger> UnitModelControl::SetupFadeChangerForRenderer(Renderer& renderer) {
  return std::make_shared<UnitModelFadeChanger>(renderer);
}

// ---- animation and colour ----

void UnitModelControl::SetAnimState(ePlayerAnimState state, float delay) {
  // Without an animator and controller, _cur_anim_state is left as it was too. That matters beyond
  // animation, because RunTo and MoveStep read it to tell whether the unit is walking.
  if (!_anim || !_anim->HasController()) return;
  _cur_anim_state = state;
  Tweens& tweens = GetEngine().Service<Tweens>();
  switch (state) {
    case ePlayerAnimState::Idle:
      _anim->SetFloat("Speed", 0);
      if (_move_foot_step > 0) _move_foot_step = 0;
      break;
    case ePlayerAnimState::Run:
      if (!_run_play_idle) _anim->SetFloat("Speed", 1);
      break;
    case ePlayerAnimState::Attack: _anim->SetTrigger("Attack"); break;
    case ePlayerAnimState::Cheer: _anim->SetTrigger("Passive"); break;
    case ePlayerAnimState::Ultimate: _anim->SetTrigger("Active"); break;
    case ePlayerAnimState::Dead: _anim->SetTrigger("Dead"); break;
    case ePlayerAnimState::Attacked: {
      // The red lasts until the timed LaterRecoverColor 0.25 s later; the handle is tested there
      // because the unit may be destroyed meanwhile.
      SetRenderersColor(kHitRed);
      Handle<UnitModelControl> self(this);
      for (std::size_t i = 0; i < _mesh_renderer.size(); ++i) {
        Invoke(
            [self] {
              if (self) self->LaterRecoverColor();
            },
            kRecoverColorDelay);
      }
      GameObject& body = _anim->Object();
      // The body moves 0.05 along its local X in 0.2 s, rests until 0.25 s and is back by 0.35 s.
      // The way back ends at local 0, so the animator's object must have its resting place there.
      tweens.MoveLocalAxis(body, eTweenAxis::X, 0.05f, Timed(0.2f));
      tweens.MoveLocalAxis(body, eTweenAxis::X, 0, Timed(0.1f, 0.25f));
      break;
    }
    case ePlayerAnimState::Dodge: {
      GameObject& body = _anim->Object();
      // With a delay of 0.4 the body moves out from 0.4 to 0.6 s and returns from 0.65 to 0.75 s,
      // while the sound is given half the delay, 0.2 s.
      tweens.MoveLocalAxis(body, eTweenAxis::Z, -0.1f, Timed(0.2f, delay));
      tweens.MoveLocalAxis(body, eTweenAxis::Z, 0, Timed(0.1f, delay + 0.25f));
      if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySound("Dodge", delay * 0.5f);
      break;
    }
    default: break;
  }
}

void UnitModelControl::InterruptAnimStateToIdle() {
  if (!_anim || !_anim->HasController()) return;
  _anim->SetFloat("Speed", 0);
  _cur_anim_state = ePlayerAnimState::Idle;
  _anim->Play("Idle");
}

void UnitModelControl::SetGrayedByAngerSkill(bool gray) {
  // Acts only on a change, so a call to ungray a model that is not grayed does not wipe another
  // tint, such as the red of a hit.
  if (gray == _is_grayed_by_anger_skill) return;
  for (const Handle<SkinnedMeshRenderer>& renderer : _mesh_renderer) {
    if (!renderer) continue;
    RendererMainColorChanger& changer = GetColorChanger(*renderer);
    if (gray) {
      changer.ChangeGrayed();
    } else {
      changer.ResetColor();
    }
  }
  _is_grayed_by_anger_skill = gray;
}

// Reads _is_showed_dead when the wait is over and not when the hit lands, so a unit that dies in
// between ends red instead of getting its own colour back.
void UnitModelControl::LaterRecoverColor() {
  for (const Handle<SkinnedMeshRenderer>& renderer : _mesh_renderer) {
    if (!renderer) continue;
    RendererMainColorChanger& changer = GetColorChanger(*renderer);
    if (_is_showed_dead) {
      changer.ChangeColor(kHitRed);
    } else {
      changer.ResetColor();
    }
  }
}

void UnitModelControl::SetRenderersColor(const Color& color) {
  for (const Handle<SkinnedMeshRenderer>& renderer : _mesh_renderer) {
    if (renderer) GetColorChanger(*renderer).ChangeColor(color);
  }
}

void UnitModelControl::ShowBattleDead(bool is_dead) {
  _is_showed_dead = is_dead;
  if (_model_collider) _model_collider->SetEnabled(false);
  SetAnimState(ePlayerAnimState::Dead, 0);
  // LateUpdate acts on these two flags each frame; clearing them keeps a dead body from walking on
  // or turning.
  _is_move_to_target = false;
  _slow_lookat = false;
}

namespace {

/// Runs on the shared utilities component, so the model's renderers are held weakly.
Routine ShineRoutine(std::vector<Handle<SkinnedMeshRenderer>> renderers, float duration) {
  Tweens& tweens = Engine::Current().Service<Tweens>();
  // A pass starts while any time is left, so the duration is rounded up to half seconds: 1.2 gives
  // passes at 1.2, 0.7 and 0.2, which take 1.5 s. Zero or less gives no pass, only the closing
  // tween.
  while (duration > 0) {
    for (const Handle<SkinnedMeshRenderer>& renderer : renderers) {
      if (!renderer) continue;
      tweens.ColorTo(renderer->Object(), MainColors(*renderer), kShineColor, LoopingShine());
    }
    duration -= kShineStep;
    co_await Seconds(kShineStep);
  }
  for (const Handle<SkinnedMeshRenderer>& renderer : renderers) {
    if (!renderer) continue;
    tweens.ColorTo(renderer->Object(), MainColors(*renderer), kShineEndColor, Timed(kShineStep, 0, eEase::Linear));
  }
}

}  // namespace

void UnitModelControl::MapShine(float duration) {
  if (Handle<Utils> utils = Utils::Instance()) utils->StartRoutine(ShineRoutine(_mesh_renderer, duration));
}

// Searches the list from the front and adds a changer on the first request for a renderer.
// Changers are held by pointer, so a returned reference stays valid when the vector grows.
RendererMainColorChanger& UnitModelControl::GetColorChanger(Renderer& renderer) {
  Handle<Renderer> key(&renderer);
  for (auto& [known, changer] : _renderer_color_changer) {
    if (known == key) return *changer;
  }
  _renderer_color_changer.emplace_back(key, std::make_shared<RendererMainColorChanger>(renderer));
  return *_renderer_color_changer.back().second;
}

// ---- visibility ----

void UnitModelControl::ShowOrHide(bool is_show, float fade_duration, std::function<void()> on_complete_callback) {
  Tweens& tweens = GetEngine().Service<Tweens>();
  // A fade still running from an earlier call would end last and undo this one.
  if (_show_or_hide_tween) tweens.Stop(_show_or_hide_tween);
  _show_or_hide_tween = {};
  _is_show_or_hide = is_show;
  _on_show_or_hide_complete = std::move(on_complete_callback);
  const float target_alpha = is_show ? 1.0f : 0.0f;
  if (fade_duration <= 0) {
    OnShowOrHideValueUpdate(target_alpha);
    if (_unit_total) _unit_total->Object().SetActive(is_show);
    ShowOrHideParticles(is_show);
    // Moved out and cleared before the call, because the callback may call ShowOrHide again and
    // store a new one, which clearing afterwards would lose.
    std::function<void()> callback = std::move(_on_show_or_hide_complete);
    _on_show_or_hide_complete = nullptr;
    if (callback) callback();
    return;
  }
  // The body must be active for either fade to be seen; after a hide, OnShowOrHideValueComplete
  // switches it off. Particles have no fader, so they go off before a hide and come on after a
  // show.
  if (_unit_total) _unit_total->Object().SetActive(true);
  if (!is_show) ShowOrHideParticles(false);
  Handle<UnitModelControl> self(this);
  // The fade starts from the opposite end, whatever the alpha is now: 0 to 1 for a show, 1 to 0
  // for a hide.
  _show_or_hide_tween = tweens.Value(
      Object(), 1 - target_alpha, target_alpha,
      [self](float alpha) {
        if (self) self->OnShowOrHideValueUpdate(alpha);
      },
      FadeOptions(fade_duration, [self, is_show] {
        if (self) self->OnShowOrHideValueComplete(is_show);
      }));
}

void UnitModelControl::ShowOrHideParticles(bool is_show) {
  for (const Handle<ParticleSystemRenderer>& renderer : _particle_system_renderers) {
    if (renderer) renderer->SetEnabled(is_show);
  }
}

void UnitModelControl::OnShowOrHideValueUpdate(float alpha) {
  for (const std::shared_ptr<UnitModelFadeChanger>& fader : _mesh_renderer_fader) {
    if (fader) fader->SetAlpha(alpha);
  }
  for (const std::shared_ptr<UnitModelFadeChanger>& fader : _feixing_mesh_renderer_fader) {
    if (fader) fader->SetAlpha(alpha);
  }
  if (_shadow_mesh_renderer_fader) _shadow_mesh_renderer_fader->SetAlpha(alpha);
}

void UnitModelControl::OnShowOrHideValueComplete(bool is_show) {
  // The ended tween is forgotten before the callback runs, so a ShowOrHide made from the callback
  // does not try to stop it.
  _show_or_hide_tween = {};
  if (_unit_total) _unit_total->Object().SetActive(is_show);
  if (is_show) ShowOrHideParticles(true);
  std::function<void()> callback = std::move(_on_show_or_hide_complete);
  _on_show_or_hide_complete = nullptr;
  if (callback) callback();
}

void UnitModelControl::ShowOrHideSelectedSign(bool visible) {
  if (_selected_sign_renderer) _selected_sign_renderer->SetEnabled(visible);
}

// ---- collider and other ----

void UnitModelControl::SetModelColliderEnabled(bool enabled, float delay, bool tween_collider_radius) {
  // Without a delay the collider is switched at its present radius; tween_collider_radius counts
  // only in the delayed routine.
  if (delay <= 0) {
    if (_model_collider) _model_collider->SetEnabled(enabled);
    return;
  }
  StartRoutine(DelayedColliderRoutine(delay, enabled, tween_collider_radius));
}

Routine UnitModelControl::DelayedColliderRoutine(float delay, bool enabled, bool tween_collider_radius) {
  // The handle is taken before the wait. Afterwards this component may be gone, so the routine
  // goes on through self alone.
  Handle<UnitModelControl> self(this);
  co_await Seconds(delay);
  if (!self || !self->_model_collider) co_return;
  self->_model_collider->SetEnabled(enabled);
  if (!enabled || !tween_collider_radius) co_return;
  Handle<CapsuleCollider> capsule = self->_model_collider.As<CapsuleCollider>();
  if (!capsule) co_return;
  constexpr float kRadiusFrom = 0.001f;
  constexpr float kRadiusTo = 0.5f;
  capsule->SetRadius(kRadiusFrom);
  self->GetEngine().Service<Tweens>().Value(
      self->Object(), kRadiusFrom, kRadiusTo,
      [self](float radius) {
        if (self) self->OnUpdateCapsuleColliderRadius(radius);
      },
      Timed(0.5f));
}

void UnitModelControl::OnUpdateCapsuleColliderRadius(float radius) {
  if (Handle<CapsuleCollider> capsule = _model_collider.As<CapsuleCollider>()) capsule->SetRadius(radius);
}

void UnitModelControl::SetStopUpdate(bool stop_update) {
  _stop_update = stop_update;
  // LateUpdate skips walking and turning while the flag is set. Resuming puts the animator's speed
  // at 1, whatever it was before.
  if (_anim) _anim->SetSpeed(stop_update ? 0.0f : 1.0f);
}

void UnitModelControl::SetToMainPlayer(bool main_player) {
  _main_player = main_player;
  Handle<CapsuleCollider> capsule = Object().GetComponent<CapsuleCollider>();
  if (capsule) capsule->SetEnabled(main_player);
  // The empty leader ends following. The capsule enabled above matters to paths as well:
  // AddPathPoint takes no points while it is on.
  if (main_player) FollowTarget({}, 0.45f);
}

Handle<Transform> UnitModelControl::GetHudPoint() {
  return _hud_point ? _hud_point : Handle<Transform>(&GetTransform());
}

}  // namespace brevink
