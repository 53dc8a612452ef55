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
constexpr Ramp kLanceSteel{qRgb(240, 244, 250), qRgb(180, 186, 200), qRgb(112, 118, 136)};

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
    c.Stamp(9, 1, {"g..g..g", "gg.g.gg", "ggggggg", "grgggrg"}, {{'g', kGold}, {'r', kJewel}});
  } else if (tier == 2) {
    // A plume rising from the crown of the helmet and falling behind it.
    c.Polygon({{14, 5}, {12, 2}, {8, 2}, {5, 4}, {4, 8}, {4, 13}, {6, 12}, {7, 8}, {9, 6}, {12, 6}}, kPlume.mid);
    c.Line(12, 3, 8, 3, kPlume.light);
    c.Line(7, 4, 5, 6, kPlume.light);
    c.Line(5, 9, 5, 12, kPlume.dark);
  }
}

// A jousting lance from the hand guard at (x0, y0) to its point at (x1, y1):
// a long, slim shaft tapering to a steel tip, a pennant tied below the tip.
void Lance(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& wood) {
  const Stroke stroke(x0, y0, x1, y1);
  const double length = stroke.Length();
  const auto at = [&](double along, double across) { return stroke.At(along, across); };
  // Pennant first, so that the shaft runs over its tied end; it flies back
  // from below the tip, smaller on a short lance.
  const double tie = length - 8, size = length > 20 ? 1.0 : 0.7;
  c.Polygon({at(tie, 0), at(tie - 4 * size, -9 * size), at(tie - 5 * size, -5 * size), at(tie - 8 * size, -8 * size),
             at(tie - 6 * size, 0)},
            kPlume.light);
  c.Line(at(tie, -1), at(tie - 4 * size, -8 * size), kPlume.mid);
  c.Polygon({at(0, -2.5), at(length - 6, -1), at(length - 6, 1), at(0, 2.5)}, wood.mid);
  c.Line(at(1, -1), at(length - 7, 0), wood.light);
  c.Polygon({at(length - 7, -1.5), at(length, 0), at(length - 7, 1.5)}, kLanceSteel.mid);
  c.Line(at(length - 6, 0), QPoint(x1, y1), kLanceSteel.light);
  // The round hand guard.
  c.Polygon({at(-1, -4), at(3, -1.5), at(3, 1.5), at(-1, 4)}, kLanceSteel.mid);
  c.Line(at(-1, -4), at(-1, 4), kLanceSteel.dark);
}

void StandingArm(Canvas& c, const KnightLook& look) {
  const Ramp& a = look.armour;
  c.Line(20, 23, 22, 28, a.mid, 3);
  c.Line(22, 28, 26, 26, a.mid, 3);
  if (look.lance) {
    // Held upright, leaning forward, its grip running down past the hand.
    c.Line(24, 40, 28, 26, kGrip, 2);
    Lance(c, 29, 22, 38, 2, look.weapon);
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
    Lance(c, 30, 21, 46, 21, look.weapon);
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
