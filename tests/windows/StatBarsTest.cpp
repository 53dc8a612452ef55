// RefreshStats: value texts and bar widths, and what a bar shows.
#include <gtest/gtest.h>

#include <QLabel>

#include "UiTestSupport.h"
#include "ui/pictures/ImageDrawing.h"
#include "ui/pictures/Pictures.h"
#include "ui/platform/Picture.h"

namespace vald::test {
namespace {

// A built-looking pair of fighters: side One a Knight, side Two a Wizard.
void SetFighters(Windows& w) {
  TFighter& one = w.fighter(0);
  one = TFighter{};
  one.Class = 0;
  one.Level = 3;
  one.HP = 21;
  one.MaxHP = 25;
  one.MP = 25;
  one.MaxMP = 25;
  one.Might = 300;
  one.Intellect = 128;
  one.Armor = 255;
  one.Speed = 1;
  one.Luck = 0;
  one.Exp = 7;
  one.NextExp = 10;
  TFighter& two = w.fighter(1);
  two = one;
  two.Class = 9;
  two.HP = -5;
  two.MaxHP = 40;
  two.MP = 0;
  two.MaxMP = 3;
  two.Exp = 99;
  two.NextExp = 100;
}

TEST(StatBarsTest, RefreshShowsEveryValueAndItsBar) {
  Windows w;
  SetFighters(w);
  w.main.RefreshStats(w.state().Fighters);

  struct Row {
    int side, row;
    const char* text;
    int width, maximum;
  };
  const Row rows[] = {
      {0, 0, "Knight", -1, 0},  {0, 1, "3", -1, 0},
      {0, 2, "21", 125, 25},  // 21 / 25 in extended precision is just below 0.84: 125, not 126
      {0, 3, "25", 150, 25},    {0, 4, "300", 176, 255}, {0, 5, "128", 75, 255}, {0, 6, "255", 150, 255},
      {0, 7, "1", 0, 255},      {0, 8, "0", 0, 255},     {0, 9, "7", 105, 10},   {1, 0, "Wizard", -1, 0},
      {1, 2, "-5", 0, 40},      {1, 3, "0", 0, 3},       {1, 9, "99", 148, 100},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(w.main.valueLabel(r.side, r.row)->text(), r.text) << r.side << ' ' << r.row;
    const QLabel* label = w.main.valueLabel(r.side, r.row);
    EXPECT_EQ(label->width(), label->sizeHint().width());
    if (r.width < 0) continue;
    EXPECT_EQ(w.main.statBar(r.side, r.row)->width(), r.width) << r.side << ' ' << r.row;
    EXPECT_EQ(w.main.barMaximum(r.side, r.row), r.maximum) << r.side << ' ' << r.row;
  }
}

TEST(StatBarsTest, MaximaFollowTheFighterAtEveryRefresh) {
  Windows w;
  SetFighters(w);
  w.main.RefreshStats(w.state().Fighters);
  w.fighter(0).MaxHP = 42;
  w.fighter(0).HP = 42;
  w.main.RefreshStats(w.state().Fighters);
  EXPECT_EQ(w.main.barMaximum(0, kHP), 42);
  EXPECT_EQ(w.main.statBar(0, kHP)->width(), 150);
}

// A bar shows the leftmost pixels of its own copy of Progress, as many as its
// width; beyond 150 the window shows through; below 0 nothing shows.
TEST(StatBarsTest, WhatABarShows) {
  Windows w;
  SetFighters(w);
  w.main.RefreshStats(w.state().Fighters);
  const QImage shown = w.main.grab().toImage();
  const QImage bar = MakeStatBarImage(LoadPictures().Progress);
  const QRgb window = w.main.palette().color(QPalette::Window).rgb();

  const int might = 90 + 12 * kMight;  // side One's Might: 300, width 176
  for (int y = 0; y < 12; ++y) {
    // Right of the value's text, up to the picture's end.
    for (int x = 40; x < 150; ++x) ASSERT_EQ(shown.pixel(62 + x, might + y), bar.pixel(x, y)) << x << ',' << y;
    for (int x = 150; x < 154; ++x) ASSERT_EQ(shown.pixel(62 + x, might + y), window) << x << ',' << y;
  }
  const int hp = 90 + 12 * kHP;  // side Two's HP: -5, nothing
  for (int y = 0; y < 12; ++y) {
    for (int x = 30; x < 150; ++x) ASSERT_EQ(shown.pixel(266 + x, hp + y), window) << x << ',' << y;
  }
}

TEST(StatBarsTest, DeathTextReplacesAValueUntilTheNextRefresh) {
  Windows w;
  SetFighters(w);
  w.main.RefreshStats(w.state().Fighters);
  w.main.SetValueLabel(1, 4, "-=Dead=-");
  EXPECT_EQ(w.main.valueLabel(1, 4)->text(), "-=Dead=-");
  EXPECT_EQ(w.main.valueLabel(1, 4)->width(), w.main.valueLabel(1, 4)->sizeHint().width());
  w.main.RefreshStats(w.state().Fighters);
  EXPECT_EQ(w.main.valueLabel(1, 4)->text(), "300");
}

}  // namespace
}  // namespace vald::test
