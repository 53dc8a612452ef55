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
constexpr QRgb kTwinkleEdge = qRgb(120, 200, 255);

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
    // Swung forward over the book, the crook leading; sparks fly from its head.
    c.Line(30, 40, 41, 9, kWood.mid, 2);
    c.Line(30, 40, 41, 9, kWood.light);
    c.Stamp(37, 2, {"..www..", ".w...w.", "w.....w", "w.....w", "w......"}, {{'w', kWood.mid}});
    c.Stamp(38, 2, {"..d..", "d...."}, {{'d', kWood.dark}});
  }
}

// A four-pointed twinkle of magic.
void Twinkle(Canvas& c, int x, int y, QRgb edge, QRgb core) {
  c.Box(x - 3, y, x + 3, y, edge);
  c.Box(x, y - 3, x, y + 3, edge);
  c.Box(x - 1, y, x + 1, y, core);
  c.Box(x, y - 1, x, y + 1, core);
}

// The open book held before the chest, its pages towards the viewer.
void HeldBook(Canvas& c) {
  c.Polygon({{26, 22}, {37, 24}, {38, 32}, {26, 31}}, kBook.dark);
  c.Polygon({{26, 22}, {36, 23}, {37, 30}, {27, 29}}, kBook.mid);
  c.Polygon({{28, 24}, {35, 25}, {35, 28}, {28, 27}}, kPage);
  c.Ellipse(24, 26, 28, 30, kSkin);
}

void Wizard(Canvas& c, int pose) {
  WoodenCrook(c, pose);
  Robe(c, kPurpleRobe);
  // The red hood falls over the shoulders like a short cape.
  c.Polygon({{9, 14}, {31, 14}, {31, 26}, {9, 28}}, kRedHood.mid);
  c.Polygon({{9, 14}, {14, 14}, {12, 28}, {9, 28}}, kRedHood.light);
  c.ShadedEllipse(10, 3, 30, 22, kRedHood);
  c.Polygon({{12, 6}, {3, 13}, {6, 16}, {12, 14}}, kRedHood.dark);
  c.Ellipse(19, 8, 30, 21, kShadow);
  c.Ellipse(21, 9, 30, 20, kSkin);
  c.Box(21, 9, 22, 20, kSkinShade);
  c.Box(25, 15, 27, 15, kShadow);  // eyes lowered to the book
  c.Dot(31, 15, kSkin);
  HeldBook(c);
  if (pose == 1) {
    c.Ellipse(32, 31, 36, 35, kSkin);
    Twinkle(c, 43, 5, kTwinkleEdge, kOffWhite);
    Twinkle(c, 32, 6, kTwinkleEdge, kOffWhite);
    Twinkle(c, 43, 15, kTwinkleEdge, kOffWhite);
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
    c.Line(44, 18, 46, 18, kGreenOrb.light);
    c.Line(42, 25, 45, 28, kGreenOrb.light);
    c.ShadedEllipse(38, 16, 45, 23, kGreenOrb);
  }
  Robe(c, kBlueRobe);
  c.Ellipse(12, 11, 28, 24, kDarkFace);
  c.Stamp(21, 16, {"gg.gg"}, {{'g', kGlow}});
  // Pointed hat with a horn on either side of its brim.
  Horn(c, {{8, 12}, {3, 4}, {2, 9}, {7, 14}});
  Horn(c, {{30, 12}, {36, 4}, {37, 9}, {32, 14}});
  c.Polygon({{11, 10}, {28, 10}, {19, 2}, {16, 3}}, kBrownHat.mid);
  c.Polygon({{11, 10}, {17, 10}, {16, 3}}, kBrownHat.light);
  c.Ellipse(6, 9, 33, 14, kBrownHat.dark);
  c.Box(9, 10, 30, 11, kBrownHat.mid);
  const int hand = pose == 0 ? 36 : 29;
  c.Ellipse(hand - 2, 24, hand + 2, 28, kBlueRobe.light);
  c.Outline(kOutline);
}

