// ParticleSystem: a source of short-lived particles. It emits a number per second while playing; each
// particle lives a fixed time, so that a stopped system still shows its live particles until they run
// out. A system that does not loop stops emitting by itself once its duration has passed. Time is
// scaled unless it is told otherwise. Playing, stopping and clearing reach the systems below it too,
// unless asked not to.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

enum class eParticleStop : std::int32_t {
  StopEmitting = 0,          // live particles run out
  StopEmittingAndClear = 1,  // live particles vanish at once
};

class ParticleSystem : public Component {
 public:
  void Play(bool with_children = true);
  void Stop(bool with_children = true, eParticleStop how = eParticleStop::StopEmitting);
  /// Removes the live particles; emission goes on when playing.
  void Clear(bool with_children = true);

  /// Started and not stopped; a system that does not loop stays playing until its last particle is gone.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  /// Playing or with live particles.
  bool IsAlive() const { return _playing || !_deaths.empty(); }
  int ParticleCount() const { return static_cast<int>(_deaths.size()); }
  /// Seconds of emission since the last start.
  float PlayTime() const { return static_cast<float>(_play_time); }

  /// Particles per second.
  float EmissionRate() const { return _emission_rate; }
  void SetEmissionRate(float per_second) { _emission_rate = per_second; }
  bool EmissionEnabled() const { return _emission_enabled; }
  void SetEmissionEnabled(bool enabled) { _emission_enabled = enabled; }
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  bool Looping() const { return _looping; }
  void SetLooping(bool looping) { _looping = looping; }
  float StartLifetime() const { return _start_lifetime; }
  void SetStartLifetime(float seconds) { _start_lifetime = seconds; }
  int MaxParticles() const { return _max_particles; }
  void SetMaxParticles(int count) { _max_particles = count; }
  bool PlayOnAwake() const { return _play_on_awake; }
  /// Whether its particles draw trails behind them (with the renderer's trail material).
  bool TrailsEnabled() const { return _trails_enabled; }
  void SetTrailsEnabled(bool enabled) { _trails_enabled = enabled; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(Type<ParticleSystem>& type);

 private:
  template <class Work>
  void ForSystems(bool with_children, Work work);
  void Advance(double seconds);

  float _duration = 5.0f;
  bool _looping = true;
  bool _play_on_awake = true;
  float _start_lifetime = 5.0f;
  bool _emission_enabled = true;
  float _emission_rate = 10.0f;
  int _max_particles = 1000;
  bool _trails_enabled = false;
  bool _unscaled_time = false;

  bool _playing = false;
  bool _emitting = false;
  double _play_time = 0;
  double _clock = 0;           // seconds simulated since it was made
  double _unemitted = 0;       // fraction of a particle owed by the emission so far
  std::deque<double> _deaths;  // when each live particle dies, on `_clock`, in order
};

}  // namespace brevink
