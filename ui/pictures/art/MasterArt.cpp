#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/FighterArt.h"

namespace vald::art {
namespace {

constexpr Ramp kOliveGold{qRgb(228, 214, 110), qRgb(180, 160, 48), qRgb(112, 98, 26)};
constexpr Ramp kPaleYellow{qRgb(255, 252, 214), qRgb(246, 232, 150), qRgb(198, 172, 82)};
constexpr Ramp kRedJewel{qRgb(255, 150, 150), qRgb(220, 24, 40), qRgb(130, 10, 24)};
constexpr Ramp kBlueJewel{qRgb(170, 210, 255), qRgb(40, 90, 230), qRgb(20, 40, 140)};
constexpr Ramp kCloud{qRgb(222, 244, 255), qRgb(156, 212, 248), qRgb(92, 158, 222)};
constexpr Ramp kSpirit{qRgb(214, 242, 255), qRgb(128, 204, 252), qRgb(60, 140, 232)};
constexpr QRgb kInside = qRgb(60, 40, 30);
constexpr QRgb kSound = qRgb(90, 150, 255);
constexpr QRgb kShout = qRgb(230, 40, 40);
constexpr QRgb kPageShade = qRgb(214, 206, 184);
constexpr QRgb kWriting = qRgb(150, 146, 160);
constexpr QRgb kCover = qRgb(130, 40, 40);
constexpr QRgb kEye = qRgb(30, 36, 70);

// An oil lamp with its spout to the right; the lid is left off when open.
void Lamp(Canvas& c, const Ramp& metal, const Ramp& jewel, bool open) {
  c.Ellipse(1, 25, 11, 38, metal.dark);
  c.Ellipse(2, 26, 10, 37, metal.mid);
  c.Ellipse(4, 29, 8, 34, kWhite);
  c.Polygon({{16, 39}, {27, 39}, {30, 45}, {13, 45}}, metal.dark);
  c.Polygon({{17, 39}, {26, 39}, {28, 44}, {15, 44}}, metal.mid);
  c.Polygon({{30, 31}, {38, 31}, {44, 24}, {47, 24}, {42, 31}, {33, 39}}, metal.mid);
  c.Line(31, 31, 38, 31, metal.light);
  c.Line(38, 31, 44, 24, metal.light);
  c.Line(42, 31, 33, 39, metal.dark);
  c.ShadedEllipse(6, 26, 35, 41, metal);
  c.Line(8, 35, 33, 35, metal.dark);
  c.ShadedEllipse(17, 30, 23, 36, jewel);
  c.Box(18, 31, 19, 32, jewel.light);
  c.Box(13, 23, 27, 27, metal.mid);
  c.Box(13, 23, 27, 23, metal.light);
  c.Box(13, 27, 27, 27, metal.dark);
  if (open) {
    c.Ellipse(15, 22, 25, 24, kInside);
    // The lid, thrown back behind the handle.
    c.ShadedEllipse(2, 14, 11, 21, metal);
    c.Ellipse(5, 11, 7, 14, metal.dark);
  } else {
    c.ShadedEllipse(15, 15, 25, 24, metal);
    c.Ellipse(19, 11, 21, 15, metal.dark);
    c.Box(19, 12, 19, 13, metal.light);
  }
}

void Genie(Canvas& c) {
  c.ShadedEllipse(16, 16, 25, 24, kCloud);
  c.ShadedEllipse(20, 9, 31, 19, kCloud);
  c.ShadedEllipse(27, 1, 44, 16, kCloud);
  c.ShadedEllipse(37, 6, 45, 15, kCloud);
  c.Stamp(34, 5, {"aa..aa", "ab..ab", "aa..aa", "......", ".aaaa."}, {{'a', kEye}, {'b', kCloud.light}});
}

// "!HAH!" in 4 x 6 letters, each a pixel higher than the one before. The
// word reads the same when side Two shows it mirrored.
void Shout(Canvas& c) {
  const std::initializer_list<Ink> ink{{'#', kShout}};
  c.Stamp(27, 6, {"#", "#", "#", "#", ".", "#"}, ink);
  c.Stamp(29, 5, {"#..#", "#..#", "####", "#..#", "#..#", "#..#"}, ink);
  c.Stamp(34, 4, {".##.", "#..#", "#..#", "####", "#..#", "#..#"}, ink);
  c.Stamp(39, 3, {"#..#", "#..#", "####", "#..#", "#..#", "#..#"}, ink);
  c.Stamp(44, 2, {"#", "#", "#", "#", ".", "#"}, ink);
}

// A jagged line from (x0, y0) to (x1, y1), bending every few pixels.
void Zigzag(Canvas& c, int x0, int y0, int x1, int y1) {
  constexpr int kBends = 4;
  const Stroke stroke(x0, y0, x1, y1);
  QPoint last(x0, y0);
  for (int i = 1; i <= kBends; ++i) {
    const double across = i == kBends ? 0.0 : (i % 2 == 0 ? 2.5 : -2.5);
    const QPoint bend = stroke.At(stroke.Length() * i / kBends, across);
    c.Line(last, bend, kSound);
    last = bend;
  }
}

void SoundLines(Canvas& c) {
  Zigzag(c, 17, 19, 19, 3);
  Zigzag(c, 23, 19, 32, 12);
  Zigzag(c, 28, 21, 45, 20);
}

void Book(Canvas& c) {
  c.Polygon({{4, 38}, {24, 41}, {44, 38}, {44, 45}, {24, 46}, {4, 45}}, kCover);
  c.Polygon({{5, 36}, {24, 39}, {24, 44}, {5, 42}}, kPage);
  c.Polygon({{24, 39}, {43, 36}, {43, 42}, {24, 44}}, kPageShade);
  for (int row = 0; row < 2; ++row) {
    c.Line(8, 38 + 2 * row, 20, 40 + 2 * row, kWriting);
    c.Line(27, 40 + 2 * row, 39, 38 + 2 * row, kWriting);
  }
}

// The flame spirit at rest: a rounded base narrowing to tongues.
void Spirit(Canvas& c) {
  const Ramp& r = kSpirit;
  c.Polygon({{13, 34}, {14, 22}, {18, 15}, {19, 4}, {23, 13}, {27, 2}, {29, 12}, {33, 8}, {34, 22}, {35, 34}}, r.dark);
  c.ShadedEllipse(12, 22, 35, 40, r);
  c.Polygon({{17, 30}, {19, 20}, {21, 15}, {24, 20}, {28, 10}, {31, 22}, {31, 30}}, r.mid);
  c.Ellipse(18, 26, 30, 38, r.light);
  c.Stamp(24, 25, {"aa..aa", "ab..ab", "aa..aa"}, {{'a', kEye}, {'b', r.light}});
}

// The flame spirit striking: it flares up to twice its height and lunges
// forward, its tongues streaming back, roaring with its mouth wide open.
void LungingSpirit(Canvas& c) {
  const Ramp& r = kSpirit;
  c.Polygon({{12, 34}, {10, 24}, {13, 14}, {12, 4}, {19, 11}, {23, 2}, {27, 9}, {35, 2}, {35, 9}, {45, 6}, {41, 14},
             {46, 19}, {40, 24}, {38, 34}},
            r.dark);
  c.ShadedEllipse(12, 20, 39, 40, r);
  c.Polygon({{16, 30}, {15, 20}, {18, 12}, {22, 17}, {26, 9}, {30, 15}, {38, 9}, {36, 18}, {40, 20}, {35, 30}}, r.mid);
  c.Ellipse(18, 23, 36, 38, r.light);
  c.Stamp(28, 21, {"aa...aa", "aab..ab", ".aa..a."}, {{'a', kEye}, {'b', r.light}});
  c.Ellipse(30, 27, 35, 33, kEye);
  c.Box(31, 28, 33, 28, kShout);
  // Sparks flung ahead of the flame.
  c.Stamp(41, 24, {".a...", "aba..", ".a..a", "...ab", "....a"}, {{'a', r.dark}, {'b', r.light}});
}

}  // namespace

void DrawMaster(Canvas& c, int tier, int pose) {
  if (tier == 2) {
    if (pose == 0) {
      Spirit(c);
    } else {
      LungingSpirit(c);
    }
    Book(c);
  } else if (tier == 0) {
    Lamp(c, kOliveGold, kRedJewel, pose == 1);
    if (pose == 1) Genie(c);
  } else {
    Lamp(c, kPaleYellow, kBlueJewel, pose == 1);
    if (pose == 1) {
      SoundLines(c);
      Shout(c);
    }
  }
  c.Outline(kOutline);
}

}  // namespace vald::art
