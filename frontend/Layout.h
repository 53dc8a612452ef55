// Where every control of the main window and the digit dialog sits, in the
// windows' own pixels (the client area's top-left is 0, 0). The Qt windows place
// their widgets by this table; the page's build writes it into the page
// (valdrim-page-data, through ForEachPlace), and the page places its elements by
// it, so neither keeps a copy.
#pragma once

#include <string>

#include "frontend/DigitEntry.h"
#include "frontend/StatRows.h"

namespace vald::layout {

struct Place {
  int left = 0;
  int top = 0;
  int width = 0;  // 0 for a label: as wide as its text; for a stat bar: as its value
  int height = 0;
};

inline constexpr int kRowHeight = 12;  // a label, a stat row and a digit box

// The main window.
inline constexpr Place kMainClient{0, 0, 440, 233};
inline constexpr Place kStrip{0, 74, 437, 11};
inline constexpr Place kSpeedLabel{8, 216, 0, kRowHeight};
inline constexpr Place kSpeedBox{42, 216, 39, kRowHeight};
inline constexpr Place kSpeedArrows{81, 216, 19, kRowHeight};
inline constexpr Place kStartButton{104, 214, 49, 17};
inline constexpr Place kStatusLine{160, 216, 0, kRowHeight};
// The speed box's range and first value, in milliseconds a tick.
inline constexpr int kFastestSpeed = 1;
inline constexpr int kSlowestSpeed = 1000;
inline constexpr int kStartSpeed = 250;

// Side One's fighter stands here before the first placement by HP.
constexpr Place FighterImage(int side) { return {64 + 192 * side, 32, 48, 48}; }

constexpr int StatRowTop(int row) { return 90 + kRowHeight * row; }
constexpr Place CaptionLabel(int side, int row) { return {8 + 208 * side, StatRowTop(row), 0, kRowHeight}; }
constexpr Place ValueLabel(int side, int row) { return {64 + 204 * side, StatRowTop(row), 0, kRowHeight}; }
// A bar starts two pixels left of its value, under it.
constexpr Place StatBar(int side, int row) { return {ValueLabel(side, row).left - 2, StatRowTop(row), 0, kRowHeight}; }

// The digit dialog.
inline constexpr Place kDialogClient{0, 0, 150, 127};
inline constexpr Place kSideOneLabel{0, 0, 22, kRowHeight};
inline constexpr Place kSideTwoLabel{48, 0, 24, kRowHeight};
inline constexpr Place kOkButton{96, 0, 43, 17};
inline constexpr Place kRandomButton{96, 24, 43, 17};
constexpr Place DigitBox(int side, int row) { return {30 + 48 * side, 1 + kRowHeight * row, 6, kRowHeight}; }

// Every place with the name the page gives its element: "start", "value-1-3"
// (side Two, row 3), "digit-0-9" and so on.
template <typename Visit>
void ForEachPlace(Visit&& visit) {
  auto name = [](const char* what, int side, int row = -1) {
    std::string text = std::string(what) + '-' + std::to_string(side);
    if (row >= 0) text += '-' + std::to_string(row);
    return text;
  };
  visit("main-client", kMainClient);
  visit("strip", kStrip);
  visit("speed-label", kSpeedLabel);
  visit("speed", kSpeedBox);
  visit("speed-arrows", kSpeedArrows);
  visit("start", kStartButton);
  visit("status", kStatusLine);
  for (int side = 0; side < 2; ++side) {
    visit(name("fighter", side), FighterImage(side));
    for (int row = 0; row < kStatRows; ++row) {
      visit(name("caption", side, row), CaptionLabel(side, row));
      visit(name("value", side, row), ValueLabel(side, row));
      if (row >= kFirstBarRow) visit(name("bar", side, row), StatBar(side, row));
    }
  }
  visit("digit-dialog-client", kDialogClient);
  visit("side-one", kSideOneLabel);
  visit("side-two", kSideTwoLabel);
  visit("ok", kOkButton);
  visit("random", kRandomButton);
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < DigitEntry::kRows; ++row) visit(name("digit", side, row), DigitBox(side, row));
  }
}

}  // namespace vald::layout
