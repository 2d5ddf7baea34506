// Cutting a widget's drawn shapes to the rectangle that its panels let show. The renderer's own clip
// rectangle is not enough for large textured shapes (a picture much bigger than the panel it scrolls
// in): they are cut here first, so that only what shows is handed over.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/engine/geometry.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

/// A corner of a drawn shape, in window pixels, with its colour and picture coordinates.
struct DrawVertex {
  Vector2 at{0.0f};
  Color color;
  Vector2 uv{0.0f};
};

/// The part of the convex polygon `corners` (in order around it) that lies inside `rect`, as a convex
/// polygon whose new corners take colour and picture coordinates in proportion along the cut edges.
/// Empty when nothing of it is inside (or it has fewer than three corners).
std::vector<DrawVertex> ClipToRect(std::span<const DrawVertex> corners, const Rect& rect);

}  // namespace brevink
