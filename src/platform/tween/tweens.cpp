/*
 * Turns a request for a tween into two closures, one that reads the start value and one that
 * writes the value at an eased progress, and hands both to the private Start. Start either applies
 * the end value at once or adds a Tween component to the target and records its handle. In the
 * AfterUpdate phase, Advance steps the recorded tweens, destroys the finished ones and runs their
 * completion callbacks. State that the two closures share sits behind a shared_ptr, and begin has
 * to run before apply, which relies on what begin stored.
 */
#include "platform/tween/tweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tween_arguments.hpp"

namespace brevink {
namespace {

/// a + (b - a) × f, landing exactly on b at the end.
template <class T>
T Blend(const T& a, const T& b, float f) {
  // The sum can miss `b` by a rounding error, so the end value is returned as given. Progress is
  // not clamped: from 2 to 10, f = 0.25 gives 4 and an overshooting f = 1.1 gives 10.8.
  if (f == 1.0f) return b;
  return a + (b - a) * f;
}

Vector3 BlendAngles(const Vector3& from, const Vector3& to, float f) {
  // From 350 to 10 the difference is 20, not -340, so halfway the angle is 360. The result may
  // leave the range of 0 to 360.
  return {from.x + DeltaAngle(from.x, to.x) * f, from.y + DeltaAngle(from.y, to.y) * f,
          from.z + DeltaAngle(from.z, to.z) * f};
}

bool ReplacesByDefault(eTweenKind kind) {
  return kind == eTweenKind::Color || kind == eTweenKind::Alpha || kind == eTweenKind::Volume;
}

/// The start value that a tween reads when its delay ends, shared by its begin and apply steps.
template <class T>
struct Span {
  T from{};
  T to{};
};

TweenOptions OptionsFrom(const TweenArguments& arguments) {
  TweenOptions options;
  // An unknown key is logged but does not prevent the tween. Ease, loop and the remaining options
  // have no key and keep their defaults.
  for (const auto& [key, value] : arguments.Entries()) {
    if (key != "name" && key != "position" && key != "time" && key != "delay") {
      LogWarning("tween argument \"" + key + "\" is not used");
    }
  }
  options.name = arguments.Get<std::string>("name", {});
  options.duration = arguments.Get<float>("time", DefaultTweenDuration);
  options.delay = arguments.Get<float>("delay", 0.0f);
  return options;
}

Vector3 PositionFrom(const TweenArguments& arguments) {
  // Tested first because Get would quietly return its fallback, the zero vector, for a missing
  // key.
  if (!arguments.Has("position")) throw ArgumentError("a move tween needs a \"position\"");
  return arguments.Get<Vector3>("position", {});
}

}  // namespace

// The phase callback captures `this`, so it must not outlive the service; the destructor removes
// it by the number kept in `_phase`.
Tweens::Tweens(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::AfterUpdate, [this] { Advance(); });
}

Tweens::~Tweens() { _engine.RemovePhase(_phase); }

Handle<Tween> Tweens::Start(GameObject& target, eTweenKind kind, TweenOptions options, std::function<void()> begin,
                            std::function<void(float)> apply) {
  if (target.Destroyed()) throw NullReferenceError("cannot tween a destroyed object");
  // Comes before the new component is added, or the new tween would be stopped along with the
  // others of its kind. Colour and alpha are separate kinds, so neither replaces the other.
  if (options.replace.value_or(ReplacesByDefault(kind))) Stop(target, kind);
  // Both have to be zero or less: with a duration of 0 and a delay of 2, a component is still
  // needed to wait. The loop mode plays no part here, and Punch, whose ease is 0 at the end,
  // leaves the start value in place.
  if (options.duration <= 0.0f && options.delay <= 0.0f) {
    // These calls are not guarded as those in Advance are, so an error raised by a callback
    // reaches the caller.
    begin();
    apply(Ease(options.ease, 1.0f));
    if (options.on_complete) options.on_complete();
    return {};
  }
  Handle<Tween> tween = target.AddComponent<Tween>();
  tween->_kind = kind;
  tween->_delay_left = options.delay;
  tween->_options = std::move(options);
  tween->_begin = std::move(begin);
  tween->_apply = std::move(apply);
  // Tween::Start destroys a component that lacks this flag.
  tween->_owned = true;
  // Without a delay the start value is read now rather than in the next frame, so changes made to
  // the object in between do not shift it.
  if (tween->_delay_left <= 0.0f) tween->Begin();
  _tweens.push_back(tween);
  return tween;
}

