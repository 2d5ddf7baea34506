// Plain shapes of the game's maths: the axis-aligned rectangle and box, the ray and the plane.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/vector.hpp"

namespace brevink {

/// An axis-aligned rectangle from its lower-left corner (x, y) and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMax(float x_min, float y_min, float x_max, float y_max) {
    return {x_min, y_min, x_max - x_min, y_max - y_min};
  }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  /// True for a point inside or on the border.
  bool Contains(const Vector2& point) const {
    return point.x >= x && point.x <= XMax() && point.y >= y && point.y <= YMax();
  }
  /// True when the two share some area; rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// "(x, y, width, height)" with two decimals, for the log.
std::string ToString(const Rect& rect);

/// An axis-aligned box from its centre and its half-size.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  static Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  /// Grows the box just enough to hold `point`.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  /// True for a point inside or on a face.
  bool Contains(const Vector3& point) const;
  /// True when the boxes share a point; touching faces count.
  bool Intersects(const Bounds& other) const;
  /// The point of the box nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
};

/// A half-line from `origin` along the unit vector `direction` (normalised on construction).
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const Vector3& from, const Vector3& toward) : origin(from), direction(Normalized(toward)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + distance = 0; `normal` is a unit vector.
struct Plane {
  Vector3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  /// The plane through `point` facing along `normal` (normalised).
  static Plane FromNormalAndPoint(const Vector3& normal, const Vector3& point);

  /// How far the ray runs to cut the plane, negative when the plane lies behind its origin; none when
  /// the ray runs parallel to the plane.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace brevink
