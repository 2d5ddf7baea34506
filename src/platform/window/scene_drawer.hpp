// Draws one frame of an engine's scene with an SDL renderer: for each camera in depth order, the world
// renderers it sees as flat pictures or plain shapes (far ones first) and the colour grading as a
// tint; then, at the interface camera's turn, the widgets' draw calls in order, clipped by their
// panels, with their labels in the window's font. Screen pixels: the engine counts from the bottom
// left, SDL from the top left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/geometry.hpp"
#include "platform/engine/vector.hpp"
#include "platform/window/pictures.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace brevink {

class Camera;
class Engine;
class Font;
class Label;
class LineRenderer;
class Panel;
class Renderer;
class Widget;

/// An engine screen point (origin bottom left) in SDL's pixels (origin top left).
Vector2 ToSdlPoint(const Vector2& screen, int screen_height);
/// The screen rectangle that a panel's clip region covers, in SDL's pixels, cut by the clip regions
/// of the panels above it; none for a panel that does not clip and has no clipping panel above.
std::optional<Rect> ClipRectOf(const Panel& panel, int screen_height);

class SceneDrawer {
 public:
  /// `font` may be null: labels are then drawn as plain bars where their letters would be.
  SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<Font> font);

  void Draw(Engine& engine);

 private:
  void DrawWorld(Engine& engine, const Camera& camera);
  void DrawRenderer(const Camera& camera, Renderer& renderer);
  void DrawLine(const Camera& camera, const LineRenderer& line);
  void DrawGrading(Engine& engine, const Camera& camera);
  void DrawWidgets(Engine& engine);
  void DrawGeometry(const Widget& widget, SDL_Texture* texture);
  void DrawLabel(const Label& label);
  Vector2 Screen(const Vector3& world) const { return ToSdlPoint({world.x, world.y}, _screen_height); }

  SDL_Renderer* _renderer;
  std::shared_ptr<Font> _font;
  Pictures _pictures;
  int _screen_height = 0;
  /// Where the widgets being drawn may show, in SDL's pixels.
  Rect _clip;
};

}  // namespace brevink