void Tweens::Advance() {
  const float scaled = _engine.Time().DeltaTime();
  const float real = _engine.Time().UnscaledDeltaTime();
  // Tweens started by callbacks during this pass wait for the next frame.
  const std::size_t count = _tweens.size();
  // Goes by index because a callback may start a tween, and the push_back may then reallocate the
  // vector. The handle is copied out for the same reason.
  for (std::size_t i = 0; i < count; ++i) {
    const Handle<Tween> tween = _tweens[i];
    // A paused tween keeps its place in the list and its elapsed time.
    if (!tween || !tween->IsActiveAndEnabled()) continue;
    // A copy, because a callback may destroy the object while the name is still needed as context.
    const std::string context = tween->Object().Name();
    const float seconds = tween->_options.ignore_time_scale ? real : scaled;
    bool finished = false;
    const bool clean = Engine::Guarded([&] { finished = tween->Advance(seconds); }, context);
    // The step's callbacks may have stopped this tween or destroyed its object, so the handle is
    // tested again before the options are touched.
    if (!tween || (clean && !finished)) continue;
    // A tween whose step raised ends there, without completing.
    std::function<void()> complete = clean ? std::move(tween->_options.on_complete) : nullptr;
    // The completion callback was moved out first because the options die with the tween. It runs
    // after the destruction, so a follow-up of the same kind that it starts does not meet the
    // finished tween.
    DestroyImmediate(*tween);
    if (complete) Engine::Guarded(complete, context);
  }
  // Dead handles are dropped after the loop, since erasing inside it would shift the indices.
  PurgeDeadTargets();
}

void Tweens::PurgeDeadTargets() {
  std::erase_if(_tweens, [](const Handle<Tween>& tween) { return !tween; });
}

int Tweens::Count() const {
  // Dead handles stay in the list until the next purge, so its size could be too high. Paused and
  // delayed tweens count as well.
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const Handle<Tween>& t) { return !!t; }));
}

void Tweens::Stop(const Handle<Tween>& tween) {
  if (tween) DestroyImmediate(*tween);
}

// Goes by the components on the object, not by `_tweens`; the handles left dead there go at the
// next purge.
void Tweens::Stop(GameObject& target) {
  for (const Handle<Tween>& tween : target.GetComponents<Tween>()) Stop(tween);
}

void Tweens::Stop(GameObject& target, eTweenKind kind) {
  for (const Handle<Tween>& tween : target.GetComponents<Tween>()) {
    if (tween && tween->Kind() == kind) Stop(tween);
  }
}

void Tweens::Stop(GameObject& target, std::string_view name) {
  for (const Handle<Tween>& tween : target.GetComponents<Tween>()) {
    if (tween && tween->TweenName() == name) Stop(tween);
  }
}

// ---- transforms ----

Handle<Tween> Tweens::MoveTo(GameObject& target, const Vector3& position, TweenOptions options, eTweenSpace space) {
  // In Self space `position` is a local position, so the local one is read and written throughout.
  if (space == eTweenSpace::Self) return MoveLocal(target, position, std::move(options));
  // Filled in two stages: `to` now, `from` when the tween begins.
  auto span = std::make_shared<Span<Vector3>>();
  span->to = position;
  Handle<Transform> transform(&target.Transform());
  return Start(
      target, eTweenKind::Move, std::move(options), [span, transform] { span->from = transform->Position(); },
      [span, transform](float f) { transform->SetPosition(Blend(span->from, span->to, f)); });
}

Handle<Tween> Tweens::MoveBy(GameObject& target, const Vector3& offset, TweenOptions options, eTweenSpace space) {
  // Applied as the change since the last step, so that it adds to whatever else moves the object.
  struct Progress {
    Vector3 offset{};
    // The eased progress that has already been added to the position.
    float done = 0.0f;
  };
  auto progress = std::make_shared<Progress>();
  Handle<Transform> transform(&target.Transform());
  return Start(
      target, eTweenKind::Move, std::move(options),
      [progress, transform, offset, space] {
        // Own axes are turned into a world direction once, at the beginning, so a later rotation
        // of the object does not bend the path.
        progress->offset = space == eTweenSpace::Self ? transform->TransformDirection(offset) : offset;
        progress->done = 0.0f;
      },
      [progress, transform](float f) {
        // With an offset of 10, going from 0.25 to 0.4 adds 1.5. When progress falls, as from 0.9
        // to 0.1 on a restart, the step is -8 and takes the object back.
        transform->SetPosition(transform->Position() + progress->offset * (f - progress->done));
        progress->done = f;
      });
}

