#include <cmath>

#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/EffectArt.h"

namespace vald::art {
namespace {

// Effects are ANDed onto a fighter: white leaves it alone, so only the marks
// themselves are drawn, and the bottom-left pixel stays pure white except on
// the Max Hit mark, whose red background becomes the new see-through colour.
constexpr QRgb kPastels[5] = {qRgb(255, 196, 228), qRgb(188, 222, 255), qRgb(196, 248, 196), qRgb(255, 240, 168),
                              qRgb(222, 202, 255)};
constexpr Ramp kFire{qRgb(255, 232, 80), qRgb(255, 140, 20), qRgb(226, 36, 20)};
constexpr Ramp kBlaster{qRgb(255, 120, 60), qRgb(232, 30, 30), qRgb(150, 10, 20)};
constexpr Ramp kDragon{qRgb(140, 230, 110), qRgb(50, 170, 60), qRgb(20, 96, 40)};
constexpr QRgb kDragonEye = qRgb(255, 230, 40);
constexpr QRgb kFang = qRgb(246, 246, 236);
constexpr Ramp kStraw{qRgb(252, 232, 140), qRgb(230, 190, 70), qRgb(170, 124, 30)};
constexpr QRgb kTie = qRgb(170, 50, 40);
constexpr Ramp kNail{qRgb(220, 224, 232), qRgb(150, 154, 166), qRgb(84, 88, 100)};
constexpr Ramp kSmoke{qRgb(200, 200, 204), qRgb(156, 156, 162), qRgb(112, 112, 120)};
constexpr QRgb kBlastRed = qRgb(230, 30, 30);
constexpr QRgb kBlastOrange = qRgb(255, 150, 30);
constexpr QRgb kBlastYellow = qRgb(255, 236, 90);
constexpr QRgb kMaxRed = qRgb(255, 0, 0);
constexpr QRgb kMaxYellow = qRgb(255, 238, 0);
constexpr QRgb kMaxEdge = qRgb(255, 160, 0);
constexpr QRgb kMaxLetter = qRgb(140, 0, 0);
constexpr QRgb kHitYellow = qRgb(255, 232, 40);
constexpr QRgb kHitRed = qRgb(220, 20, 20);
constexpr Ramp kStone{qRgb(196, 198, 206), qRgb(150, 152, 162), qRgb(100, 102, 114)};
constexpr QRgb kCarving = qRgb(64, 64, 76);
constexpr Ramp kTurf{qRgb(130, 200, 90), qRgb(80, 150, 60), qRgb(110, 80, 50)};

void Aura(Canvas& c) {
  for (int y = 1; y < 47; ++y) {
    for (int x = 1; x < 47; ++x) {
      const int roll = Noise(x, y, 7);
      if (roll < 12) c.Dot(x, y, kPastels[Noise(x, y, 8) % 5]);
      if (roll >= 253) {
        const QRgb colour = kPastels[Noise(x, y, 9) % 5];
        c.Box(x - 1, y, x + 1, y, colour);
        c.Box(x, y - 1, x, y + 1, colour);
      }
    }
  }
}

// A flame tongue standing on the bottom edge at x, height tall, its tip moved by lean.
void Tongue(Canvas& c, int x, int width, int height, int lean, QRgb colour) {
  c.Polygon({{x - width, 48}, {x - width, 48 - height / 3}, {x - width / 2 + lean / 2, 48 - 2 * height / 3},
             {x + lean, 48 - height}, {x + width / 2 + lean / 2, 48 - height / 2}, {x + width, 48 - height / 4},
             {x + width, 48}},
            colour);
}

void FireBolt(Canvas& c) {
  constexpr struct {
    int x, width, height, lean;
  } kTongues[] = {{8, 6, 24, -2}, {17, 7, 34, 2}, {26, 7, 40, -3}, {35, 7, 30, 3}, {42, 5, 20, 2}};
  for (const auto& t : kTongues) Tongue(c, t.x, t.width, t.height, t.lean, kFire.dark);
  for (const auto& t : kTongues) Tongue(c, t.x, t.width - 2, t.height * 3 / 4, t.lean, kFire.mid);
  for (const auto& t : kTongues) Tongue(c, t.x, t.width - 4, t.height / 2, t.lean / 2, kFire.light);
  // Keep the bottom-left corner clear: it decides the see-through colour.
  c.Box(0, 40, 1, 47, kWhite);
}

void FireBlaster(Canvas& c) {
  c.Polygon({{47, 0}, {36, 2}, {40, 6}, {28, 8}, {33, 12}, {18, 18}, {12, 28}, {14, 38}, {22, 43}, {32, 40}, {38, 32},
             {36, 26}, {44, 20}, {40, 17}, {47, 10}},
            kBlaster.dark);
  c.Polygon({{44, 3}, {34, 7}, {38, 10}, {24, 16}, {16, 26}, {18, 36}, {24, 39}, {31, 36}, {34, 28}, {31, 24}, {40, 17},
             {37, 15}, {45, 8}},
            kBlaster.mid);
  c.Polygon({{38, 8}, {28, 14}, {21, 22}, {20, 31}, {25, 35}, {29, 31}, {28, 24}, {34, 16}},
            kBlaster.light);
  c.Polygon({{26, 22}, {23, 27}, {24, 31}, {26, 30}}, kFire.light);
}

void Inferno(Canvas& c) {
  // Fire widening to the left from the dragon's open jaws.
  c.Polygon({{30, 18}, {20, 11}, {12, 7}, {3, 5}, {8, 11}, {1, 15}, {6, 20}, {1, 26}, {8, 29}, {4, 35}, {14, 32},
             {22, 27}, {30, 22}},
            kFire.dark);
  c.Polygon({{30, 19}, {18, 13}, {8, 11}, {12, 16}, {5, 20}, {11, 24}, {7, 29}, {18, 27}, {30, 21}}, kFire.mid);
  c.Polygon({{30, 19}, {18, 17}, {11, 19}, {16, 22}, {12, 25}, {20, 24}, {30, 21}}, kFire.light);
  // The head faces left; its neck leaves through the bottom-right corner.
  c.Polygon({{38, 18}, {47, 14}, {47, 45}, {36, 45}, {41, 30}}, kDragon.mid);
  c.Polygon({{47, 20}, {47, 45}, {43, 45}, {45, 30}}, kDragon.dark);
  for (int y = 26; y <= 42; y += 4) c.Line(38 + (y - 26) / 6, y, 42, y - 1, kDragon.light);
  c.Polygon({{36, 6}, {39, 0}, {40, 6}}, kDragon.dark);
  c.Polygon({{41, 5}, {47, 0}, {45, 8}}, kDragon.dark);
  c.Polygon({{26, 12}, {30, 9}, {36, 5}, {43, 4}, {47, 8}, {47, 16}, {43, 19}, {34, 18}, {26, 18}}, kDragon.mid);
  c.Polygon({{26, 12}, {30, 9}, {36, 5}, {43, 4}, {45, 6}, {36, 8}, {29, 12}}, kDragon.light);
  c.Polygon({{28, 22}, {36, 20}, {43, 19}, {44, 23}, {36, 25}, {29, 25}}, kDragon.mid);
  c.Line(29, 25, 36, 25, kDragon.dark);
  c.Dot(29, 18, kFang);
  c.Dot(32, 18, kFang);
  c.Dot(31, 21, kFang);
  c.Dot(28, 13, kDragon.dark);
  c.Line(35, 8, 39, 8, kDragon.dark);
  c.Box(36, 9, 38, 10, kDragonEye);
  c.Dot(37, 10, kOutline);
  c.Outline(kOutline);
}

// A bundle of straw from (x0, y0) to (x1, y1), its stalks drawn along it.
void Bundle(Canvas& c, int x0, int y0, int x1, int y1, int pen) {
  c.Line(x0, y0, x1, y1, kStraw.mid, pen);
  c.Line(x0, y0 - pen / 3, x1, y1 - pen / 3, kStraw.light);
  c.Line(x0 + pen / 3, y0 + pen / 3, x1 + pen / 3, y1 + pen / 3, kStraw.dark);
}

void StrawDoll(Canvas& c) {
  const Ramp& s = kStraw;
  // Legs, arms and body, each a tied bundle; the head a round knot with a tuft.
  Bundle(c, 21, 33, 15, 44, 5);
  Bundle(c, 27, 33, 33, 44, 5);
  Bundle(c, 6, 23, 42, 23, 5);
  c.Polygon({{18, 19}, {30, 19}, {31, 36}, {17, 36}}, s.mid);
  for (int x = 19; x <= 29; x += 3) c.Line(x, 20, x, 35, s.dark);
  c.Line(20, 20, 20, 35, s.light);
  c.Polygon({{22, 2}, {24, 0}, {26, 2}, {28, 0}, {27, 4}, {21, 4}, {20, 0}}, s.dark);
  c.Ellipse(15, 3, 33, 20, s.mid);
  for (int x = 18; x <= 30; x += 3) c.Line(24, 4, x, 19, s.dark);
  c.Box(18, 5, 20, 7, s.light);
  c.Box(19, 19, 29, 20, kTie);
  c.Box(18, 30, 30, 31, kTie);
  c.Box(9, 21, 10, 25, kTie);
  c.Box(38, 21, 39, 25, kTie);
  c.Box(16, 41, 19, 42, kTie);
  c.Box(29, 41, 32, 42, kTie);
  c.Outline(kOutline);
  // The nail goes in from the left and out through the right of the head.
  c.Box(3, 11, 42, 12, kNail.mid);
  c.Box(3, 10, 40, 10, kNail.light);
  c.Box(3, 13, 42, 13, kNail.dark);
  c.Polygon({{43, 10}, {47, 12}, {43, 14}}, kNail.mid);
  c.Box(1, 5, 3, 18, kNail.dark);
  c.Box(1, 5, 2, 17, kNail.light);
}

void FlameArrow(Canvas& c) {
  constexpr struct {
    int left, top, right, bottom;
  } kPuffs[] = {{4, 14, 20, 28}, {10, 4, 26, 18}, {24, 3, 40, 17}, {30, 14, 45, 30},
                {22, 26, 40, 42}, {6, 26, 24, 42}, {15, 12, 35, 34}};
  for (const auto& p : kPuffs) c.ShadedEllipse(p.left, p.top, p.right, p.bottom, kSmoke);
  c.Star(24, 23, 17, 8, 9, 10, kBlastRed);
  c.Star(24, 23, 11, 6, 9, 30, kBlastOrange);
  c.Star(24, 23, 6, 3, 7, 0, kBlastYellow);
}

// The word MAX in 9 x 10 letters with 2-pixel strokes.
void MaxWord(Canvas& c, int left, int top) {
  const std::initializer_list<Ink> ink{{'#', kMaxLetter}};
  c.Stamp(left, top,
          {"##.....##", "###...###", "####.####", "##.###.##", "##..#..##", "##.....##", "##.....##", "##.....##",
           "##.....##", "##.....##"},
          ink);
  c.Stamp(left + 11, top,
          {"...###...", "..##.##..", ".##...##.", "##.....##", "##.....##", "#########", "#########", "##.....##",
           "##.....##", "##.....##"},
          ink);
  c.Stamp(left + 22, top,
          {"##.....##", "##.....##", ".##...##.", "..##.##..", "...###...", "...###...", "..##.##..", ".##...##.",
           "##.....##", "##.....##"},
          ink);
}

void MaxHit(Canvas& c) {
  c.Fill(kMaxRed);
  c.Star(24, 24, 24, 13, 12, 0, kMaxEdge);
  c.Star(24, 24, 21, 12, 12, 0, kMaxYellow);
  MaxWord(c, 8, 19);
}

void Hit(Canvas& c) {
  c.Star(24, 22, 11, 5, 8, 20, kHitYellow);
  c.Outline(kHitRed);
}

void Grave(Canvas& c) {
  const Ramp& s = kStone;
  c.Ellipse(6, 39, 41, 47, kTurf.dark);
  c.Ellipse(7, 39, 40, 45, kTurf.mid);
  c.Box(8, 39, 20, 39, kTurf.light);
  c.Polygon({{12, 20}, {36, 20}, {36, 43}, {12, 43}}, s.mid);
  c.Ellipse(12, 13, 35, 28, s.mid);
  c.Box(12, 20, 13, 43, s.light);
  c.Box(34, 20, 35, 43, s.dark);
  c.Box(12, 42, 35, 43, s.dark);
  c.Box(21, 1, 26, 15, s.mid);
  c.Box(15, 5, 32, 9, s.mid);
  c.Box(21, 1, 22, 15, s.light);
  c.Box(15, 5, 32, 5, s.light);
  c.Stamp(14, 25, {"###..####..##..###.", "#..#.#....#..#.#..#", "#..#.###..#..#.#..#", "#..#.#....####.#..#",
                   "#..#.#....#..#.#..#", "###..####.#..#.###."},
          {{'#', kCarving}});
  c.Outline(kOutline);
}

}  // namespace

void DrawEffect(Canvas& c, int index) {
  using Artist = void (*)(Canvas&);
  static constexpr Artist kCells[9] = {Aura, FireBolt, FireBlaster, Inferno, StrawDoll, FlameArrow, MaxHit, Hit, Grave};
  kCells[index](c);
}

}  // namespace vald::art
