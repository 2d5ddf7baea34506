// Physics scales with the colliders, not their square: a frame (`Engine::Step`, one fixed step with
// the physics) of 5,000 moving colliders costs at most 15 times the frame of 500 at the same density.
// The colliders are spheres, boxes and capsules, a quarter of them triggers, each moved in its fixed
// hook across a square field that bounces it back at the edges; the field's area grows with the
// count, so that a collider meets as many others in both scenes.
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>

#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/transform.hpp"
#include "ratio.hpp"

namespace brevink::bench {
namespace {

constexpr int kFewColliders = 500;
constexpr int kScale = 10;
constexpr float kCollidersPerSquareUnit = 0.05f;
constexpr float kStepSeconds = 1.0f / 50.0f;
constexpr float kSpeed = 4.0f;  // units per second
constexpr std::uint32_t kSeed = 11;

/// Crosses the field in a straight line and bounces back from its edges; counts what it meets.
class Mover : public Component {
 public:
  void Setup(Vector3 velocity, float half_side) {
    _velocity = velocity;
    _half_side = half_side;
  }
  void FixedUpdate() override {
    Transform& transform = GetTransform();
    Vector3 position = transform.Position() + _velocity * kStepSeconds;
    for (int axis : {0, 2}) {
      if (std::abs(position[axis]) > _half_side) {
        _velocity[axis] = -_velocity[axis];
        position[axis] = std::copysign(_half_side, position[axis]);
      }
    }
    transform.SetPosition(position);
  }
  void OnTriggerEnter(Collider& /*other*/) override { ++_met; }
  void OnCollisionEnter(const Collision& /*collision*/) override { ++_met; }

 private:
  Vector3 _velocity{0.0f};
  float _half_side = 0;
  int _met = 0;
};

class Field {
 public:
  explicit Field(int colliders) {
    _engine.Time().SetFixedDeltaTime(kStepSeconds);
    const float half_side = std::sqrt(static_cast<float>(colliders) / kCollidersPerSquareUnit) / 2;
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> across(-half_side, half_side);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    for (int index = 0; index < colliders; ++index) {
      auto object = _engine.CreateObject("mover");
      object->Transform().SetPosition({across(random), 0.0f, across(random)});
      Collider* collider = nullptr;
      switch (index % 3) {
        case 0: collider = object->AddComponent<SphereCollider>().Get(); break;
        case 1: collider = object->AddComponent<BoxCollider>().Get(); break;
        default: collider = object->AddComponent<CapsuleCollider>().Get(); break;
      }
      collider->SetIsTrigger(index % 4 == 0);
      const float heading = turn(random);
      object->AddComponent<Mover>()->Setup({kSpeed * std::cos(heading), 0.0f, kSpeed * std::sin(heading)}, half_side);
    }
    for (int frame = 0; frame < 5; ++frame) Frame();  // the starts, and the first meetings
  }
  void Frame() { _engine.Step(kStepSeconds); }

 private:
  Engine _engine;
};

/// Both fields, made in a fixed order so that their places in memory are alike from run to run.
struct Fields {
  Field few{kFewColliders};
  Field many{kFewColliders * kScale};
};

Fields& Both() {
  static Fields fields;
  return fields;
}

void Frames(benchmark::State& state, Field& field) {
  for (auto _ : state) field.Frame();
}

const bool registered = AddFigure({
    .name = "moving colliders: 5,000 / 500 at the same density",
    .target = 15.0,
    .measured = [](benchmark::State& state) { Frames(state, Both().many); },
    .baseline = [](benchmark::State& state) { Frames(state, Both().few); },
});

}  // namespace
}  // namespace brevink::bench
