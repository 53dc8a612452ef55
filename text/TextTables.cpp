// The text tables. English is ASCII; Chinese is kept as its exact Big5 bytes
// (code page 950) and converted for the screen by Big5ToUtf8.
#include "TextTables.h"

namespace vald {

const char* const UiTexts[2][kUiTextCount] = {
  {
    "Class",  // 0
    "Level",  // 1
    "HP",  // 2
    "MP",  // 3
    "Might",  // 4
    "Intellect",  // 5
    "Armor",  // 6
    "Speed",  // 7
    "Luck",  // 8
    "Exp",  // 9
    "Start",  // 10
    "Stop",  // 11
    "OK",  // 12
    "Random",  // 13
    "Level UP",  // 14
    "Max Hit",  // 15
    "Hit",  // 16
    "Miss",  // 17
    "Cure",  // 18
    "-=Dead=-",  // 19
    "Winer Is",  // 20
    "Fight Result",  // 21
    "use",  // 22
  },
  {
    "\xc2\xbe\xb7~",  // 0 職業
    "\xb5\xa5\xaf\xc5",  // 1 等級
    "\xa5\xcd\xa9R",  // 2 生命
    "\xc5]\xa4O",  // 3 魔力
    "\xa4O\xb6q",  // 4 力量
    "\xb4\xbc\xa4O",  // 5 智力
    "\xa8\xbe\xbfm",  // 6 防禦
    "\xb3t\xab\xd7",  // 7 速度
    "\xa9\xaf\xb9" "B",  // 8 幸運
    "\xb8g\xc5\xe7\xad\xc8",  // 9 經驗值
    "\xb6}\xa9l",  // 10 開始
    "\xb0\xb1\xa4\xee",  // 11 停止
    "\xbdT\xa9w",  // 12 確定
    "\xb6\xc3\xbc\xc6",  // 13 亂數
    "\xb5\xa5\xaf\xc5\xb4\xa3\xaa@",  // 14 等級提昇
    "\xbe\xc4\xa4O\xa7\xf0\xc0\xbb",  // 15 奮力攻擊
    "\xa7\xf0\xc0\xbb",  // 16 攻擊
    "\xa5\xa2\xbb~",  // 17 失誤
    "\xaav\xc0\xf8",  // 18 治療
    "-=\xa6\xba\xa4`=-",  // 19 -=死亡=-
    "\xb3\xd3\xa7Q\xaa\xcc\xacO",  // 20 勝利者是
    "\xbe\xd4\xb0\xab\xb5\xb2\xaaG",  // 21 戰鬥結果
    "\xa8\xcf\xa5\xce",  // 22 使用
  },
};

const char* const SpellNames[2][kSpellNameCount] = {
  {
    "Fire Bolt",  // 0
    "Fire Blaster",  // 1
    "Inferno",  // 2
    "Curse",  // 3
    "Flame Arrow",  // 4
    "First Aid",  // 5
    "Power Cure",  // 6
  },
  {
    "\xa4\xf5\xa9\xb8",  // 0 火弩
    "\xafP\xb5K\xad\xb7\xbc\xc9",  // 1 烈焰風暴
    "\xa6" "a\xba\xbb\xa4\xa7\xa4\xf5",  // 2 地獄之火
    "\xb6" "A\xa9G\xb3N",  // 3 詛咒術
    "\xa4\xf5\xb5K\xbd" "b",  // 4 火焰箭
    "\xab\xe6\xb1\xcf\xb3N",  // 5 急救術
    "\xb1j\xa4O\xa6^\xb4_",  // 6 強力回復
  },
};

const char* const ClassNames[2][kClassNameCount] = {
  {
    "Knight",  // 0
    "Crown Knight",  // 1
    "Rose Knight",  // 2
    "Crusader",  // 3
    "Paladin",  // 4
    "Sadhu",  // 5
    "Master",  // 6
    "Voice Master",  // 7
    "Arch Master",  // 8
    "Wizard",  // 9
    "Curse user",  // 10
    "Archmage",  // 11
  },
  {
    "\xaaZ\xa4h",  // 0 武士
    "\xac\xd3\xab" "a\xc3M\xa4h",  // 1 皇冠騎士
    "\xaa\xb4\xba\xc0\xc3M\xa4h",  // 2 玫瑰騎士
    "\xa4Q\xa6r\xadx",  // 3 十字軍
    "\xaf\xab\xb8t\xbe\xd4\xa4h",  // 4 神聖戰士
    "\xb8t\xaa\xcc",  // 5 聖者
    "\xba\xeb\xc6" "F",  // 6 精靈
    "\xad\xb5\xaai\xba\xeb\xc6" "F",  // 7 音波精靈
    "\xba\xeb\xc6" "F\xa4\xfd",  // 8 精靈王
    "\xa7\xc5\xaev",  // 9 巫師
    "\xa9G\xb3N\xaev",  // 10 咒術師
    "\xa4j\xc5]\xbe\xc9\xa4h",  // 11 大魔導士
  },
};

}  // namespace vald
