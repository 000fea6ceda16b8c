#pragma once

#include <cmath>
#include <string>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

/// A point or a direction; y points up. Built from any two numbers, so `{x, 12}` needs no casts.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
    static Vec2 forAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }

    constexpr float dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr float cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    constexpr float distanceSquared(Vec2 v) const { return (*this - v).lengthSquared(); }
    float distance(Vec2 v) const { return (*this - v).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return lengthSquared() > 0 ? *this / length() : *this; }
    Vec2 rotated(float radians) const {
        const Vec2 turn = forAngle(radians);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(double width, double height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size s) const { return {width + s.width, height + s.height}; }
    constexpr Size operator*(float k) const { return {width * k, height * k}; }
    constexpr Size operator/(float k) const { return {width / k, height / k}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its bottom left corner. Its edges count as inside.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(double x, double y, double width, double height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& r) const {
        return maxX() >= r.minX() && r.maxX() >= minX() && maxY() >= r.minY() && r.maxY() >= minY();
    }
    /// Empty where the two do not meet.
    Rect overlap(const Rect& r) const;
    /// Grown by the margins on each side.
    constexpr Rect expanded(float dx, float dy) const {
        return {origin.x - dx, origin.y - dy, size.width + 2 * dx, size.height + 2 * dy};
    }
};

/// Read "{x,y}" and "{{x,y},{width,height}}". Any other text gives zero.
Vec2 parseVec2(const std::string& text);
Rect parseRect(const std::string& text);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// `outer * inner` applies `inner` first.
    constexpr Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    /// A transform that flattens everything has no inverse: the result then maps every point far away.
    Affine inverse() const;
};

} // namespace engine
