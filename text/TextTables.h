// The three text tables, [Language][index], as byte strings: English in ASCII,
// Chinese in Big5. Big5ToUtf8 turns an entry into text for the screen.
#pragma once

namespace vald {

inline constexpr int kUiTextCount = 23;
inline constexpr int kSpellNameCount = 7;
inline constexpr int kClassNameCount = 12;

extern const char* const UiTexts[2][kUiTextCount];
extern const char* const SpellNames[2][kSpellNameCount];
extern const char* const ClassNames[2][kClassNameCount];

// Named UiTexts entries.
enum UiText : int {
  kTextClass = 0,
  kTextSpeed = 7,
  kTextStart = 10,
  kTextStop = 11,
  kTextOK = 12,
  kTextRandom = 13,
  kTextLevelUp = 14,
  kTextMaxHit = 15,
  kTextHit = 16,
  kTextMiss = 17,
  kTextCure = 18,
  kTextDead = 19,
  kTextWinerIs = 20,
  kTextFightResult = 21,
  kTextUse = 22,
  kTextHP = 2,
  kTextMP = 3,
};

// Spell numbers: attack spells 0 to 4, healing spells 5 and 6.
inline constexpr int kSpellFirstAid = 5;
inline constexpr int kSpellPowerCure = 6;

}  // namespace vald
