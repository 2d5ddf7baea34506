// The engine's hook calls are cheap: running the Update hooks of 10,000 components through a frame
// (`Engine::Step`) costs at most 4 times a plain loop making the same virtual calls on the same
// components.
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/engine/running_engine.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kComponents = 10'000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

/// Counts its frames and keeps a running sum: about the least a hook can do.
class Counter : public Component {
 public:
  void Update() override {
    ++_frames;
    _sum += static_cast<float>(_frames & 7);
  }

 private:
  int _frames = 0;
  float _sum = 0;
};

class Scene {
 public:
  Scene() {
    for (int index = 0; index < kComponents; ++index) {
      auto object = _engine.CreateObject("counter " + std::to_string(index));
      _components.push_back(object->AddComponent<Counter>().Get());
    }
    _engine.Step(kFrameSeconds);  // the starts
  }
  void Frame() { _engine.Step(kFrameSeconds); }
  Engine& GetEngine() { return _engine; }
  void PlainLoop() {
    for (Component* component : _components) component->Update();
  }

 private:
  Engine _engine;
  std::vector<Component*> _components;  // for the plain loop, which runs only while the scene lives
};

Scene& Counters() {
  static Scene scene;
  return scene;
}

const bool registered = AddFigure({
    .name = "hooks of 10,000 components / plain virtual loop",
    .target = 4.0,
    .measured =
        [](benchmark::State& state) {
          Scene& scene = Counters();
          const RunningEngine running(scene.GetEngine());
          for (auto _ : state) scene.Frame();
        },
    .baseline =
        [](benchmark::State& state) {
          Scene& scene = Counters();
          const RunningEngine running(scene.GetEngine());
          for (auto _ : state) {
            scene.PlainLoop();
            benchmark::ClobberMemory();
          }
        },
});

}  // namespace
}  // namespace brevink::bench
