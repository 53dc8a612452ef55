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
constexpr QRgb kGrip = qRgb(96, 56, 32);

constexpr Ramp kBodies[3] = {
    {qRgb(252, 250, 238), qRgb(234, 228, 208), qRgb(190, 180, 156)},
    {qRgb(246, 248, 255), qRgb(200, 208, 226), qRgb(132, 142, 170)},
    {qRgb(255, 250, 168), qRgb(248, 216, 60), qRgb(202, 156, 28)},
};

// The egg itself, its feet and its face looking right.
void Egg(Canvas& c, const Ramp& body) {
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

// The arm's swing, as three thin streaks on circles around (cx, cy) at radii
// r, r - 4 and r - 8, running from angle a0 to a1 in degrees clockwise from
// the right; each thickens towards the blade and the inner ones start later.
void SlashStreaks(Canvas& c, double cx, double cy, double r, double a0, double a1, const Ramp& ramp) {
  const QRgb tones[3] = {ramp.mid, ramp.light, ramp.light};
  for (int streak = 0; streak < 3; ++streak) {
    const double radius = r - 4 * streak, start = a0 + 22 * streak;
    for (int y = 0; y < c.Height(); ++y) {
      for (int x = 0; x < c.Width(); ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        if (angle < start || angle > a1) continue;
        const double width = 0.5 + 1.0 * (angle - start) / (a1 - start);
        if (std::abs(std::sqrt(dx * dx + dy * dy) - radius) < width) c.Dot(x, y, tones[streak]);
      }
    }
  }
}

// A straight red blade from the cross guard at (x0, y0) to its point at
// (x1, y1), the grip running back from the guard into the hand.
void HolyBlade(Canvas& c, int x0, int y0, int x1, int y1) {
  const Stroke stroke(x0, y0, x1, y1);
  const double length = stroke.Length();
  const auto at = [&](double along, double across) { return stroke.At(along, across); };
  c.Polygon({at(0, -2), at(length - 3, -2), at(length + 0.5, 0), at(length - 3, 2), at(0, 2)}, kRedBlade.mid);
  c.Line(at(1, -1), at(length - 3, -1), kRedBlade.light);
  c.Line(at(1, 1), at(length - 3, 1), kRedBlade.dark);
  c.Line(at(-5, 0), at(-1, 0), kGrip, 2);
  c.Line(at(0, -4), at(0, 4), kGuard, 2);
}

// A gold cross on the breast.
void Emblem(Canvas& c, int x, int y) {
  c.Box(x + 2, y, x + 3, y + 7, kGuard);
  c.Box(x, y + 2, x + 5, y + 3, kGuard);
  c.Box(x + 3, y + 1, x + 3, y + 7, kGoldRing.dark);
  c.Box(x + 4, y + 3, x + 5, y + 3, kGoldRing.dark);
}

void Paladin(Canvas& c, int pose) {
  const Ramp& body = kBodies[1];
  Egg(c, body);
  Emblem(c, 15, 27);
  c.Box(12, 14, 32, 16, kHeadband.mid);
  c.Box(12, 14, 32, 14, kHeadband.light);
  c.Polygon({{12, 14}, {5, 18}, {3, 23}, {8, 20}, {12, 17}}, kHeadband.dark);
  c.Polygon({{12, 15}, {7, 22}, {8, 26}, {11, 21}, {13, 17}}, kHeadband.mid);
  if (pose == 0) {
    // Held upright before the body, the blade beside the head, ready to come down.
    HolyBlade(c, 36, 24, 36, 3);
    Hand(c, 35, 28, body);
  } else {
    // Brought down and forward: the swing still streaks behind the blade.
    SlashStreaks(c, 21.0, 27.0, 21.0, -100.0, 18.0, kRedBlade);
    HolyBlade(c, 34, 31, 46, 40);
    Hand(c, 31, 31, body);
  }
  c.Outline(kOutline);
}

void Halo(Canvas& c, int left, int top) {
  c.Ellipse(left, top, left + 16, top + 6, kGoldRing.dark);
  c.Ellipse(left, top, left + 16, top + 5, kGoldRing.mid);
  c.Box(left + 4, top, left + 9, top, kGoldRing.light);
  c.Ellipse(left + 3, top + 2, left + 13, top + 4, kWhite);
}

void Wings(Canvas& c) {
  c.Polygon({{14, 16}, {6, 10}, {2, 12}, {3, 18}, {2, 22}, {4, 27}, {3, 31}, {8, 33}, {14, 30}}, kOffWhite);
  c.Line(4, 18, 12, 20, kFeather);
  c.Line(4, 26, 12, 26, kFeather);
  c.Line(7, 12, 13, 17, kFeather);
}

// Beaten up high behind the back as the halo is thrown.
void RaisedWings(Canvas& c) {
  c.Polygon({{15, 22}, {12, 10}, {8, 3}, {4, 2}, {5, 7}, {2, 9}, {4, 14}, {2, 17}, {5, 21}, {3, 24}, {10, 27}}, kOffWhite);
  c.Line(6, 5, 12, 14, kFeather);
  c.Line(4, 11, 12, 19, kFeather);
  c.Line(4, 19, 11, 24, kFeather);
}

void Sadhu(Canvas& c, int pose) {
  const Ramp& body = kBodies[2];
  if (pose == 0) {
    Wings(c);
    Egg(c, body);
    Halo(c, 13, 1);
  } else {
    RaisedWings(c);
    Egg(c, body);
    // The halo is hurled at the opponent and spins ahead of the face,
    // bright streaks marking its path.
    c.Line(14, 4, 28, 10, kGoldRing.mid, 2);
    c.Line(12, 9, 27, 14, kGoldRing.light, 2);
    c.Line(16, 14, 27, 17, kGoldRing.mid);
    c.Ellipse(28, 6, 46, 17, kGoldRing.dark);
    c.Ellipse(28, 6, 46, 16, kGoldRing.mid);
    c.Box(32, 6, 38, 6, kGoldRing.light);
    c.Ellipse(32, 9, 42, 13, kWhite);
  }
  c.Outline(kOutline);
}

}  // namespace

void DrawCrusader(Canvas& c, int tier, int pose) {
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
