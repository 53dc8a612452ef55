/*
 * Implements the shapes that the pictures are built from. The drawing methods work out which
 * pixels belong to a shape and end in Dot, which drops those outside the area, so shapes may run
 * over its edge. White counts as empty background, and Outline relies on that to find a figure's
 * border.
 */
#include "ui/pictures/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vald::art {

Canvas::Canvas(QImage& image, int left, int top, int width, int height)
    : image_(image), left_(left), top_(top), width_(width), height_(height) {}

// Does no range check of its own, so call it only for a position that Inside accepts.
QRgb* Canvas::Pixel(int x, int y) { return reinterpret_cast<QRgb*>(image_.scanLine(top_ + y)) + left_ + x; }

// Outside the area reads as white, the same as empty background.
QRgb Canvas::At(int x, int y) const { return Inside(x, y) ? image_.pixel(left_ + x, top_ + y) : kWhite; }

void Canvas::Fill(QRgb colour) { Box(0, 0, width_ - 1, height_ - 1, colour); }

void Canvas::Dot(int x, int y, QRgb colour) {
  // Alpha is forced to opaque so that later comparisons with kWhite and the ink in Outline match
  // whole values.
  if (Inside(x, y)) *Pixel(x, y) = colour | 0xFF000000;
}

void Canvas::Box(int left, int top, int right, int bottom, QRgb colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) Dot(x, y, colour);
}

// The two ends must differ, since the direction is divided by the length.
Stroke::Stroke(int x0, int y0, int x1, int y1) : x0_(x0), y0_(y0) {
  const double dx = x1 - x0, dy = y1 - y0;
  length_ = std::sqrt(dx * dx + dy * dy);
  ux_ = dx / length_;
  uy_ = dy / length_;
}

// The across direction is the stroke's direction turned a quarter clockwise on screen. For a
// stroke from (36, 24) up to (36, 3), At(0, 2) is (38, 24).
QPoint Stroke::At(double along, double across) const {
  return QPoint(static_cast<int>(std::lround(x0_ + ux_ * along - uy_ * across)),
                static_cast<int>(std::lround(y0_ + uy_ * along + ux_ * across)));
}

// Bresenham's line: error tracks the drift from the ideal line in whole numbers, with dy kept
// negative. Equal ends give a single stamp.
void Canvas::Line(int x0, int y0, int x1, int y1, QRgb colour, int pen) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  // An odd pen is centred on the line; an even one reaches one pixel further right and down, so
  // pen 2 covers x0 and x0 + 1.
  const int back = (pen - 1) / 2;
  for (;;) {
    Box(x0 - back, y0 - back, x0 - back + pen - 1, y0 - back + pen - 1, colour);
    if (x0 == x1 && y0 == y1) return;
    // Taken once before either step, so both tests see the same error and a diagonal move can
    // change x and y together.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Canvas::Ellipse(int left, int top, int right, int bottom, QRgb colour) {
  ShadeShape(left, top, right, bottom, {colour, colour, colour}, [](double) { return 1.0; });
}

void Canvas::ShadedEllipse(int left, int top, int right, int bottom, const Ramp& ramp) {
  ShadeShape(left, top, right, bottom, ramp, [](double) { return 1.0; });
}

void Canvas::ShadedEgg(int left, int top, int right, int bottom, const Ramp& ramp) {
  // t runs from -1 at the top to 1 at the bottom; the top is 3/4 as wide.
  ShadeShape(left, top, right, bottom, ramp, [](double t) { return 0.875 + 0.125 * t; });
}