Handle<Tween> Tweens::MoveLocal(GameObject& target, const Vector3& position, TweenOptions options) {
  auto span = std::make_shared<Span<Vector3>>();
  span->to = position;
  Handle<Transform> transform(&target.Transform());
  return Start(
      target, eTweenKind::Move, std::move(options), [span, transform] { span->from = transform->LocalPosition(); },
      [span, transform](float f) { transform->SetLocalPosition(Blend(span->from, span->to, f)); });
}

Handle<Tween> Tweens::MoveLocalAxis(GameObject& target, eTweenAxis axis, float value, TweenOptions options) {
  auto span = std::make_shared<Span<float>>();
  span->to = value;
  // The enum's numbers, 0 to 2, serve as the index into the vector, so they have to match its
  // coordinate order.
  const int index = static_cast<int>(axis);
  Handle<Transform> transform(&target.Transform());
  return Start(
      target, eTweenKind::Move, std::move(options),
      [span, transform, index] { span->from = transform->LocalPosition()[index]; },
      [span, transform, index](float f) {
        Vector3 position = transform->LocalPosition();
        position[index] = Blend(span->from, span->to, f);
        transform->SetLocalPosition(position);
      });
}

Handle<Tween> Tweens::RotateTo(GameObject& target, const Vector3& degrees, TweenOptions options, eTweenSpace space) {
  auto span = std::make_shared<Span<Vector3>>();
  span->to = degrees;
  Handle<Transform> transform(&target.Transform());
  const bool local = space == eTweenSpace::Self;
  return Start(
      target, eTweenKind::Rotate, std::move(options),
      [span, transform, local] { span->from = local ? transform->LocalEulerAngles() : transform->EulerAngles(); },
      [span, transform, local](float f) {
        // Blending can end a whole turn away from the target: 350 to 10 would arrive at 370. The
        // last step therefore writes the given angles.
        const Vector3 angles = f == 1.0f ? span->to : BlendAngles(span->from, span->to, f);
        if (local) {
          transform->SetLocalEulerAngles(angles);
        } else {
          transform->SetEulerAngles(angles);
        }
      });
}

Handle<Tween> Tweens::ScaleTo(GameObject& target, const Vector3& scale, TweenOptions options) {
  auto span = std::make_shared<Span<Vector3>>();
  span->to = scale;
  Handle<Transform> transform(&target.Transform());
  return Start(
      target, eTweenKind::Scale, std::move(options), [span, transform] { span->from = transform->LocalScale(); },
      [span, transform](float f) { transform->SetLocalScale(Blend(span->from, span->to, f)); });
}

// ---- colours and volume ----

Handle<Tween> Tweens::ColorTo(GameObject& target, std::vector<TweenAccess<Color>> colors, const Color& color,
                              TweenOptions options) {
  // Entry i here belongs to entry i of `access`, so both must keep the same order and length. With
  // an empty list the tween still runs its time and completes.
  auto starts = std::make_shared<std::vector<Color>>();
  auto access = std::make_shared<std::vector<TweenAccess<Color>>>(std::move(colors));
  return Start(
      target, eTweenKind::Color, std::move(options),
      [starts, access] {
        starts->clear();
        for (const auto& channel : *access) starts->push_back(channel.get());
      },
      [starts, access, color](float f) {
        for (std::size_t i = 0; i < access->size(); ++i) (*access)[i].set(Blend((*starts)[i], color, f));
      });
}

