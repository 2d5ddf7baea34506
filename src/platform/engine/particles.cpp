/*
 * Simulates particles as nothing but a queue of death times measured on the system's own clock.
 * Update feeds the frame's time to Advance, which retires the dead, emits new particles and ends
 * playback; Play, Stop and Clear change the same state, for one system or for its children's as
 * well through ForSystems.
 */
#include "platform/engine/particles.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

template <class Work>
void ParticleSystem::ForSystems(bool with_children, Work work) {
  if (!with_children) {
    work(*this);
    return;
  }
  for (const Handle<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>(true)) {
    if (system) work(*system);
  }
}

void ParticleSystem::Play(bool with_children) {
  ForSystems(with_children, [](ParticleSystem& system) {
    // A system that is still emitting is left as it is, not restarted. Otherwise emission starts
    // from zero, while particles still alive live on.
    if (system._emitting) return;
    system._playing = system._emitting = true;
    system._play_time = 0;
    system._unemitted = 0;
  });
}

void ParticleSystem::Stop(bool with_children, eParticleStop how) {
  ForSystems(with_children, [how](ParticleSystem& system) {
    // Without clearing, living particles stay in _deaths and Advance goes on ageing them although
    // _playing is false.
    system._playing = system._emitting = false;
    if (how == eParticleStop::StopEmittingAndClear) system._deaths.clear();
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForSystems(with_children, [](ParticleSystem& system) {
    system._deaths.clear();
    system._unemitted = 0;
  });
}

void ParticleSystem::OnEnable() {
  if (_play_on_awake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, eParticleStop::StopEmittingAndClear); }

void ParticleSystem::Update() {
  const auto& time = GetEngine().Time();
  Advance(_unscaled_time ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void ParticleSystem::Advance(double seconds) {
  // A paused clock (zero seconds) changes nothing, and a stopped system rests once its last
  // particle is gone.
  if (seconds <= 0 || (!_playing && _deaths.empty())) return;
  _clock += seconds;
  while (!_deaths.empty() && _deaths.front() <= _clock) _deaths.pop_front();
  if (_emitting) {
    double emitting = seconds;
    // A one-shot system emits only for what is left of its duration: at 0.9 of 1 second, a step of
    // 0.25 emits for 0.1.
    if (!_looping) emitting = std::clamp(static_cast<double>(_duration) - _play_time, 0.0, seconds);
    _play_time += emitting;
    if (_emission_enabled && _emission_rate > 0 && _start_lifetime > 0) {
      _unemitted += emitting * _emission_rate;
      // The fraction is carried over so that low rates are kept across short steps: at rate 10, a
      // step of 0.25 gives 2.5, so 2 are born and 0.5 waits; the next such step gives 3.
      const double whole = std::floor(_unemitted);
      _unemitted -= whole;
      for (double born = 0; born < whole; ++born) {
        // Births over the limit are dropped, not put off, since `whole` has already been taken
        // from _unemitted.
        if (static_cast<int>(_deaths.size()) >= _max_particles) break;
        _deaths.push_back(_clock + _start_lifetime);
      }
    }
    if (!_looping && _play_time >= _duration) _emitting = false;
  }
  // A one-shot system counts as playing until its last particle has died, not just until emission
  // ends.
  if (!_emitting && _deaths.empty()) _playing = false;
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("_duration", &ParticleSystem::_duration)
      .Field("_looping", &ParticleSystem::_looping)
      .Field("_play_on_awake", &ParticleSystem::_play_on_awake)
      .Field("_start_lifetime", &ParticleSystem::_start_lifetime)
      .Field("_emission_enabled", &ParticleSystem::_emission_enabled)
      .Field("_emission_rate", &ParticleSystem::_emission_rate)
      .Field("_max_particles", &ParticleSystem::_max_particles)
      .Field("_trails_enabled", &ParticleSystem::_trails_enabled)
      .Field("_unscaled_time", &ParticleSystem::_unscaled_time);
}
BREVINK_TYPE(ParticleSystem)

}  // namespace brevink
