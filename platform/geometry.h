// Points, boxes and affine maps on the stage. x runs right, y runs down, angles are clockwise degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandrel {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // A negative side counts as empty too, and overlaps relies on that, because intersection
    // returns such sides for boxes that lie apart.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the box, the right and bottom ones do not, so neighbours
    // that share an edge never both claim a point on it. The stage holds (0, 0) but not (800,
    // 480).
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Unlike for a point, all four edges are inclusive here, so a box contains itself.
    constexpr bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    // Boxes that merely touch do not overlap, since their intersection has a side of 0.
    constexpr bool overlaps(const Rect& r) const { return !intersection(r).empty(); }
    // A negative margin shrinks the box, and one beyond half a side leaves it empty.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // For boxes that lie apart a side comes out negative: x from 0 to 10 against x from 15 to 20
    // gives left 15 and width 10 - 15 = -5. Check empty() before using the result as an area.
    constexpr Rect intersection(const Rect& r) const {
        const double left = std::max(x, r.x);
        const double top = std::max(y, r.y);
        return {left, top, std::min(right(), r.right()) - left, std::min(bottom(), r.bottom()) - top};
    }
    // The smallest box around both; an empty box adds nothing.
    constexpr Rect united(const Rect& r) const {
        if (empty()) return r;
        if (r.empty()) return *this;
        const double left = std::min(x, r.x);
        const double top = std::min(y, r.y);
        return {left, top, std::max(right(), r.right()) - left, std::max(bottom(), r.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). `outer * inner` applies `inner` first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static constexpr Matrix scaling(double factor) { return scaling(factor, factor); }
    // 90 degrees takes (1, 0) to (0, 1), which is downwards on the stage and therefore clockwise.
    static Matrix rotation(double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }
    // Lays `from` exactly over `to`.
    static constexpr Matrix stretching(const Rect& from, const Rect& to) {
        // Works from right to left: centre to the origin, scale, then out to the new centre.
        // `from` needs sides other than 0, as they are divisors. From {0, 0, 10, 10} to {100, 0,
        // 20, 40} the corner (0, 0) becomes (-5, -5), (-10, -20) and finally (100, 0).
        return translation(to.centre()) * scaling(to.width / from.width, to.height / from.height) *
               translation(from.centre() * -1);
    }
    // Centres `from` in `to`, as large as fits without distortion.
    static constexpr Matrix fitting(const Rect& from, const Rect& to) {
        // The smaller ratio serves both axes: 100 by 50 in 200 by 200 has ratios 2 and 4, takes 2,
        // and leaves 50 free above and below.
        return translation(to.centre()) * scaling(std::min(to.width / from.width, to.height / from.height)) *
               translation(from.centre() * -1);
    }

    constexpr Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped box.
    constexpr Rect operator()(const Rect& r) const {
        // Absolute values keep the sides positive when the map mirrors or turns: a quarter turn
        // makes a box of 10 by 20 one of 20 by 10.
        const auto size = [](double v) { return v < 0 ? -v : v; };
        return Rect::around((*this)(r.centre()), size(a) * r.width + size(c) * r.height,
                            size(b) * r.width + size(d) * r.height);
    }
    constexpr double determinant() const { return a * d - b * c; }
    // Only for a map whose determinant is not 0.
    constexpr Matrix inverse() const {
        // Scaling by 2 with tx = 10 has determinant 4, and its inverse has a = 0.5 and tx = -5: 3
        // goes to 16 and back to 8 - 5 = 3.
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

inline constexpr Rect stageBounds{0, 0, 800, 480};

}  // namespace zandrel