Handle<Tween> Tweens::AlphaTo(GameObject& target, std::vector<TweenAccess<Color>> colors, float alpha,
                              TweenOptions options) {
  // Only the alphas are stored. The rest of each colour is fetched at every step, so `get` has to
  // stay callable for the whole tween.
  auto starts = std::make_shared<std::vector<float>>();
  auto access = std::make_shared<std::vector<TweenAccess<Color>>>(std::move(colors));
  return Start(
      target, eTweenKind::Alpha, std::move(options),
      [starts, access] {
        starts->clear();
        for (const auto& channel : *access) starts->push_back(channel.get().a);
      },
      [starts, access, alpha](float f) {
        // The other channels stay as they are now, so that a colour tween may run beside.
        for (std::size_t i = 0; i < access->size(); ++i) {
          const TweenAccess<Color>& channel = (*access)[i];
          channel.set(channel.get().WithAlpha(Blend((*starts)[i], alpha, f)));
        }
      });
}

Handle<Tween> Tweens::VolumeTo(GameObject& target, TweenAccess<float> volume, float to, TweenOptions options) {
  auto span = std::make_shared<Span<float>>();
  span->to = to;
  auto access = std::make_shared<TweenAccess<float>>(std::move(volume));
  return Start(
      target, eTweenKind::Volume, std::move(options), [span, access] { span->from = access->get(); },
      [span, access](float f) { access->set(Blend(span->from, span->to, f)); });
}

// ---- values ----

Handle<Tween> Tweens::Value(GameObject& target, float from, float to, std::function<void(float)> on_update,
                            TweenOptions options) {
  // The begin step is empty because the caller supplies `from`. `on_update` must hold a callable,
  // as calling an empty std::function throws.
  return Start(
      target, eTweenKind::Value, std::move(options), [] {},
      [from, to, on_update = std::move(on_update)](float f) { on_update(Blend(from, to, f)); });
}

Handle<Tween> Tweens::Value(GameObject& target, int from, int to, std::function<void(int)> on_update,
                            TweenOptions options) {
  return Start(
      target, eTweenKind::Value, std::move(options), [] {},
      [from, to, on_update = std::move(on_update)](float f) {
        // The difference is taken in double because `to - from` can overflow an int, as from
        // -2000000000 to 2000000000. From 0 to 10, f = 0.25 gives 2.5, which lround takes to 3.
        const double value = from + (static_cast<double>(to) - from) * f;
        on_update(f == 1.0f ? to : static_cast<int>(std::lround(value)));
      });
}

Handle<Tween> Tweens::Value(GameObject& target, const Vector3& from, const Vector3& to,
                            std::function<void(const Vector3&)> on_update, TweenOptions options) {
  return Start(
      target, eTweenKind::Value, std::move(options), [] {},
      [from, to, on_update = std::move(on_update)](float f) { on_update(Blend(from, to, f)); });
}

Handle<Tween> Tweens::Value(GameObject& target, const Color& from, const Color& to,
                            std::function<void(const Color&)> on_update, TweenOptions options) {
  return Start(
      target, eTweenKind::Value, std::move(options), [] {},
      [from, to, on_update = std::move(on_update)](float f) { on_update(Blend(from, to, f)); });
}

Handle<Tween> Tweens::Value(GameObject& target, float from, float to, std::string_view method, TweenOptions options) {
  Handle<GameObject> object(&target);
  // The name is copied because the text behind the view may be gone when later steps run.
  auto call = [object, method = std::string(method)](float value) {
    // Searched anew at each step, so components added, enabled or disabled during the tween are
    // taken into account.
    for (const Handle<Component>& component : object->GetComponents<Component>()) {
      if (!component || !component->Enabled()) continue;
      const TypeInfo& type = component->GetType();
      const MethodInfo* found = type.FindMethod(method);
      if (!found) continue;
      MethodArguments arguments;
      arguments.sender = object;
      arguments.number = value;
      found->call(type.from_component(component.Get()), arguments);
    }
  };
  return Value(target, from, to, std::function<void(float)>(std::move(call)), std::move(options));
}

// ---- argument tables ----

Handle<Tween> Tweens::MoveTo(GameObject& target, const TweenArguments& arguments) {
  // Both helpers finish before the other overload is entered, so a bad table raises before a tween
  // is started.
  return MoveTo(target, PositionFrom(arguments), OptionsFrom(arguments));
}

Handle<Tween> Tweens::MoveBy(GameObject& target, const TweenArguments& arguments) {
  // Here "position" is read as an offset, along the world axes.
  return MoveBy(target, PositionFrom(arguments), OptionsFrom(arguments));
}

}  // namespace brevink
