/*
 * Supplies the small value types for 2D work: angles in degrees, colours, boxes and affine maps
 * over glm vectors. An Affine is built from position, turn and scale, combined with others by
 * multiplication, applied to points, directions or boxes, and undone with Inverse. Everything here
 * is a pure function of its arguments.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPixelsPerUnit = 100;

inline float Radians(float degrees) { return degrees * kPi / 180; }
inline float Degrees(float radians) { return radians * 180 / kPi; }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// The turn from one angle to another by the shortest way, from -180 to 180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

template <class T>
T Lerp(const T& from, const T& to, float t) {
    // t is not clamped, so values outside 0 to 1 extrapolate: from 10 to 20 with t = 1.5 gives 25.
    return from + (to - from) * t;
}

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) { return length(v) > 1e-5f ? v / length(v) : Vec2(); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    // Within reach it gives `to` itself, so repeated steps land exactly on the target and do not
    // swing past it.
    return distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

// Turns from the x axis towards the y axis: (1, 0) by 90 degrees becomes (0, 1), but for rounding.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// Straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size = {}) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    // Edges count as inside, and in Overlaps boxes that merely touch count as overlapping.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Including(const Rect& o) const { return Including(o.min).Including(o.max); }
    bool operator==(const Rect&) const = default;
};

// A 2D affine map: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
        // The y axis is the x axis turned a quarter, each then scaled by its own factor. A turn of
        // 90 with scale (2, 1) gives x = (0, 2) and y = (-1, 0), so at position (5, 0) the point
        // (1, 0) goes to (5, 2).
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }
    // Leaves the origin out, so offsets and axes are turned and scaled but not shifted.
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The right-hand map applies first: (a * b) * p equals a * (b * p), so a parent's map stands
    // on the left.
    Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), *this * o.origin}; }
    // The upright box round the mapped rectangle.
    Rect operator*(const Rect& r) const {
        // Absolute values keep turned or mirrored axes from cancelling out. A unit square turned
        // by 45 degrees has axes with parts of about 0.707, so its box measures about 1.414 each
        // way.
        const Vec2 size = glm::abs(x) * r.Size().x + glm::abs(y) * r.Size().y;
        return Rect::Around(*this * r.Center(), size);
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A map scaled to nothing has no inverse; only its shift is undone.
    Affine Inverse() const {
        const float d = Determinant();
        Affine inverse = std::abs(d) < 1e-20f ? Affine{} : Affine{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d, {}};
        // Needs the inverse axes set just before. Scale 2 with origin (6, 0) gives axes of 0.5 and
        // origin (-3, 0), which takes (6, 0) back to zero.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace Engine
