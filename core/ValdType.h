// The fighter record and the constant tables of the battle rules.
#pragma once

#include <array>
#include <cstdint>

namespace vald {

// Stat indices: the rules and tables address fighter fields by number.
enum StatIndex : int {
  kClass = 0,
  kLevel = 1,
  kHP = 2,
  kMP = 3,
  kMight = 4,
  kIntellect = 5,
  kArmor = 6,
  kSpeed = 7,
  kLuck = 8,
  kExp = 9,
  kMaxHP = 10,
  kMaxMP = 11,
  kNextExp = 12,
};
inline constexpr int kStatCount = 13;

// The most any of the five attributes may grow to.
inline constexpr int32_t kMaxAttribute = 255;
// The most MaxHP and MaxMP may grow to.
inline constexpr int32_t kMaxVital = 1000;

struct TFighter {
  int32_t Class = 0;
  int32_t Level = 0;
  int32_t HP = 0;
  int32_t MP = 0;
  int32_t Might = 0;
  int32_t Intellect = 0;
  int32_t Armor = 0;
  int32_t Speed = 0;
  int32_t Luck = 0;
  int32_t Exp = 0;
  int32_t MaxHP = 0;
  int32_t MaxMP = 0;
  int32_t NextExp = 0;

  // Access by stat index 0 to 12.
  int32_t& operator[](int index) { return this->*kFields[index]; }
  int32_t operator[](int index) const { return this->*kFields[index]; }

  bool operator==(const TFighter&) const = default;

 private:
  static constexpr int32_t TFighter::*kFields[kStatCount] = {
      &TFighter::Class, &TFighter::Level,     &TFighter::HP,    &TFighter::MP,    &TFighter::Might,
      &TFighter::Intellect, &TFighter::Armor, &TFighter::Speed, &TFighter::Luck,  &TFighter::Exp,
      &TFighter::MaxHP, &TFighter::MaxMP,     &TFighter::NextExp,
  };
};

// Sides are 0 (One) and 1 (Two); 2 means nobody (no battle fought yet).
inline constexpr uint8_t kNobody = 2;
inline constexpr uint8_t OtherSide[3] = {1, 0, 2};

inline constexpr int kClassCount = 12;
inline constexpr int kSpellWeightCount = 5;

struct ClassRow {
  uint8_t SpellWeights[kSpellWeightCount];  // Fire Bolt, Fire Blaster, Inferno, Curse, Flame Arrow
  uint8_t HealBase;
  uint8_t HealBonus;
};

// clang-format off
inline constexpr ClassRow ClassTable[kClassCount] = {
  //  Bolt Blast Inf Curse Arrow  HealBase HealBonus
  {{   0,   0,   0,   0,    0},   100,       0},  //  0 Knight
  {{   0,   0,   0,   0,    5},   100,       0},  //  1 Crown Knight
  {{   4,   0,   0,   0,    5},   100,       0},  //  2 Rose Knight
  {{   0,   0,   0,   0,   10},   100,       0},  //  3 Crusader
  {{   8,   0,   0,   0,   10},   100,       0},  //  4 Paladin
  {{   8,   0,   0,   0,   10},   100,     100},  //  5 Sadhu
  {{  20,   0,   0,   0,   30},   100,       0},  //  6 Master
  {{  30,  15,   0,   0,   15},   100,     100},  //  7 Voice Master
  {{  25,  25,   0,   0,   10},   100,     100},  //  8 Arch Master
  {{  30,   0,   0,   0,   10},   100,       0},  //  9 Wizard
  {{  30,  20,   0,   5,    5},   100,     100},  // 10 Curse user
  {{  10,  25,  20,   5,    5},   100,     100},  // 11 Archmage
};

// HP and MP: value = Random(121) + 100 + d[a] + d[b] - d[c] * d[e].
inline constexpr uint8_t VitalFormulas[2][4] = {
  // added added multiplied multiplied
  {3, 5, 6, 7},  // HP
  {0, 9, 2, 7},  // MP
};

// Attributes: t = Random(16) + 5 + d[a] + d[b] + d[c] - d[e] - d[f].
inline constexpr uint8_t AttributeFormulas[5][5] = {
  // added added added subtracted subtracted
  {4, 5, 8, 0, 2},  // Might
  {1, 1, 4, 7, 8},  // Intellect
  {9, 5, 2, 5, 6},  // Armor
  {8, 3, 4, 1, 9},  // Speed
  {3, 6, 2, 4, 1},  // Luck
};

// Per family: gain pairs (spread, base) for MaxHP, MaxMP and the five attributes,
// then the MaxHP and MaxMP divisors and the five stat numbers of the promotion score.
inline constexpr uint8_t GrowthTable[4][21] = {
  {16, 15, 11,  0, 3, 2, 3, 0, 3, 2, 2, 2, 2, 2, 20, 25, 4, 6, 7, 8, 5},  // Knight
  {16, 10, 11,  5, 2, 2, 2, 1, 3, 2, 3, 2, 3, 1, 22, 23, 7, 6, 4, 5, 8},  // Crusader
  { 6, 10, 11, 10, 2, 1, 3, 2, 2, 2, 5, 2, 4, 2, 23, 22, 5, 7, 8, 6, 4},  // Master
  { 6,  5, 11, 15, 2, 0, 5, 2, 3, 1, 2, 3, 4, 2, 25, 20, 5, 8, 7, 6, 4},  // Wizard
};
// clang-format on

// The twenty digits last confirmed in the digit dialog, [side][row], each 0 to 9.
using DigitTable = std::array<std::array<int32_t, 10>, 2>;
// One side's ten digits.
using FighterDigits = std::array<int32_t, 10>;

// A fighter with the ten digits it was born from: what a code of it carries, and
// what the digit dialog brings in for a side instead of building it.
struct Champion {
  TFighter fighter;
  FighterDigits digits{};

  bool operator==(const Champion&) const = default;
};

// Everything a battle decides on, held for the whole run.
struct BattleState {
  TFighter Fighters[2];
  uint8_t Attacker = kNobody;
  uint8_t Defender = kNobody;
  int32_t ActionCost = 0;
  int32_t ActionAmount = 0;
  DigitTable Digits{};
  // The digits each side's fighter was born from. The dialog's Random rolls a
  // kept winner's column too and OK stores it, so Digits may no longer be them.
  DigitTable BornFrom{};

  bool operator==(const BattleState&) const = default;
};

}  // namespace vald
