#include <cmath>

#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/FighterArt.h"

namespace vald::art {
namespace {

constexpr QRgb kSlit = qRgb(44, 38, 56);
constexpr QRgb kLeather = qRgb(112, 70, 40);
constexpr QRgb kGrip = qRgb(96, 56, 32);
constexpr QRgb kGold = qRgb(236, 188, 52);
constexpr QRgb kJewel = qRgb(210, 30, 60);
constexpr Ramp kPlume{qRgb(255, 150, 170), qRgb(232, 80, 110), qRgb(160, 36, 72)};

// The three knights share one body and differ in armour, weapon and crest.
struct KnightLook {
  Ramp armour;
  Ramp weapon;
  bool lance;
};

constexpr KnightLook kLooks[3] = {
    {{qRgb(214, 216, 226), qRgb(158, 160, 174), qRgb(100, 102, 118)},
     {qRgb(206, 240, 255), qRgb(120, 196, 250), qRgb(56, 128, 204)},
     false},
    {{qRgb(255, 246, 176), qRgb(236, 192, 64), qRgb(170, 118, 24)},
     {qRgb(176, 244, 156), qRgb(64, 190, 70), qRgb(28, 116, 44)},
     false},
    {{qRgb(250, 120, 108), qRgb(206, 38, 48), qRgb(124, 18, 34)},
     {qRgb(255, 178, 96), qRgb(244, 92, 36), qRgb(172, 40, 20)},
     true},
};

void Helmet(Canvas& c, const Ramp& a) {
  c.Ellipse(8, 3, 21, 14, a.mid);
  c.Box(8, 8, 21, 17, a.mid);
  c.Box(9, 6, 10, 16, a.light);
  c.Box(11, 4, 14, 5, a.light);
  c.Box(8, 15, 21, 17, a.dark);
  c.Box(14, 8, 21, 8, a.dark);
  // The barred visor faces the opponent.
  c.Box(15, 9, 21, 13, kSlit);
  for (int x = 16; x <= 20; x += 2) c.Box(x, 9, x, 13, a.light);
}

void Body(Canvas& c, const Ramp& a) {
  // Back arm first, so that the chest overlaps it.
  c.ShadedEllipse(4, 17, 11, 24, a);
  c.Box(5, 24, 9, 31, a.dark);
  c.Box(5, 31, 9, 34, a.mid);
  // Legs and feet.
  c.Box(9, 35, 13, 42, a.dark);
  c.Box(15, 35, 19, 42, a.mid);
  c.Box(15, 35, 15, 42, a.light);
  c.ShadedEllipse(15, 36, 19, 39, a);
  c.Polygon({{8, 42}, {15, 42}, {16, 45}, {8, 45}}, a.dark);
  c.Polygon({{14, 42}, {20, 42}, {25, 44}, {25, 45}, {14, 45}}, a.mid);
  c.Box(14, 42, 20, 42, a.light);
  // Chest, belt and the plates below it.
  c.ShadedEllipse(7, 16, 22, 33, a);
  c.Polygon({{8, 31}, {22, 31}, {23, 35}, {7, 35}}, a.mid);
  c.Line(8, 33, 22, 33, a.dark);
  c.Box(8, 28, 21, 30, kLeather);
  c.Box(17, 28, 19, 30, kGold);
  c.Box(10, 17, 19, 18, a.dark);
  Helmet(c, a);
  c.ShadedEllipse(15, 17, 23, 24, a);
}

void Crest(Canvas& c, int tier) {
  if (tier == 1) {
    c.Stamp(9, 0, {"g.g.g.g", "ggggggg", "grgggrg"}, {{'g', kGold}, {'r', kJewel}});
  } else if (tier == 2) {
    // A plume rising from the crown of the helmet and falling behind it.
    c.Line(13, 4, 9, 1, kPlume.mid, 3);
    c.Line(9, 1, 4, 2, kPlume.mid, 3);
    c.Line(4, 2, 2, 7, kPlume.mid, 3);
    c.Line(2, 7, 2, 12, kPlume.dark, 2);
    c.Line(12, 3, 9, 0, kPlume.light);
    c.Line(8, 0, 4, 1, kPlume.light);
  }
}

// A cone from a round base at (x0, y0) to its point at (x1, y1).
void Cone(Canvas& c, int x0, int y0, int x1, int y1, int halfWidth, const Ramp& r) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::sqrt(dx * dx + dy * dy);
  const int px = static_cast<int>(std::lround(-dy / length * halfWidth));
  const int py = static_cast<int>(std::lround(dx / length * halfWidth));
  c.Polygon({{x0 + px, y0 + py}, {x0 - px, y0 - py}, {x1, y1}}, r.mid);
  c.Line(x0 - px / 2, y0 - py / 2, x1, y1, r.light);
  c.Line(x0 + px, y0 + py, x1, y1, r.dark);
}

void StandingArm(Canvas& c, const KnightLook& look) {
  const Ramp& a = look.armour;
  c.Line(20, 23, 22, 28, a.mid, 3);
  c.Line(22, 28, 26, 26, a.mid, 3);
  if (look.lance) {
    // Held upright, leaning forward, its grip running down past the hand.
    c.Line(24, 40, 28, 26, kGrip, 2);
    Cone(c, 30, 20, 37, 0, 3, look.weapon);
    c.Ellipse(26, 19, 32, 23, look.weapon.dark);
    c.Box(27, 20, 30, 20, look.weapon.mid);
  } else {
    // The sword is held raised at 45 degrees.
    c.Line(25, 29, 28, 26, kGrip, 2);
    c.Line(28, 22, 33, 27, kGold, 2);
    c.Line(31, 23, 44, 10, look.weapon.mid, 2);
    c.Line(30, 23, 43, 10, look.weapon.light);
    c.Line(32, 24, 45, 11, look.weapon.dark);
  }
  c.ShadedEllipse(25, 24, 29, 28, a);
}

void ThrustingArm(Canvas& c, const KnightLook& look) {
  const Ramp& a = look.armour;
  c.Box(20, 19, 27, 23, a.mid);
  c.Box(20, 19, 27, 19, a.light);
  c.Box(20, 23, 27, 23, a.dark);
  if (look.lance) {
    c.Box(22, 20, 30, 22, kGrip);
    Cone(c, 31, 21, 46, 21, 4, look.weapon);
    c.Ellipse(29, 16, 32, 26, look.weapon.dark);
    c.Box(30, 18, 30, 24, look.weapon.mid);
  } else {
    c.Box(31, 15, 32, 27, kGold);
    c.Box(33, 20, 45, 20, look.weapon.light);
    c.Box(33, 21, 45, 21, look.weapon.mid);
    c.Box(33, 22, 45, 22, look.weapon.dark);
    c.Dot(46, 21, look.weapon.mid);
  }
  c.ShadedEllipse(26, 18, 30, 24, a);
}

}  // namespace

void DrawKnight(Canvas& c, int tier, int pose) {
  const KnightLook& look = kLooks[tier];
  Crest(c, tier);
  Body(c, look.armour);
  if (pose == 0) {
    StandingArm(c, look);
  } else {
    ThrustingArm(c, look);
  }
  c.Outline(kOutline);
}

}  // namespace vald::art