template <typename Shape>
void Canvas::ShadeShape(int left, int top, int right, int bottom, const Ramp& ramp, Shape widthAt) {
  // The + 1 counts the inclusive right and bottom pixels. A box from 12 to 20 has its centre at
  // 16.5 and a radius of 4.5, so pixel 16, whose centre is 16.5, lies exactly in the middle.
  const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
  const double rx = (right - left + 1) / 2.0, ry = (bottom - top + 1) / 2.0;
  for (int y = top; y <= bottom; ++y) {
    const double ny = (y + 0.5 - cy) / ry;
    for (int x = left; x <= right; ++x) {
      // Dividing by the width at this height turns the egg into a unit circle, so one test and one
      // shading rule serve all shapes.
      const double nx = (x + 0.5 - cx) / (rx * widthAt(ny));
      if (nx * nx + ny * ny > 1.0) continue;
      // Positive facing points away from a light above and to the left.
      const double facing = 0.6 * nx + 0.8 * ny;
      Dot(x, y, facing > 0.55 ? ramp.dark : facing < -0.45 ? ramp.light : ramp.mid);
    }
  }
}

// Tests every pixel of the area. atan2 gives angles from -180 to 180, so a0 and a1 must lie in
// that range with a0 <= a1, and one call cannot cross straight left.
void Canvas::Arc(double cx, double cy, double radius, double a0, double a1, QRgb colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      if (angle >= a0 && angle <= a1 && std::abs(std::sqrt(dx * dx + dy * dy) - radius) < 0.5) Dot(x, y, colour);
    }
  }
}

void Canvas::Polygon(std::initializer_list<QPoint> corners, QRgb colour) {
  Polygon(std::span<const QPoint>(corners.begin(), corners.size()), colour);
}

// Even-odd scanline fill; needs at least one point. The last corner joins back to the first, and
// parts enclosed twice by a self-crossing outline stay empty.
void Canvas::Polygon(std::span<const QPoint> points, QRgb colour) {
  int top = points.front().y(), bottom = top;
  for (const QPoint& p : points) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  for (int y = top; y < bottom; ++y) {
    // Corners have whole coordinates, so a row's centre never meets one. Level edges therefore
    // never count as crossed, and the division below is never by zero.
    const double cy = y + 0.5;
    std::vector<double> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QPoint a = points[i], b = points[(i + 1) % points.size()];
      if ((a.y() <= cy) == (b.y() <= cy)) continue;
      crossings.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Pixel x is inside when its centre x + 0.5 lies between the crossings.
      const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int last = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = first; x <= last; ++x) Dot(x, y, colour);
    }
  }
}

void Canvas::Star(double cx, double cy, double outer, double inner, int points, double angle, QRgb colour) {
  std::vector<QPoint> corners;
  // Corners alternate between tip and notch, 180 / points degrees apart: 22.5 for eight points.
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    const double turn = (angle + 180.0 * i / points) * std::numbers::pi / 180.0;
    corners.emplace_back(static_cast<int>(std::lround(cx + radius * std::sin(turn))),
                         static_cast<int>(std::lround(cy - radius * std::cos(turn))));
  }
  Polygon(corners, colour);
}

void Canvas::Stamp(int left, int top, std::initializer_list<std::string_view> rows, std::initializer_list<Ink> inks) {
  int y = top;
  for (std::string_view row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // If a letter is listed twice, its last ink wins.
      for (const Ink& ink : inks) {
        if (ink.letter == row[i]) Dot(left + static_cast<int>(i), y, ink.colour);
      }
    }
    ++y;
  }
}

void Canvas::Outline(QRgb ink) {
  // Ink pixels do not count as drawn, so the line stays one pixel wide and calling again with the
  // same ink adds nothing. Nothing outside the area counts either, so a figure cut off by the
  // border gets no line there.
  const auto drawn = [&](int x, int y) {
    if (!Inside(x, y)) return false;
    const QRgb c = At(x, y);
    return c != kWhite && c != (ink | 0xFF000000);
  };
  std::vector<QPoint> edge;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (At(x, y) == kWhite && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
        edge.emplace_back(x, y);
  for (const QPoint& p : edge) Dot(p.x(), p.y(), ink);
}

int Noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so negative positions work and the result is the same
  // on every platform.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Folds the high bits down first, because only the lowest byte is kept.
  return static_cast<int>((h ^ (h >> 16)) & 0xFFu);
}

}  // namespace vald::art