// A white flash with long rays, the longest thrown forward.
void StarBurst(Canvas& c, int cx, int cy) {
  c.Polygon({{cx, cy - 10}, {cx + 2, cy - 2}, {cx + 20, cy}, {cx + 2, cy + 2}, {cx, cy + 10}, {cx - 2, cy + 2}, {cx - 9, cy},
             {cx - 2, cy - 2}},
            kStarEdge);
  c.Polygon({{cx, cy - 7}, {cx + 1, cy - 1}, {cx + 17, cy}, {cx + 1, cy + 1}, {cx, cy + 7}, {cx - 1, cy + 1}, {cx - 6, cy},
             {cx - 1, cy - 1}},
            kOffWhite);
  c.Line(cx - 5, cy - 5, cx + 11, cy + 11, kStarEdge, 2);
  c.Line(cx - 5, cy + 5, cx + 9, cy - 9, kStarEdge, 2);
  c.Line(cx - 4, cy - 4, cx + 10, cy + 10, kOffWhite);
  c.Line(cx - 4, cy + 4, cx + 8, cy - 8, kOffWhite);
  c.Ellipse(cx - 3, cy - 3, cx + 3, cy + 3, kOffWhite);
}

// A wide sleeve from the shoulder to a hand at (x, y), with a gold cuff.
void Sleeve(Canvas& c, int x0, int y0, int x, int y, const Ramp& r) {
  c.Line(x0, y0, x - 2, y, r.mid, 5);
  c.Line(x0, y0 - 2, x - 2, y - 2, r.light);
  c.Box(x - 3, y - 2, x - 2, y + 2, kGoldStaff.mid);
  c.Ellipse(x - 1, y - 2, x + 2, y + 1, kSkin);
}

void Archmage(Canvas& c, int pose) {
  const Ramp& h = kOrangeHood;
  // The crimson robe with a gold border down its front.
  c.Polygon({{12, 24}, {29, 24}, {35, 45}, {8, 45}}, kCrimsonRobe.mid);
  c.Polygon({{12, 24}, {16, 24}, {13, 45}, {8, 45}}, kCrimsonRobe.light);
  c.Polygon({{26, 24}, {29, 24}, {35, 45}, {31, 45}}, kCrimsonRobe.dark);
  c.Line(27, 26, 32, 44, kGoldStaff.mid, 2);
  c.Line(8, 44, 35, 44, kGoldStaff.dark);
  // The mantle of the hood, broader than the head, over the shoulders.
  c.Polygon({{10, 18}, {31, 18}, {37, 31}, {32, 29}, {27, 32}, {22, 29}, {17, 32}, {12, 29}, {6, 31}}, h.mid);
  c.Polygon({{10, 18}, {14, 18}, {12, 29}, {6, 31}}, h.light);
  c.Polygon({{29, 18}, {31, 18}, {37, 31}, {32, 29}}, h.dark);
  // The hood rises to a point like a pointed arch; its rim juts forward
  // over a face lost in shadow.
  c.Polygon({{11, 24}, {10, 15}, {12, 9}, {16, 5}, {20, 2}, {24, 5}, {29, 8}, {33, 13}, {34, 18}, {32, 24}}, h.mid);
  c.Polygon({{11, 24}, {10, 15}, {12, 9}, {16, 5}, {20, 2}, {17, 9}, {14, 15}, {14, 24}}, h.light);
  c.Polygon({{21, 10}, {26, 9}, {31, 12}, {33, 17}, {32, 24}, {22, 24}, {20, 16}}, h.dark);
  c.Polygon({{22, 12}, {26, 11}, {30, 14}, {31, 18}, {30, 24}, {23, 24}, {21, 17}}, kHoodShadow);
  c.Stamp(25, 16, {"gg.gg"}, {{'g', kGlow}});
  const int jx = 21, jy = 6;
  if (pose == 0) {
    Sleeve(c, 22, 27, 30, 33, kCrimsonRobe);
    c.ShadedEllipse(jx - 2, jy - 2, jx + 2, jy + 2, kGreenOrb);
  } else {
    // The arm thrown forward as the jewel flashes.
    Sleeve(c, 22, 27, 38, 24, kCrimsonRobe);
    StarBurst(c, jx, jy + 4);
    c.ShadedEllipse(jx - 2, jy + 2, jx + 2, jy + 6, kGreenOrb);
  }
  c.Outline(kOutline);
}

}  // namespace

void DrawWizard(Canvas& c, int tier, int pose) {
  switch (tier) {
    case 0:
      Wizard(c, pose);
      break;
    case 1:
      CurseUser(c, pose);
      break;
    default:
      Archmage(c, pose);
      break;
  }
}

}  // namespace vald::art
