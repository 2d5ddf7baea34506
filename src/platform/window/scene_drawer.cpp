/*
 * Draws one frame: clears the window, then goes through the cameras, drawing a world camera's
 * renderers followed by its colour grading, and the widgets once, at the first interface camera or
 * at the end when there was none. Draw sets _screen_height first, because the turn from upward to
 * downward y depends on it, and DrawWidgets sets _clip for a draw call before DrawGeometry cuts to
 * it. The renderer's clip rectangle and blend mode are shared by all passes, so a pass that
 * changes them puts them back.
 */
#include "platform/window/scene_drawer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/screen_effects.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/draw_queue.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/window/clipping.hpp"
#include "platform/window/font.hpp"

namespace brevink {

namespace {

/// The side, in world units, of the marker that stands for a renderer that gives itself no size.
constexpr float kMarkerSide = 0.5f;
/// The colour behind everything.
constexpr SDL_Color kBackground{24, 28, 36, 255};

std::uint8_t Channel(float value) {
  // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_Rect Rounded(const Rect& rect) {
  // Rounds outwards, so that partly covered pixels stay in: x 10.4 with width 5.2 runs from 10 to
  // 16 and becomes 6 wide.
  const int x0 = static_cast<int>(std::floor(rect.x));
  const int y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
  const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a side of 0, never a negative one; callers take that as
  // nothing to show.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// The box around SDL points.
template <class Points>
Rect BoxOf(const Points& points) {
  // Starting at the infinities lets the first point set both corners. There has to be at least one
  // point, or the box stays infinite.
  Vector2 low{INFINITY, INFINITY};
  Vector2 high{-INFINITY, -INFINITY};
  for (const Vector2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Four vertices of a line's geometry are a quad.
void AddQuadIndices(std::vector<int>& indices, int first) {
  // With `first` 4 this adds 4, 5, 6 and 4, 6, 7: two triangles that share the diagonal from 4 to
  // 6.
  for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
}

bool IsSpace(char32_t character) { return character == U' ' || character == U'\t'; }

}  // namespace

Vector2 ToSdlPoint(const Vector2& screen, int screen_height) {
  // The engine's y rises from the bottom and SDL's falls from the top: on a screen 720 high, y 700
  // becomes 20.
  return {screen.x, static_cast<float>(screen_height) - screen.y};
}

std::optional<Rect> ClipRectOf(const Panel& panel, int screen_height) {
  std::optional<Rect> clip;
  // Climbs through the panels above and narrows the clip at each one that clips, so a nested panel
  // cannot show outside an outer one. Panels that do not clip are passed over, and no value comes
  // back when none clips.
  for (Handle<Panel> at(const_cast<Panel*>(&panel)); at;) {
    if (at->HasClipping()) {
      std::array<Vector2, 4> corners{};
      const auto world = at->WorldCorners();
      for (int index = 0; index < 4; ++index)
        corners[index] = ToSdlPoint({world[index].x, world[index].y}, screen_height);
      // A turned panel clips to the upright box around its corners, which is larger than the panel
      // itself.
      Rect rect = BoxOf(corners);
      clip = clip ? Intersection(*clip, rect) : rect;
    }
    Handle<Transform> parent = at->GetTransform().Parent();
    // The search goes on from the parent's object, so that the walk does not meet the same panel
    // again.
    at = parent ? parent->Object().GetComponentInParent<Panel>(true) : Handle<Panel>();
  }
  return clip;
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<Font> font)
    : _renderer(renderer), _font(std::move(font)), _pictures(renderer) {}

void SceneDrawer::Draw(Engine& engine) {
  _screen_height = engine.App().ScreenHeight();
  _pictures.DropUnowned();
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderClear(_renderer);
  bool drew_widgets = false;
  for (const Handle<Camera>& camera : Camera::AllCameras(engine)) {
    if (!camera) continue;
    if (camera->Object().GetComponent<UICamera>()) {
      // One pass draws the whole queue, so further interface cameras add nothing. A world camera
      // later in the list draws over the widgets.
      if (!drew_widgets) DrawWidgets(engine);
      drew_widgets = true;
      continue;
    }
    DrawWorld(engine, *camera);
    DrawGrading(engine, *camera);
  }
  if (!drew_widgets) DrawWidgets(engine);
  SDL_RenderSetClipRect(_renderer, nullptr);
}

// ---- the world ----

void SceneDrawer::DrawWorld(Engine& engine, const Camera& camera) {
  struct Placed {
    int order = 0;
    float depth = 0;
    std::size_t index = 0;  // scene order, for ties
    Handle<Renderer> renderer;
  };
  std::vector<Placed> placed;
  for (Handle<Renderer>& renderer : engine.FindObjectsOfType<Renderer>()) {
    if (!renderer || !renderer->IsActiveAndEnabled() || !camera.DrawsLayer(renderer->Object().Layer())) continue;
    const float depth = camera.WorldToViewportPoint(renderer->Bounds().center).z;
    // The negation also drops a NaN depth, which would break the ordering that the sort relies on.
    if (!(depth >= 0)) continue;  // behind the camera
    placed.push_back({renderer->SortingOrder(), depth, placed.size(), renderer});
  }
  // Lower sorting orders are painted first and, within one order, farther renderers before nearer
  // ones, so that the nearer cover them. Order 0 at depth 9 comes before order 0 at depth 4, and
  // both before order 1 at depth 20. std::sort is not stable, so the index settles ties and keeps
  // equal renderers from swapping between frames.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  const Rect view = camera.PixelRect();
  // The view's y is its bottom edge, while SDL wants the top: on a screen 720 high, a view at y
  // 100 and 200 tall starts at 420.
  SDL_Rect viewport =
      Rounded({view.x, static_cast<float>(_screen_height) - view.y - view.height, view.width, view.height});
  SDL_RenderSetClipRect(_renderer, &viewport);
  for (Placed& entry : placed) {
    if (entry.renderer) DrawRenderer(camera, *entry.renderer);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void SceneDrawer::DrawRenderer(const Camera& camera, Renderer& renderer) {
  // Lines are drawn from their points; everything else is drawn as a flat box made from its
  // bounds.
  if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
    DrawLine(camera, *line);
    return;
  }
  Bounds bounds = renderer.Bounds();
  const bool sized = bounds.extents != vector3::Zero;
  if (!sized) {
    // Effects without a size of their own show nothing; anything else gets a marker.
    if (dynamic_cast<const ParticleSystemRenderer*>(&renderer) || dynamic_cast<const TrailRenderer*>(&renderer)) {
      return;
    }
    // Extents reach from the centre to a side, hence half the marker's side.
    bounds.extents = Vector3(kMarkerSide / 2);
  }
  std::array<Vector2, 8> corners{};
  for (int index = 0; index < 8; ++index) {
    // The three low bits of the index choose the side on x, y and z: index 5 gives (1, -1, 1).
    const Vector3 sign{(index & 1) ? 1.0f : -1.0f, (index & 2) ? 1.0f : -1.0f, (index & 4) ? 1.0f : -1.0f};
    const Vector3 screen = camera.WorldToScreenPoint(bounds.center + bounds.extents * sign);
    corners[index] = Screen(screen);
  }
  // The picture or colour fills the upright box around the eight projected corners, so a turned
  // object covers more of the screen than its own outline.
  const SDL_FRect rect = [&] {
    Rect box = BoxOf(corners);
    return SDL_FRect{box.x, box.y, box.width, box.height};
  }();
  const Ref<Material> material = renderer.DrawnMaterial();
  const Color color = material ? material->Color() : color::White;
  if (SDL_Texture* picture = _pictures.Of(material ? material->MainTexture() : Ref<Texture>())) {
    // The tint stays on the SDL texture after the copy, and materials with the same picture share
    // that texture, so it is set anew before each use.
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture, tint.a);
    SDL_RenderCopyF(_renderer, picture, nullptr, &rect);
    return;
  }
  const SDL_Color fill = ToSdl(color);
  SDL_SetRenderDrawColor(_renderer, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderFillRectF(_renderer, &rect);
}

void SceneDrawer::DrawLine(const Camera& camera, const LineRenderer& line) {
  const std::vector<Vector3>& positions = line.Positions();
  if (positions.size() < 2) return;
  const Transform& transform = line.GetTransform();
  const Vector3 up = camera.GetTransform().Up();
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const std::size_t last = positions.size() - 1;
  for (std::size_t index = 0; index < last; ++index) {
    // Colour and width change by point number, not by length: with five points, the second segment
    // runs from 0.25 to 0.5 however long it is.
    const float t0 = static_cast<float>(index) / static_cast<float>(last);
    const float t1 = static_cast<float>(index + 1) / static_cast<float>(last);
    auto world = [&](const Vector3& point) { return line.UseWorldSpace() ? point : transform.TransformPoint(point); };
    const Vector3 a = world(positions[index]);
    const Vector3 b = world(positions[index + 1]);
    const Vector2 sa = Screen(camera.WorldToScreenPoint(a));
    const Vector2 sb = Screen(camera.WorldToScreenPoint(b));
    // The width in pixels comes from projecting a second point, one line width away along the
    // camera's up direction, and measuring the distance on screen. The camera's perspective and
    // zoom are thereby included.
    const float width_a = glm::length(
        Screen(camera.WorldToScreenPoint(a + up * (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t0))) -
        sa);
    const float width_b = glm::length(
        Screen(camera.WorldToScreenPoint(b + up * (line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t1))) -
        sb);
    Vector2 along = sb - sa;
    // A segment this short on screen has no usable direction, and dividing by its length could
    // give infinities; its neighbours are still drawn.
    if (glm::length(along) < 1e-4f) continue;
    // The direction turned by a right angle and brought to length 1: (3, 4) becomes (-0.8, 0.6).
    const Vector2 across = Vector2(-along.y, along.x) / glm::length(along);
    const SDL_Color ca = ToSdl(Lerp(line.StartColor(), line.EndColor(), t0));
    const SDL_Color cb = ToSdl(Lerp(line.StartColor(), line.EndColor(), t1));
    const int first = static_cast<int>(vertices.size());
    auto vertex = [](const Vector2& at, SDL_Color color) { return SDL_Vertex{{at.x, at.y}, color, {0, 0}}; };
    // At least one pixel wide, so that distant lines do not vanish.
    const float half_a = std::max(width_a, 1.0f) / 2;
    const float half_b = std::max(width_b, 1.0f) / 2;
    vertices.push_back(vertex(sa - across * half_a, ca));
    vertices.push_back(vertex(sa + across * half_a, ca));
    vertices.push_back(vertex(sb + across * half_b, cb));
    vertices.push_back(vertex(sb - across * half_b, cb));
    AddQuadIndices(indices, first);
  }
  if (!vertices.empty()) {
    // All segments go out in one call; without a texture the vertex colours alone are drawn.
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
}

void SceneDrawer::DrawGrading(Engine& /*engine*/, const Camera& camera) {
  Handle<ColorCorrectionCurves> grading = camera.Object().GetComponent<ColorCorrectionCurves>();
  if (!grading || !grading->IsActiveAndEnabled()) return;
  // The curves' answer for middle grey, as a multiplying tint; a tint can only darken.
  constexpr int kMiddle = ColorCorrectionCurves::kTableSize / 2;
  constexpr float kMiddleValue = static_cast<float>(kMiddle) / (ColorCorrectionCurves::kTableSize - 1);
  // Dividing by the middle input makes an unchanged curve give 1, which leaves the picture as it
  // is. If the middle were exactly 0.5, an entry of 0.4 would give 0.8, a channel of 204. ToSdl
  // cuts factors above 1 down to 1.
  const Color tint{grading->RedTable()[kMiddle] / kMiddleValue, grading->GreenTable()[kMiddle] / kMiddleValue,
                   grading->BlueTable()[kMiddle] / kMiddleValue, 1.0f};
  const SDL_Color mod = ToSdl(tint);
  const Rect view = camera.PixelRect();
  const SDL_FRect rect{view.x, static_cast<float>(_screen_height) - view.y - view.height, view.width, view.height};
  // This mode multiplies what is already on the screen, so grading has to follow the camera's
  // world. It also tints whatever earlier cameras drew in the same rectangle.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_MOD);
  SDL_SetRenderDrawColor(_renderer, mod.r, mod.g, mod.b, 255);
  SDL_RenderFillRectF(_renderer, &rect);
  // Draw sets the blend mode once a frame, so later plain fills depend on its being put back here.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// ---- the interface ----

void SceneDrawer::DrawWidgets(Engine& engine) {
  int output_width = 0;
  int output_height = 0;
  if (SDL_GetRendererOutputSize(_renderer, &output_width, &output_height) != 0) return;
  const Rect screen{0, 0, static_cast<float>(output_width), static_cast<float>(output_height)};
  for (const DrawCall& call : engine.Service<DrawQueue>().Calls()) {
    if (!call.panel) continue;
    if (auto clip = ClipRectOf(*call.panel, _screen_height)) {
      const SDL_Rect rect = Rounded(*clip);
      if (rect.w == 0 || rect.h == 0) continue;
      SDL_RenderSetClipRect(_renderer, &rect);
      // The exact rectangle, limited to the window, is kept for DrawGeometry, which cuts quads to
      // it. SDL's own whole-pixel clip still matters for labels, whose glyphs are copied uncut.
      _clip = Intersection(*clip, screen);
    } else {
      SDL_RenderSetClipRect(_renderer, nullptr);
      _clip = screen;
    }
    Ref<Texture> texture = call.texture;
    // The call's own texture comes before its material's.
    if (!texture && call.material) texture = call.material->MainTexture();
    SDL_Texture* picture = _pictures.Of(texture);
    for (const Handle<Widget>& widget : call.widgets) {
      if (!widget) continue;
      // Labels do not use the call's picture, as their glyphs come from the font.
      if (const auto* label = dynamic_cast<const Label*>(widget.Get())) {
        DrawLabel(*label);
      } else {
        DrawGeometry(*widget, picture);
      }
    }
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void SceneDrawer::DrawGeometry(const Widget& widget, SDL_Texture* texture) {
  const WidgetGeometry& geometry = widget.Geometry();
  // Rounded down to whole quads: 10 vertices give 8, and the two left over are not drawn.
  const std::size_t count = geometry.vertices.size() / 4 * 4;
  if (count == 0) return;
  const glm::mat4& matrix = widget.GetTransform().LocalToWorldMatrix();
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(count);
  indices.reserve(count / 4 * 6);
  std::array<DrawVertex, 4> quad;
  for (std::size_t first = 0; first < count; first += 4) {
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const std::size_t index = first + corner;
      const Vector4 world = matrix * Vector4(geometry.vertices[index], 1.0f);
      // The point and colour lists may be shorter than the vertices: a missing point reads as (0,
      // 0), a missing colour as white.
      const Vector2 uv = index < geometry.uvs.size() ? geometry.uvs[index] : Vector2(0);
      const Color color = index < geometry.colors.size() ? geometry.colors[index] : color::White;
      // Texture points count from the bottom and SDL's from the top, so 0.25 becomes 0.75.
      quad[corner] = {Screen({world.x, world.y, world.z}), color, {uv.x, 1.0f - uv.y}};
    }
    // Only what shows goes to the renderer, as a fan of triangles.
    const std::vector<DrawVertex> shown = ClipToRect(quad, _clip);
    // A cut quad may have more or fewer than four corners, so its first index is taken from the
    // list's length, not from the quad's number.
    const int base = static_cast<int>(vertices.size());
    for (const DrawVertex& vertex : shown) {
      vertices.push_back({{vertex.at.x, vertex.at.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; an empty polygon gives none. A fan
    // is enough because cutting keeps the polygon convex.
    for (int corner = 2; corner < static_cast<int>(shown.size()); ++corner) {
      for (int offset : {0, corner - 1, corner}) indices.push_back(base + offset);
    }
  }
  if (indices.empty()) return;
  SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SceneDrawer::DrawLabel(const Label& label) {
  if (!_font) {
    DrawGeometry(label, nullptr);  // the letters' cells as plain bars
    return;
  }
  // The label's geometry holds one quad per drawn character (shadow or outline copies first); the
  // characters are the printed ones that show and are not blank.
  std::vector<char32_t> drawn;
  const auto& printed = label.Printed();
  // A negative count shows all characters; a larger count than there are is cut to the printed
  // number.
  const std::size_t shown = label.VisibleCharacters() < 0
                                ? printed.size()
                                : std::min(printed.size(), static_cast<std::size_t>(label.VisibleCharacters()));
  for (std::size_t index = 0; index < shown; ++index) {
    // This has to leave out the same characters that the label's geometry has no quads for, or the
    // letters after them would land in the wrong cells.
    if (printed[index].advance > 0 && !IsSpace(printed[index].character)) drawn.push_back(printed[index].character);
  }
  const WidgetGeometry& geometry = label.Geometry();
  const std::size_t quads = geometry.vertices.size() / 4;
  if (drawn.empty() || quads == 0) return;
  const glm::mat4& matrix = label.GetTransform().LocalToWorldMatrix();
  // The matrix's second column is the local y axis in world space, so its length is the vertical
  // scale. Size 20 at scale 1.5 asks for glyphs of 30 pixels, which stay sharper than small ones
  // stretched.
  const float scale = glm::length(Vector3(matrix[1]));
  const int pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.FinalFontSize()) * scale)));
  for (std::size_t quad = 0; quad < quads; ++quad) {
    // The remainder starts the characters over for each shadow or outline copy: with 3 characters
    // and 6 quads, quads 3 to 5 use characters 0 to 2 again.
    SDL_Texture* glyph = _font->Glyph(_renderer, drawn[quad % drawn.size()], pixel_size);
    if (!glyph) continue;
    std::array<Vector2, 4> corners{};
    for (int corner = 0; corner < 4; ++corner) {
      const Vector4 world = matrix * Vector4(geometry.vertices[quad * 4 + corner], 1.0f);
      corners[corner] = Screen({world.x, world.y, world.z});
    }
    // The glyph is stretched over the upright box of its cell, so the letters of a turned label
    // stay upright.
    const Rect box = BoxOf(corners);
    const SDL_FRect rect{box.x, box.y, box.width, box.height};
    // A texture takes one tint for the whole copy, so a colour change down the letter shows its
    // upper colour only.
    const std::size_t color_index = quad * 4 + 1;  // the top-left corner
    const SDL_Color color = ToSdl(color_index < geometry.colors.size() ? geometry.colors[color_index] : color::White);
    SDL_SetTextureColorMod(glyph, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(glyph, color.a);
    SDL_RenderCopyF(_renderer, glyph, nullptr, &rect);
  }
}

}  // namespace brevink
