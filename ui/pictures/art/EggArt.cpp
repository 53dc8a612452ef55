/*
 * Draws three egg-shaped fighters, standing in pose 0 and striking to the right in any other.
 * DrawEggFighter picks the drawing by tier; each one takes its shell colours from kBodies, calls
 * Egg for the shared body and adds its own gear. Paint order is the only layering: what is drawn
 * before Egg ends up behind the body, what follows lies over it, and the outline comes last, when
 * the figure is complete.
 */
#include <cmath>
#include <numbers>

#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/FighterArt.h"

namespace vald::art {
namespace {

constexpr QRgb kEye = qRgb(36, 28, 40);
constexpr QRgb kCrossRed = qRgb(214, 28, 36);
constexpr QRgb kShaft = qRgb(140, 92, 44);
constexpr QRgb kShaftDark = qRgb(92, 56, 28);
constexpr Ramp kSteel{qRgb(232, 236, 244), qRgb(176, 182, 196), qRgb(110, 116, 132)};
constexpr Ramp kHeadband{qRgb(200, 236, 255), qRgb(120, 196, 245), qRgb(60, 136, 200)};
constexpr Ramp kRedBlade{qRgb(255, 128, 116), qRgb(222, 32, 44), qRgb(140, 12, 30)};
constexpr Ramp kGoldRing{qRgb(255, 246, 150), qRgb(248, 204, 40), qRgb(196, 140, 20)};
constexpr QRgb kGuard = qRgb(236, 188, 52);
constexpr QRgb kFeather = qRgb(196, 200, 218);

constexpr Ramp kBodies[3] = {
    {qRgb(252, 250, 238), qRgb(234, 228, 208), qRgb(190, 180, 156)},
    {qRgb(255, 226, 194), qRgb(238, 192, 146), qRgb(190, 138, 94)},
    {qRgb(255, 250, 168), qRgb(248, 216, 60), qRgb(202, 156, 28)},
};

// The egg itself, its feet and its face looking right.
void Egg(Canvas& c, const Ramp& body) {
  // The feet come first so that the egg, reaching down to row 43, covers their tops; rows 44 and
  // 45 stay visible as one dark sole.
  c.ShadedEllipse(12, 40, 20, 45, body);
  c.ShadedEllipse(22, 40, 30, 45, body);
  c.Box(12, 44, 30, 45, body.dark);
  c.ShadedEgg(10, 8, 33, 43, body);
  c.Stamp(23, 18, {"ab..ab", "aa..aa", "aa..aa"}, {{'a', kEye}, {'b', kOffWhite}});
  c.Box(27, 24, 29, 24, body.dark);
}

// A small round hand over whatever it holds.
void Hand(Canvas& c, int x, int y, const Ramp& body) { c.ShadedEllipse(x - 2, y - 2, x + 2, y + 2, body); }

void Crusader(Canvas& c, int pose) {
  const Ramp& body = kBodies[0];
  Egg(c, body);
  c.Box(18, 26, 21, 40, kCrossRed);
  c.Box(13, 30, 27, 33, kCrossRed);
  if (pose == 0) {
    c.Box(37, 9, 38, 45, kShaft);
    c.Box(38, 9, 38, 45, kShaftDark);
    c.Polygon({{37, 0}, {40, 5}, {39, 10}, {36, 10}, {35, 5}}, kSteel.mid);
    c.Line(37, 1, 36, 8, kSteel.light);
    Hand(c, 36, 28, body);
  } else {
    c.Box(4, 36, 40, 37, kShaft);
    c.Box(4, 37, 40, 37, kShaftDark);
    c.Polygon({{39, 34}, {43, 34}, {47, 37}, {43, 40}, {39, 40}}, kSteel.mid);
    c.Line(40, 35, 45, 36, kSteel.light);
    Hand(c, 33, 36, body);
  }
  c.Outline(kOutline);
}

// A slash trail: part of a ring of outer radius r around (cx, cy), from angle
// a0 to a1 in degrees clockwise from the right, thin where it starts and
// thickest where the blade now is.
void Trail(Canvas& c, double cx, double cy, double r, double a0, double a1, const Ramp& ramp) {
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      // Measured from the pixel's centre. Rows count downwards, so the angle grows clockwise on
      // screen and -90 is straight up. atan2 yields -180 to 180, so a trail cannot run across the
      // direction straight left.
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
      if (angle < a0 || angle > a1) continue;
      // Runs from 0 at a0 to 1 at a1, so a1 must be greater than a0. Squaring keeps the tail slim:
      // the width is 1 pixel at the start, 1 + 6 * 0.25 = 2.5 halfway and 7 at the end.
      const double along = (angle - a0) / (a1 - a0);
      const double width = 1.0 + 6.0 * along * along;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > r || d < r - width) continue;
      // The outer 1.5 pixels take the mid shade and the inner edge the dark one. Light appears
      // only where the trail is wider than 2.5 pixels, which is past its halfway point.
      c.Dot(x, y, d > r - 1.5 ? ramp.mid : d < r - width + 1.0 ? ramp.dark : ramp.light);
    }
  }
}

