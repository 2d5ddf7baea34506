// Inactive objects cost nothing in a frame: one frame (`Engine::Step`) of a scene with 1,000 active
// components and 100,000 inactive ones costs at most 1.2 times the frame of the same scene without
// the inactive ones. Half of the inactive components sit on objects switched off themselves, half
// under switched-off parents; every component has an Update hook that does a little work.
// The inactive objects are made after the active ones, so that the figure weighs the engine's work
// per frame and not where the allocator happened to put the active components: with one active
// object made between every hundred inactive ones, cache misses alone lift the ratio by 0.1 to 0.3.
#include <memory>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kActive = 1'000;
constexpr int kInactive = 100'000;
constexpr int kChildrenPerParent = 100;
constexpr float kFrameSeconds = 1.0f / 60.0f;

/// Swings to and fro: a little arithmetic each frame.
class Swinger : public Component {
 public:
  void Update() override {
    _phase += _speed * kFrameSeconds;
    if (_phase > 1.0f) _phase -= 2.0f;
    _offset = _phase * (2.0f - (_phase < 0 ? -_phase : _phase));
  }

 private:
  float _phase = 0;
  float _speed = 0.37f;
  float _offset = 0;
};

class Scene {
 public:
  explicit Scene(int inactive) {
    for (int index = 0; index < kActive; ++index) {
      _engine.CreateObject("active " + std::to_string(index))->AddComponent<Swinger>();
    }
    // Switched off after they were made and started, as pooled objects are.
    for (int index = 0; index < inactive / 2; ++index) {
      auto object = _engine.CreateObject("off " + std::to_string(index));
      object->AddComponent<Swinger>();
      if (index == 0) _engine.Step(kFrameSeconds);
      object->SetActive(false);
    }
    for (int made = inactive / 2; made < inactive;) {
      auto parent = _engine.CreateObject("parent");
      parent->SetActive(false);
      for (int child = 0; child < kChildrenPerParent && made < inactive; ++child, ++made) {
        _engine.CreateObject("child " + std::to_string(made), &parent->Transform())->AddComponent<Swinger>();
      }
    }
    _engine.Step(kFrameSeconds);  // the starts, and the removal of switched-off hooks
  }
  void Frame() { _engine.Step(kFrameSeconds); }

 private:
  Engine _engine;
};

/// Both scenes, made in a fixed order so that their places in memory are alike from run to run.
struct Scenes {
  Scene without_inactive{0};
  Scene with_inactive{kInactive};
};

Scenes& Both() {
  static Scenes scenes;
  return scenes;
}

void Frames(benchmark::State& state, Scene& scene) {
  for (auto _ : state) scene.Frame();
}

const bool registered = AddFigure({
    .name = "frame with 100,000 inactive / without",
    .target = 1.2,
    .measured = [](benchmark::State& state) { Frames(state, Both().with_inactive); },
    .baseline = [](benchmark::State& state) { Frames(state, Both().without_inactive); },
});

}  // namespace
}  // namespace brevink::bench
