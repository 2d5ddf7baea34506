// Gizmos: debug shapes that code draws for the developer — lines and wire spheres in world space. They
// are kept for the frame in which they were drawn, so that the window can show them in the editor and
// tests can read them; the next frame starts with none.
#pragma once

#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;

class Gizmos {
 public:
  struct Line {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Color color;
  };
  struct Sphere {
    Vector3 center{0.0f};
    float radius = 0.0f;
    Color color;
  };

  explicit Gizmos(Engine& engine);
  ~Gizmos();
  Gizmos(const Gizmos&) = delete;
  Gizmos& operator=(const Gizmos&) = delete;

  /// The colour of the shapes drawn from now on.
  const Color& CurrentColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  void DrawLine(const Vector3& from, const Vector3& to) { _lines.push_back({from, to, _color}); }
  void DrawWireSphere(const Vector3& center, float radius) { _spheres.push_back({center, radius, _color}); }

  const std::vector<Line>& Lines() const { return _lines; }
  const std::vector<Sphere>& Spheres() const { return _spheres; }

 private:
  Engine& _engine;
  int _phase = 0;
  Color _color = color::White;
  std::vector<Line> _lines;
  std::vector<Sphere> _spheres;
};

}  // namespace brevink
