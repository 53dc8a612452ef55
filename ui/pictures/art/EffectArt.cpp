#include <cmath>
#include <numbers>

#include "ui/pictures/art/Colours.h"
#include "ui/pictures/art/EffectArt.h"

namespace vald::art {
namespace {

// Effects are ANDed onto a fighter: white leaves it alone, so only the marks
// themselves are drawn, and the bottom-left pixel stays pure white except on
// the Max Hit mark, whose red background becomes the new see-through colour.
constexpr QRgb kAuraColours[4] = {qRgb(0, 176, 255), qRgb(236, 40, 200), qRgb(0, 200, 110), qRgb(130, 70, 255)};
constexpr Ramp kFire{qRgb(255, 232, 80), qRgb(255, 140, 20), qRgb(226, 36, 20)};
constexpr Ramp kBlaster{qRgb(255, 120, 60), qRgb(232, 30, 30), qRgb(150, 10, 20)};
constexpr Ramp kDragon{qRgb(140, 230, 110), qRgb(50, 170, 60), qRgb(20, 96, 40)};
// Fire that reads over any figure: after an AND its reds stay red.
constexpr Ramp kBlaze{qRgb(255, 224, 64), qRgb(255, 96, 32), qRgb(230, 30, 20)};
constexpr QRgb kDragonEye = qRgb(255, 230, 40);
constexpr QRgb kFang = qRgb(246, 246, 236);
constexpr Ramp kStraw{qRgb(252, 236, 176), qRgb(240, 210, 136), qRgb(184, 148, 88)};
constexpr QRgb kTie = qRgb(170, 50, 40);
constexpr Ramp kNail{qRgb(220, 224, 232), qRgb(150, 154, 166), qRgb(84, 88, 100)};
constexpr Ramp kSmoke{qRgb(200, 200, 204), qRgb(156, 156, 162), qRgb(112, 112, 120)};
constexpr QRgb kBlastRed = qRgb(230, 30, 30);
constexpr QRgb kBlastOrange = qRgb(255, 150, 30);
constexpr QRgb kBlastYellow = qRgb(255, 236, 90);
constexpr QRgb kMaxRed = qRgb(255, 0, 0);
constexpr QRgb kMaxYellow = qRgb(255, 238, 0);
constexpr QRgb kMaxEdge = qRgb(255, 160, 0);
constexpr QRgb kMaxLetter = qRgb(72, 0, 0);
constexpr QRgb kHitYellow = qRgb(255, 232, 40);
constexpr QRgb kHitRed = qRgb(220, 0, 0);
constexpr QRgb kHitOrange = qRgb(255, 80, 32);
constexpr Ramp kStone{qRgb(196, 198, 206), qRgb(150, 152, 162), qRgb(100, 102, 114)};
constexpr QRgb kCarving = qRgb(64, 64, 76);
constexpr Ramp kTurf{qRgb(130, 200, 90), qRgb(80, 150, 60), qRgb(110, 80, 50)};

// Sparkles in strong colours on a ring around the caster, with specks
// between: an AND can only darken, so the aura is drawn in colours dark and
// saturated enough to show over the window and to tint a figure.
void Aura(Canvas& c) {
  constexpr int kSparkles = 14;
  for (int i = 0; i < kSparkles; ++i) {
    const double turn = 2.0 * std::numbers::pi * (i + 0.5) / kSparkles;
    const int x = static_cast<int>(std::lround(24.0 + 20.5 * std::cos(turn)));
    const int y = static_cast<int>(std::lround(24.0 + 20.5 * std::sin(turn)));
    const QRgb colour = kAuraColours[i % 4];
    const int arm = i % 2 == 0 ? 3 : 2;
    c.Box(x - arm, y, x + arm, y, colour);
    c.Box(x, y - arm, x, y + arm, colour);
    c.Box(x - 1, y - 1, x + 1, y + 1, colour);
  }
  for (int y = 2; y < 46; ++y) {
    for (int x = 2; x < 46; ++x) {
      if (Noise(x, y, 7) < 5) c.Dot(x, y, kAuraColours[Noise(x, y, 8) % 4]);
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
  // The dragon's head looks in from the top-right corner, its neck leaving
  // through the right edge, so that the fire, not the dragon, covers the target.
  c.Polygon({{47, 5}, {41, 3}, {38, 1}, {37, 4}, {33, 5}, {28, 9}, {29, 13}, {34, 14}, {38, 13}, {42, 17}, {47, 18}},
            kDragon.mid);
  c.Polygon({{47, 5}, {41, 3}, {38, 1}, {37, 4}, {33, 5}, {30, 8}, {40, 6}, {47, 8}}, kDragon.light);
  c.Polygon({{38, 13}, {42, 17}, {47, 18}, {47, 13}, {41, 11}}, kDragon.dark);
  c.Polygon({{29, 11}, {34, 12}, {37, 15}, {31, 16}, {28, 14}}, kDragon.dark);
  c.Box(37, 6, 39, 7, kDragonEye);
  c.Dot(38, 7, kOutline);
  c.Dot(31, 10, kFang);
  c.Dot(33, 14, kFang);
  c.Outline(kOutline);
  // The fire pours from the jaws down over the target, widening as it goes.
  c.Polygon({{30, 11}, {24, 12}, {14, 18}, {4, 22}, {8, 27}, {2, 33}, {8, 37}, {5, 44}, {14, 41}, {20, 44}, {24, 36},
             {30, 34}, {27, 27}, {33, 20}, {30, 16}},
            kBlaze.dark);
  c.Polygon({{30, 12}, {22, 15}, {14, 21}, {10, 25}, {13, 28}, {8, 34}, {14, 35}, {13, 40}, {20, 36}, {26, 31}, {24, 26},
             {30, 19}},
            kBlaze.mid);
  c.Polygon({{29, 13}, {22, 17}, {17, 23}, {16, 28}, {20, 30}, {23, 25}, {27, 19}}, kBlaze.light);
}

void StrawDoll(Canvas& c) {
  const Ramp& s = kStraw;
  // A plain, boldly outlined doll: legs, arms, body and round head, a few
  // stalks and red ties; its outline is what stays clear over a figure.
  c.Polygon({{19, 34}, {23, 34}, {19, 44}, {14, 44}}, s.mid);
  c.Polygon({{25, 34}, {29, 34}, {34, 44}, {29, 44}}, s.mid);
  c.Box(8, 22, 40, 26, s.mid);
  c.Box(8, 22, 40, 22, s.light);
  c.Polygon({{18, 20}, {30, 20}, {31, 36}, {17, 36}}, s.mid);
  c.Line(20, 21, 20, 35, s.light);
  c.Line(27, 21, 27, 35, s.dark);
  // A tuft of loose stalks on top, and frayed ends at the hands and feet.
  c.Polygon({{20, 6}, {21, 1}, {23, 4}, {25, 1}, {26, 4}, {28, 1}, {28, 6}}, s.dark);
  c.Ellipse(15, 4, 33, 21, s.mid);
  c.Ellipse(17, 6, 24, 12, s.light);
  for (int y = 22; y <= 26; y += 2) {
    c.Dot(7, y, s.dark);
    c.Dot(41, y, s.dark);
  }
  for (int x = 14; x <= 34; x += 2) {
    if (x <= 19 || x >= 29) c.Dot(x, 45, s.dark);
  }
  c.Box(19, 20, 29, 21, kTie);
  c.Box(18, 30, 30, 31, kTie);
  c.Box(10, 22, 11, 26, kTie);
  c.Box(37, 22, 38, 26, kTie);
  c.Outline(kOutline);
  c.Outline(kOutline);
  // The nail goes in from the left and out through the right of the head.
  c.Box(3, 11, 42, 13, kNail.dark);
  c.Box(3, 11, 41, 11, kNail.light);
  c.Polygon({{43, 10}, {47, 12}, {43, 15}}, kNail.dark);
  c.Box(1, 6, 4, 18, kNail.dark);
  c.Box(1, 6, 2, 17, kNail.light);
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
void MaxWord(Canvas& c, int left, int top, QRgb colour) {
  const std::initializer_list<Ink> ink{{'#', colour}};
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
  // Each letter stands in a one-pixel rim of white, which leaves whatever lies
  // below unchanged, so the dark letters keep an edge over any figure.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) MaxWord(c, 8 + dx, 19 + dy, kWhite);
  MaxWord(c, 8, 19, kMaxLetter);
}

// A starburst with a thick red rim and an orange-red body around a yellow
// core: after an AND over any armour the rim and body stay red.
void Hit(Canvas& c) {
  c.Star(24, 22, 17, 8, 8, 20, kHitRed);
  c.Star(24, 22, 14, 6, 8, 20, kHitOrange);
  c.Star(24, 22, 8, 4, 8, 20, kHitYellow);
  c.Outline(kOutline);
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
