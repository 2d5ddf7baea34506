/*
 * Answers overlap, nearest-point and ray questions about spheres, capsules and boxes. A sphere is
 * handled as a point with a radius and a capsule as a segment with one, so tests between them
 * compare the distance of these cores with the sum of the radii, squared to avoid roots. Boxes are
 * handled in their own frame or by separating axes. Overlaps and Raycast choose a local helper by
 * the shape's kind, and nothing is kept between calls.
 */
#include "platform/engine/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brevink {
namespace {

/// Below this squared length a direction counts as none (parallel axes, a point-like segment).
constexpr float kTinySquared = 1e-12f;
/// Steps of the search along a capsule's segment for its nearest approach to a box.
constexpr int kSegmentSearchSteps = 60;

Vector3 ClosestOnSegment(const Vector3& from, const Vector3& to, const Vector3& point) {
  Vector3 along = to - from;
  float length_squared = Dot(along, along);
  // A segment without length would divide by zero below; either end then serves as the nearest
  // point.
  if (length_squared <= kTinySquared) return from;
  // The fraction along the segment, held to its ends: from x = 0 to x = 4, a point at x = 6 gives
  // 1.5, clamped to 1.
  float t = std::clamp(Dot(point - from, along) / length_squared, 0.0f, 1.0f);
  return from + along * t;
}

float SquaredDistance(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b); }

Vector3 SegmentStart(const WorldShape& capsule) { return capsule.center - capsule.half_segment; }
Vector3 SegmentEnd(const WorldShape& capsule) { return capsule.center + capsule.half_segment; }

bool SphereOverlapsSphere(const WorldShape& a, const WorldShape& b) {
  float reach = a.radius + b.radius;
  return SquaredDistance(a.center, b.center) <= reach * reach;
}

bool SphereOverlapsCapsule(const WorldShape& sphere, const WorldShape& capsule) {
  Vector3 nearest = ClosestOnSegment(SegmentStart(capsule), SegmentEnd(capsule), sphere.center);
  float reach = sphere.radius + capsule.radius;
  return SquaredDistance(sphere.center, nearest) <= reach * reach;
}

// A centre inside the box is its own closest point, so the distance is 0 and the two overlap
// whatever the radius.
bool SphereOverlapsBox(const WorldShape& sphere, const WorldShape& box) {
  return SquaredDistance(sphere.center, box.ClosestPoint(sphere.center)) <= sphere.radius * sphere.radius;
}

bool CapsuleOverlapsCapsule(const WorldShape& a, const WorldShape& b) {
  Vector3 on_a, on_b;
  ClosestPointsOfSegments(SegmentStart(a), SegmentEnd(a), SegmentStart(b), SegmentEnd(b), on_a, on_b);
  float reach = a.radius + b.radius;
  return SquaredDistance(on_a, on_b) <= reach * reach;
}

/// The distance from a segment's point to a box is convex along the segment, so a ternary search
/// finds its least value.
bool CapsuleOverlapsBox(const WorldShape& capsule, const WorldShape& box) {
  Vector3 from = SegmentStart(capsule);
  Vector3 along = SegmentEnd(capsule) - from;
  auto squared_gap = [&](float t) {
    Vector3 point = from + along * t;
    return SquaredDistance(point, box.ClosestPoint(point));
  };
  float low = 0.0f;
  float high = 1.0f;
  // Each step keeps two thirds of the range, so 60 steps shrink it to about 3e-11 of the segment,
  // finer than a float near 1 can tell apart.
  for (int step = 0; step < kSegmentSearchSteps; ++step) {
    float third = (high - low) / 3.0f;
    if (squared_gap(low + third) <= squared_gap(high - third)) {
      high -= third;
    } else {
      low += third;
    }
  }
  // The ends are measured too, because the search only closes in on them.
  float least = std::min({squared_gap((low + high) * 0.5f), squared_gap(0.0f), squared_gap(1.0f)});
  return least <= capsule.radius * capsule.radius;
}

// Half the length of the box's shadow on the axis, scaled by the axis's length. A box with half
// sizes of 1, turned 45 degrees about z, reaches about 1.414 along world x.
float ProjectedRadius(const WorldShape& box, const Vector3& axis) {
  return box.half_size.x * std::abs(Dot(box.axes[0], axis)) + box.half_size.y * std::abs(Dot(box.axes[1], axis)) +
         box.half_size.z * std::abs(Dot(box.axes[2], axis));
}

