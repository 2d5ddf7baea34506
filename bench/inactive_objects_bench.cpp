// Inactive objects cost nothing in a frame: one frame (`Engine::Step`) of a scene with 1,000 active
// components and 100,000 inactive ones costs at most 1.2 times the frame of the same scene without
// the inactive ones. Every component has an Update hook that does a little work. Half of the
// inactive components sit on objects switched off themselves, half under switched-off parents, all
// made in a shuffled order among the active ones. The scene "without" is built the same way and then
// loses its inactive objects, so that in both the active components lie scattered through memory
// alike: the figure weighs what the engine spends on inactive objects, not the cache misses of a
// scattered heap (a scene whose active components were made side by side runs faster still).
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/running_engine.hpp"
#include "platform/engine/transform.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kActive = 1'000;
constexpr int kInactive = 100'000;
constexpr int kPartsPerPanel = 50;
constexpr std::uint32_t kShuffleSeed = 7;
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

/// What the scene makes next.
enum class ePiece : std::uint8_t { Active, SwitchedOff, Part };

/// The order of making: the inactive pieces shuffled among the active ones with a fixed seed.
std::vector<ePiece> Pieces() {
  std::vector<ePiece> pieces(kActive, ePiece::Active);
  pieces.insert(pieces.end(), kInactive / 2, ePiece::SwitchedOff);
  pieces.insert(pieces.end(), kInactive - kInactive / 2, ePiece::Part);
  std::mt19937 random(kShuffleSeed);
  std::shuffle(pieces.begin(), pieces.end(), random);
  return pieces;
}

class Scene {
 public:
  explicit Scene(bool keep_inactive) {
    std::vector<Handle<GameObject>> inactive_roots;
    Handle<GameObject> panel;
    int parts = 0;
    for (ePiece piece : Pieces()) {
      switch (piece) {
        case ePiece::Active: _engine.CreateObject("active")->AddComponent<Swinger>(); break;
        case ePiece::SwitchedOff: {
          // Switched off after it was made, as a pooled object is.
          auto object = _engine.CreateObject("off");
          object->AddComponent<Swinger>();
          object->SetActive(false);
          inactive_roots.push_back(object);
          break;
        }
        case ePiece::Part:
          // Under a switched-off parent, as a part of a closed panel is.
          if (parts++ % kPartsPerPanel == 0) {
            panel = _engine.CreateObject("panel");
            panel->SetActive(false);
            inactive_roots.push_back(panel);
          }
          _engine.CreateObject("part", &panel->Transform())->AddComponent<Swinger>();
          break;
      }
    }
    if (!keep_inactive) {
      for (auto& root : inactive_roots) Destroy(root);
    }
    _engine.Step(kFrameSeconds);  // the starts, the removal of switched-off hooks, the destruction
  }
  void Frame() { _engine.Step(kFrameSeconds); }
  Engine& GetEngine() { return _engine; }

 private:
  Engine _engine;
};

/// Both scenes, made in a fixed order so that their places in memory are alike from run to run.
struct Scenes {
  Scene without_inactive{false};
  Scene with_inactive{true};
};

Scenes& Both() {
  static Scenes scenes;
  return scenes;
}

void Frames(benchmark::State& state, Scene& scene) {
  const RunningEngine running(scene.GetEngine());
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
