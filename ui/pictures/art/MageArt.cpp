/*
 * Draws the three spell casters, each in a standing and a striking pose, with DrawMage choosing by
 * tier. The figures are built from back to front on the shared Robe: a staff painted before the
 * robe passes behind it, and the hood or hat, face and hands follow. Each ramp holds a light, mid
 * and dark shade, with the light side mostly on the left. The outline closes the figure, except
 * that the Archmage's burst of light is added after it.
 */
#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/FighterArt.h"

namespace vald::art {
namespace {

constexpr Ramp kRedHood{qRgb(244, 96, 84), qRgb(200, 32, 40), qRgb(122, 14, 30)};
constexpr Ramp kPurpleRobe{qRgb(140, 110, 170), qRgb(96, 70, 128), qRgb(58, 40, 84)};
constexpr Ramp kBlueRobe{qRgb(120, 164, 240), qRgb(54, 96, 204), qRgb(28, 50, 132)};
constexpr Ramp kCrimsonRobe{qRgb(236, 80, 80), qRgb(188, 24, 36), qRgb(110, 10, 26)};
constexpr Ramp kBrownHat{qRgb(176, 124, 76), qRgb(128, 84, 46), qRgb(82, 52, 28)};
constexpr Ramp kOrangeHood{qRgb(236, 164, 86), qRgb(204, 118, 44), qRgb(138, 72, 24)};
constexpr Ramp kBook{qRgb(120, 170, 255), qRgb(40, 80, 210), qRgb(20, 36, 120)};
constexpr Ramp kWood{qRgb(196, 140, 80), qRgb(150, 96, 48), qRgb(96, 58, 28)};
constexpr Ramp kGoldStaff{qRgb(255, 236, 140), qRgb(230, 180, 40), qRgb(160, 110, 20)};
constexpr Ramp kGreenOrb{qRgb(190, 255, 170), qRgb(60, 200, 70), qRgb(20, 110, 40)};
constexpr Ramp kHorn{qRgb(252, 244, 220), qRgb(226, 212, 176), qRgb(170, 150, 116)};
constexpr QRgb kSkin = qRgb(248, 204, 164);
constexpr QRgb kSkinShade = qRgb(204, 150, 112);
constexpr QRgb kShadow = qRgb(52, 36, 56);
constexpr QRgb kHoodShadow = qRgb(72, 38, 30);
constexpr QRgb kDarkFace = qRgb(48, 40, 62);
constexpr QRgb kGlow = qRgb(255, 236, 60);
constexpr QRgb kStarEdge = qRgb(255, 244, 150);
constexpr QRgb kSwing = qRgb(200, 170, 130);

// A long robe widening to the floor.
void Robe(Canvas& c, const Ramp& r) {
  c.Polygon({{12, 20}, {28, 20}, {33, 45}, {7, 45}}, r.mid);
  c.Polygon({{12, 20}, {16, 20}, {13, 45}, {7, 45}}, r.light);
  c.Polygon({{25, 20}, {28, 20}, {33, 45}, {27, 45}}, r.dark);
  c.Line(7, 44, 33, 44, r.dark);
}

void WoodenCrook(Canvas& c, int pose) {
  if (pose == 0) {
    c.Line(6, 10, 6, 44, kWood.mid, 2);
    c.Line(6, 10, 6, 44, kWood.light);
    c.Stamp(3, 2, {"..www..", ".w...w.", "w.....w", "w.....w", "......w"}, {{'w', kWood.mid}});
    c.Stamp(4, 2, {"..d..", "....d"}, {{'d', kWood.dark}});
    c.Line(9, 6, 6, 9, kWood.mid, 2);
  } else {
    // Swung forward: the crook leads and pale arcs trace its path.
    c.Arc(28, 33, 31, -122, -70, kSwing);
    // Both arcs turn about (28, 33), where the staff's line begins. The staff's top at (42, 8)
    // lies at about -61 degrees from there, so arcs ending at -70 and -72 stay just behind it.
    c.Arc(28, 33, 28, -118, -72, kSwing);
    c.Line(28, 33, 42, 8, kWood.mid, 2);
    c.Line(28, 33, 42, 8, kWood.light);
    c.Stamp(40, 2, {"..www", ".w..w", "w...w", "w....", "....."}, {{'w', kWood.mid}});
    c.Line(41, 5, 41, 8, kWood.mid, 2);
  }
}

void Wizard(Canvas& c, int pose) {
  // Before the robe, which hides the lower end of the swung staff; the striking hand is later
  // painted over the same spot.
  WoodenCrook(c, pose);
  Robe(c, kPurpleRobe);
  // The red hood falls over the shoulders like a short cape.
  c.Polygon({{9, 14}, {31, 14}, {31, 26}, {9, 28}}, kRedHood.mid);
  c.Polygon({{9, 14}, {14, 14}, {12, 28}, {9, 28}}, kRedHood.light);
  c.ShadedEllipse(10, 3, 30, 22, kRedHood);
  c.Polygon({{12, 6}, {3, 13}, {6, 16}, {12, 14}}, kRedHood.dark);
  c.Ellipse(19, 8, 30, 21, kShadow);
  // Starts two pixels further right than the shadow below it, leaving a dark rim along the back of
  // the hood's opening.
  c.Ellipse(21, 9, 30, 20, kSkin);
  c.Box(21, 9, 22, 20, kSkinShade);
  c.Box(25, 15, 27, 15, kShadow);  // eyes lowered to the book
  c.Dot(31, 15, kSkin);
  if (pose == 0) {
    c.Polygon({{26, 22}, {37, 24}, {38, 32}, {26, 31}}, kBook.dark);
    // Smaller than the dark shape beneath, whose uncovered right and lower edges give the book its
    // thickness.
    c.Polygon({{26, 22}, {36, 23}, {37, 30}, {27, 29}}, kBook.mid);
    c.Polygon({{28, 24}, {35, 25}, {35, 28}, {28, 27}}, kPage);
    c.Ellipse(24, 26, 28, 30, kSkin);
  } else {
    c.Polygon({{16, 28}, {24, 28}, {24, 36}, {16, 36}}, kBook.mid);
    c.Box(16, 28, 16, 36, kBook.light);
    c.Box(24, 28, 24, 36, kBook.dark);
    c.Ellipse(26, 30, 30, 34, kSkin);
  }
  c.Outline(kOutline);
}

void Horn(Canvas& c, std::initializer_list<QPoint> corners) { c.Polygon(corners, kHorn.mid); }

void CurseUser(Canvas& c, int pose) {
  if (pose == 0) {
    c.Line(36, 10, 36, 45, kGoldStaff.mid, 2);
    c.Line(36, 10, 36, 45, kGoldStaff.light);
    c.ShadedEllipse(32, 2, 40, 10, kGreenOrb);
  } else {
    c.Line(20, 28, 39, 21, kGoldStaff.mid, 2);
    c.Line(20, 27, 39, 20, kGoldStaff.light);
    c.Line(42, 13, 46, 9, kGreenOrb.light);
    c.Line(44, 18, 47, 18, kGreenOrb.light);
    c.Line(42, 25, 45, 28, kGreenOrb.light);
    // Painted after the sparks, so it covers the inner end of the middle one, which starts inside
    // the orb.
    c.ShadedEllipse(38, 16, 45, 23, kGreenOrb);
  }
  Robe(c, kBlueRobe);
  c.Ellipse(12, 11, 28, 24, kDarkFace);
  c.Stamp(21, 16, {"gg.gg"}, {{'g', kGlow}});
  // Pointed hat with a horn on either side of its brim.
  Horn(c, {{8, 12}, {3, 4}, {2, 9}, {7, 14}});
  Horn(c, {{30, 12}, {36, 4}, {37, 9}, {32, 14}});
  c.Polygon({{11, 10}, {28, 10}, {19, 0}, {16, 1}}, kBrownHat.mid);
  c.Polygon({{11, 10}, {17, 10}, {16, 1}}, kBrownHat.light);
  // The brim comes after the horns and the crown so that it covers where they join; the strip
  // below then lightens its upper part.
  c.Ellipse(6, 9, 33, 14, kBrownHat.dark);
  c.Box(9, 10, 30, 11, kBrownHat.mid);
  // Follows the staff: upright it stands at column 36, while the levelled one comes out from
  // behind the robe near column 29. Painted last, the hand closes over it in both poses.
  const int hand = pose == 0 ? 36 : 29;
  c.Ellipse(hand - 2, 24, hand + 2, 28, kBlueRobe.light);
  c.Outline(kOutline);
}

void StarBurst(Canvas& c, int cx, int cy) {
  // Two four-pointed stars, the pale one inside the yellow one so that a yellow edge remains. The
  // ray to the right is longer, 16 pixels against 12 for the others, which throws the burst
  // towards the opponent.
  c.Polygon({{cx, cy - 12}, {cx + 2, cy - 2}, {cx + 16, cy}, {cx + 2, cy + 2}, {cx, cy + 12}, {cx - 2, cy + 2}, {cx - 12, cy},
             {cx - 2, cy - 2}},
            kStarEdge);
  c.Polygon({{cx, cy - 9}, {cx + 1, cy - 1}, {cx + 12, cy}, {cx + 1, cy + 1}, {cx, cy + 9}, {cx - 1, cy + 1}, {cx - 9, cy},
             {cx - 1, cy - 1}},
            kOffWhite);
  // The short diagonal rays get the same edge by length alone: each yellow line runs two pixels
  // beyond the pale one at both ends.
  c.Line(cx - 6, cy - 6, cx + 7, cy + 7, kStarEdge);
  c.Line(cx - 6, cy + 6, cx + 7, cy - 7, kStarEdge);
  c.Line(cx - 4, cy - 4, cx + 5, cy + 5, kOffWhite);
  c.Line(cx - 4, cy + 4, cx + 5, cy - 5, kOffWhite);
}

void Archmage(Canvas& c, int pose) {
  Robe(c, kCrimsonRobe);
  // The great hood reaches down to the waist; its tip hangs back and the
  // face inside it is lost in shadow.
  c.Polygon({{6, 16}, {34, 16}, {36, 30}, {4, 30}}, kOrangeHood.mid);
  c.Polygon({{6, 16}, {12, 16}, {9, 30}, {4, 30}}, kOrangeHood.light);
  c.Polygon({{30, 16}, {34, 16}, {36, 30}, {32, 30}}, kOrangeHood.dark);
  c.Polygon({{12, 8}, {2, 14}, {1, 20}, {8, 16}}, kOrangeHood.dark);
  c.ShadedEllipse(6, 1, 36, 26, kOrangeHood);
  c.Ellipse(19, 9, 36, 25, kOrangeHood.dark);
  c.Ellipse(21, 10, 36, 24, kHoodShadow);
  c.Stamp(28, 16, {"gg.gg"}, {{'g', kGlow}});
  c.Line(9, 27, 33, 27, kOrangeHood.dark);
  // Centre of the jewel on the hood's brow, shared with the burst below so that the light keeps
  // coming from the jewel.
  const int jx = 25, jy = 5;
  c.ShadedEllipse(jx - 2, jy - 2, jx + 2, jy + 2, kGreenOrb);
  c.Outline(kOutline);
  // After the outline, so that the light gets no dark edge. The burst covers the jewel, which is
  // therefore painted a second time on top.
  if (pose == 1) {
    StarBurst(c, jx, jy + 1);
    c.ShadedEllipse(jx - 2, jy - 2, jx + 2, jy + 2, kGreenOrb);
  }
}

}  // namespace

void DrawMage(Canvas& c, int tier, int pose) {
  switch (tier) {
    case 0:
      Wizard(c, pose);
      break;
    case 1:
      CurseUser(c, pose);
      break;
    // Any tier other than 0 or 1 lands here, not just 2.
    default:
      Archmage(c, pose);
      break;
  }
}

}  // namespace vald::art