/// Separating axes: the six face normals and the nine edge cross products.
bool BoxOverlapsBox(const WorldShape& a, const WorldShape& b) {
  Vector3 offset = b.center - a.center;
  auto separated_along = [&](const Vector3& axis) {
    if (Dot(axis, axis) <= kTinySquared) return false;
    // The strict comparison leaves boxes that just touch unseparated, hence overlapping.
    return std::abs(Dot(offset, axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separated_along(a.axes[i]) || separated_along(b.axes[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      Vector3 axis = Cross(a.axes[i], b.axes[j]);
      // Rounding in a long cross product must not separate boxes that touch: scale the axis to unit.
      float length = Magnitude(axis);
      // Parallel edges give no usable cross product; the face normals tested above already cover
      // that case.
      if (length * length <= kTinySquared) continue;
      if (separated_along(axis / length)) return false;
    }
  }
  return true;
}

// Solves the ray's quadratic with a leading factor of 1, which holds only for a unit direction.
// From 5 units away, aimed at the centre of a sphere of radius 1: along is -5, outside 24, the
// discriminant 1, and the distance 4.
std::optional<RayEntry> RaySphere(const Vector3& center, float radius, const Ray& ray) {
  Vector3 from_center = ray.origin - center;
  float along = Dot(from_center, ray.direction);
  float outside = Dot(from_center, from_center) - radius * radius;
  if (outside < 0.0f) return std::nullopt;  // starts inside
  if (along > 0.0f) return std::nullopt;    // outside and heading away
  float discriminant = along * along - outside;
  if (discriminant < 0.0f) return std::nullopt;
  // The smaller root is the entry. An origin on the surface heading inward gives 0, and the
  // maximum keeps rounding from making that negative.
  float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
  return RayEntry{distance, Normalized(ray.GetPoint(distance) - center)};
}

// Cuts the ray by the box's three pairs of faces: it is inside from the latest entry to the
// earliest exit. With half sizes of 1, a ray from x = -3 along +x enters at 2, leaves at 4 and
// gets the normal -x.
std::optional<RayEntry> RayBox(const WorldShape& box, const Ray& ray) {
  // The transpose undoes the rotation because the axes are unit length and perpendicular; a scaled
  // axis would break this.
  Vector3 origin = glm::transpose(box.axes) * (ray.origin - box.center);
  Vector3 direction = glm::transpose(box.axes) * ray.direction;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enter_axis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    float half = box.half_size[axis];
    // A ray parallel to these faces either misses outright or is not limited by them; dividing by
    // its near-zero direction is avoided.
    if (std::abs(direction[axis]) < 1e-12f) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    float near = (-half - origin[axis]) / direction[axis];
    float far = (half - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enter_axis = axis;
    }
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  if (enter_axis < 0 || enter < 0.0f) return std::nullopt;  // starts inside, or the box lies behind
  // The normal points against the ray on the axis entered last.
  float facing = direction[enter_axis] > 0.0f ? -1.0f : 1.0f;
  return RayEntry{enter, box.axes[enter_axis] * facing};
}

std::optional<RayEntry> RayCapsule(const WorldShape& capsule, const Ray& ray) {
  Vector3 start = SegmentStart(capsule);
  Vector3 end = SegmentEnd(capsule);
  float radius = capsule.radius;
  // This must come first: a ray starting inside the middle of the capsule but outside both end
  // spheres would otherwise report hitting one from within.
  if (SquaredDistance(ray.origin, ClosestOnSegment(start, end, ray.origin)) < radius * radius) return std::nullopt;
  std::optional<RayEntry> best;
  // Keeps the nearest candidate, so a hit on an end sphere buried in the capsule loses to the
  // earlier hit on the side. The normal points away from the inner segment, which suits side and
  // ends alike.
  auto consider = [&](float distance) {
    if (best && best->distance <= distance) return;
    Vector3 point = ray.GetPoint(distance);
    best = RayEntry{distance, Normalized(point - ClosestOnSegment(start, end, point))};
  };
  if (auto hit = RaySphere(start, radius, ray)) consider(hit->distance);
  if (auto hit = RaySphere(end, radius, ray)) consider(hit->distance);
  Vector3 along = end - start;
  float length = Magnitude(along);
  if (length * length > kTinySquared) {
    Vector3 axis = along / length;
    Vector3 offset = ray.origin - start;
    // Without the parts along the axis, the capsule's side becomes a circle and the entry the
    // smaller root of a quadratic.
    Vector3 direction_across = ray.direction - axis * Dot(ray.direction, axis);
    Vector3 offset_across = offset - axis * Dot(offset, axis);
    float a = Dot(direction_across, direction_across);
    float b = 2.0f * Dot(offset_across, direction_across);
    float c = Dot(offset_across, offset_across) - radius * radius;
    float discriminant = b * b - 4.0f * a * c;
    // When the ray runs along the axis, a is near zero and only the end spheres can be entered.
    if (a > kTinySquared && discriminant >= 0.0f) {
      float distance = (-b - std::sqrt(discriminant)) / (2.0f * a);
      // Position of the hit along the axis from the start; outside 0 to length it lies on the
      // endless cylinder but not on the capsule.
      float height = Dot(offset, axis) + distance * Dot(ray.direction, axis);
      if (distance >= 0.0f && height >= 0.0f && height <= length) consider(distance);
    }
  }
  return best;
}

}  // namespace

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape shape;
  shape.kind = eShapeKind::Sphere;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

WorldShape WorldShape::Capsule(const Vector3& center, const Vector3& half_segment, float radius) {
  WorldShape shape;
  shape.kind = eShapeKind::Capsule;
  shape.center = center;
  shape.half_segment = half_segment;
  shape.radius = radius;
  return shape;
}

WorldShape WorldShape::Box(const Vector3& center, const glm::mat3& axes, const Vector3& half_size) {
  WorldShape shape;
  shape.kind = eShapeKind::Box;
  shape.center = center;
  shape.axes = axes;
  shape.half_size = half_size;
  return shape;
}

Bounds WorldShape::Aabb() const {
  switch (kind) {
    case eShapeKind::Sphere: return {center, Vector3(radius)};
    case eShapeKind::Capsule: return {center, glm::abs(half_segment) + Vector3(radius)};
    case eShapeKind::Box: break;
  }
  // Absolute axes add up the reach of each half size on every world axis, whichever way the box is
  // turned.
  glm::mat3 absolute(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
  return {center, absolute * half_size};
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
  if (kind == eShapeKind::Box) {
    Vector3 local = glm::transpose(axes) * (point - center);
    return center + axes * glm::clamp(local, -half_size, half_size);
  }
  Vector3 core = kind == eShapeKind::Capsule ? ClosestOnSegment(SegmentStart(*this), SegmentEnd(*this), point) : center;
  Vector3 outward = point - core;
  float distance = Magnitude(outward);
  // Returning here also keeps a point lying on the core from dividing by zero below.
  if (distance <= radius) return point;
  return core + outward * (radius / distance);
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
  // Ordering the pair by kind lets six helpers serve all nine combinations. The cases below rely
  // on the enum's order, and equal kinds must not swap or the call would recurse forever.
  if (a.kind > b.kind) return Overlaps(b, a);
  switch (a.kind) {
    case eShapeKind::Sphere:
      if (b.kind == eShapeKind::Sphere) return SphereOverlapsSphere(a, b);
      if (b.kind == eShapeKind::Capsule) return SphereOverlapsCapsule(a, b);
      return SphereOverlapsBox(a, b);
    case eShapeKind::Capsule:
      if (b.kind == eShapeKind::Capsule) return CapsuleOverlapsCapsule(a, b);
      return CapsuleOverlapsBox(a, b);
    case eShapeKind::Box: break;
  }
  return BoxOverlapsBox(a, b);
}

std::optional<RayEntry> Raycast(const WorldShape& shape, const Ray& ray, float max_distance) {
  std::optional<RayEntry> entry;
  switch (shape.kind) {
    case eShapeKind::Sphere: entry = RaySphere(shape.center, shape.radius, ray); break;
    case eShapeKind::Capsule: entry = RayCapsule(shape, ray); break;
    case eShapeKind::Box: entry = RayBox(shape, ray); break;
  }
  // An entry exactly at max_distance still counts.
  if (entry && entry->distance > max_distance) return std::nullopt;
  return entry;
}

// Finds the fractions s and t along the two segments where they come nearest. A segment shorter
// than the tiny limit is treated as a point and its fraction stays 0.
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& on_first, Vector3& on_second) {
  Vector3 d1 = q1 - p1;
  Vector3 d2 = q2 - p2;
  Vector3 r = p1 - p2;
  float a = Dot(d1, d1);
  float e = Dot(d2, d2);
  float f = Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTinySquared && e <= kTinySquared) {
    // both points
  } else if (a <= kTinySquared) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = Dot(d1, r);
    if (e <= kTinySquared) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = Dot(d1, d2);
      float denominator = a * e - b * b;
      // Parallel segments have no single nearest pair, so s starts at 0 and t follows from it.
      s = denominator > kTinySquared ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // When t falls outside the second segment it is pinned to that end, and s must be found
      // again for it. For (0,0,0)-(4,0,0) and (6,1,0)-(6,3,0), t is -0.5 and becomes 0, s is 1.5
      // clamped to 1, and the points are (4,0,0) and (6,1,0).
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  on_first = p1 + d1 * s;
  on_second = p2 + d2 * t;
}

}  // namespace brevink