void Paladin(Canvas& c, int pose) {
  const Ramp& body = kBodies[1];
  if (pose == 0) {
    // A broad blade raised above the head, ready to come down.
    c.Line(32, 10, 23, 1, kRedBlade.mid, 3);
    c.Line(30, 9, 22, 1, kRedBlade.light);
    c.Line(33, 10, 24, 1, kRedBlade.dark);
    c.Dot(22, 0, kRedBlade.mid);
    c.Line(30, 13, 35, 8, kGuard, 2);
  }
  Egg(c, body);
  c.Box(12, 14, 32, 16, kHeadband.mid);
  c.Box(12, 14, 32, 14, kHeadband.light);
  c.Polygon({{12, 14}, {5, 18}, {3, 23}, {8, 20}, {12, 17}}, kHeadband.dark);
  c.Polygon({{12, 15}, {7, 22}, {8, 26}, {11, 21}, {13, 17}}, kHeadband.mid);
  if (pose == 0) {
    Hand(c, 34, 14, body);
  } else {
    // The blade's tip at (46, 36) lies 24 right of and 12 below the trail's centre, about 27
    // degrees, so ending at 28 puts the thick end at the blade. Move one and the other must
    // follow.
    Trail(c, 22.0, 24.0, 22.0, -105.0, 28.0, kRedBlade);
    c.Polygon({{35, 29}, {46, 36}, {45, 39}, {33, 33}}, kRedBlade.mid);
    c.Line(35, 29, 46, 36, kRedBlade.light);
    c.Line(33, 27, 31, 33, kGuard, 2);
    Hand(c, 31, 30, body);
  }
  c.Outline(kOutline);
}

void Halo(Canvas& c, int left, int top) {
  c.Ellipse(left, top, left + 16, top + 6, kGoldRing.dark);
  c.Ellipse(left, top, left + 16, top + 5, kGoldRing.mid);
  c.Box(left + 4, top, left + 9, top, kGoldRing.light);
  // The hole is white paint rather than a gap, so it hides whatever was drawn beneath it.
  c.Ellipse(left + 3, top + 2, left + 13, top + 4, kWhite);
}

void Wings(Canvas& c) {
  c.Polygon({{14, 16}, {6, 10}, {1, 12}, {3, 18}, {1, 22}, {4, 27}, {2, 31}, {8, 33}, {14, 30}}, kOffWhite);
  c.Line(4, 18, 12, 20, kFeather);
  c.Line(4, 26, 12, 26, kFeather);
  c.Line(7, 12, 13, 17, kFeather);
}

void Sadhu(Canvas& c, int pose) {
  const Ramp& body = kBodies[2];
  Wings(c);
  Egg(c, body);
  if (pose == 0) {
    Halo(c, 13, 1);
  } else {
    // The halo flies ahead of the face, trailing speed lines.
    Halo(c, 30, 4);
    c.Line(20, 4, 27, 4, kGoldRing.mid);
    c.Line(22, 8, 28, 8, kGoldRing.mid);
  }
  c.Outline(kOutline);
}

}  // namespace

void DrawEggFighter(Canvas& c, int tier, int pose) {
  switch (tier) {
    case 0:
      Crusader(c, pose);
      break;
    case 1:
      Paladin(c, pose);
      break;
    default:
      Sadhu(c, pose);
      break;
  }
}

}  // namespace vald::art
