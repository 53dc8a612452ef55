// The language prompt and the help message. Chinese texts are their Big5 bytes.
#include "HelpText.h"

#include <iterator>

#include "text/Title.h"

namespace vald {

// Each escape here is followed by a backslash or by a character that is no hex digit, so the
// literal needs no splitting.
const char kLanguagePromptText[] = "Use Chinese Version? [\xa8\xcf\xa5\xce\xa4\xa4\xa4\xe5\xaa\xa9\xa5\xbb?]";  // Use Chinese Version? [使用中文版本?]
// The letter y after \xbb is the second byte of a Big5 character, not text of its own.
const char kLanguagePromptCaption[] = "Language [\xbby\xa8\xa5]";  // Language [語言]

namespace {

// HelpText reads exactly ten entries. Some entries span two adjacent literals, so a comma lost
// between entries would merge them and leave the last pointer null, which must not be appended to
// a string.
const char* const kHelpLinesEnglish[10] = {
    "This is a good way to kill time when you have felt afraid to any large game.",
    "At first, click (Start), program will ask you to type each ten numbers for (One) and (Two), then click (OK) "
    "to fight.",
    "Speed:Slow->Fast is 1000->1.",
    "There are Crusaders, Wizards, Masters and Knights in this game.",
    "When your ability has got to certain class, you might turn to Paladins, Curse users, Voice masters and Crown "
    "Knights.",
    "There is also an another opportunity to turn to highest class.",
    "Beside this, in this game are seven kinds of magic!",
    "At last, thanks for your play!",
    "To learn more, read the notes that the Valdrim authors ship with the source.",
    "Notes: README.md in the Valdrim source tree.",
};

// A hex escape takes in every hex digit that follows. Where the second byte of a character is a
// letter such as D, A or b, the literal is split so that the letter stays a byte of its own. The
// second byte \x5c is a backslash, written as an escape for the same reason.
const char kHelpLine9Chinese[] = "\xb7Q\xaa\xbe\xb9" "D\xa7\xf3\xa6h\xa1" "A\xc5w\xaa\xef\xbe\x5c\xc5\xaa Valdrim \xa7@\xaa\xcc\xb8s\xaa\xfe\xa6" "b\xad\xec\xa9l\xbdX\xa4\xa4\xaa\xba\xbb\xa1\xa9\xfa\xc0\xc9";  // 想知道更多，歡迎閱讀 Valdrim 作者群附在原始碼中的說明檔
const char kHelpLine10Chinese[] = "\xbb\xa1\xa9\xfa\xc0\xc9\xa1GValdrim \xad\xec\xa9l\xbdX\xa4\xa4\xaa\xba README.md";  // 說明檔：Valdrim 原始碼中的 README.md

// Entries match the English table by position, and the split literals follow the rule above.
const char* const kHelpLinesChinese[10] = {
  "\xb3o\xacO\xa4@\xad\xd3\xb7\xed\xa7" "A\xa4w\xb8g\xb9\xef\xa5\xa8\xa4j\xaa\xba\xb9" "C\xc0\xb8\xb7P\xa8\xec\xae\xa3\xc4\xdf\xae\xc9\xaa\xba\xa4\xa3\xbf\xf9\xaa\xba\xa5\xb4\xb5o\xae\xc9\xb6\xa1\xa4\xe8\xaak",  // 1
  "\xab\xf6\xa4U\xb6}\xa9l\xab\xe1\xb5{\xa6\xa1\xb7|\xadn\xa8" "D\xa7" "A\xac\xb0(One)\xa9M(Two)\xbf\xe9\xa4J\xa6U\xa4Q\xad\xd3\xbc\xc6\xa6r\xa1" "A\xb1\xb5\xb5\xdb\xab\xf6\xbdT\xa9w\xb6}\xbe\xd4",  // 2
  "\xb3t\xab\xd7\xa1G1\xac\xb0\xb3\xcc\xa7\xd6\xa1" "A1000\xb3\xcc\xba" "C\xa1" "D",  // 3
  "\xa8\xe4\xa4\xa4\xa6@\xa4\xc0\xac\xb0\xa4Q\xa6r\xadx\xa1" "B\xaaZ\xa4h\xa1" "B\xa7\xc5\xaev\xa4\xce\xba\xeb\xc6" "F\xa1" "D",  // 4
  "\xa6\xd3\xb7\xed\xaf\xe0\xa4O\xa8\xec\xb9" "F\xacY\xad\xd3\xa4\xf4\xb7\xc7\xae\xc9\xa1" "A\xabh\xb7|\xc2\xe0\xc2\xbe\xac\xb0\xaf\xab\xb8t\xbe\xd4\xa4h\xa1" "B\xac\xd3\xab" "a\xc3M\xa4h\xa1" "B\xa9G\xb3N\xaev\xa4\xce\xad\xb5\xaai\xba\xeb\xc6" "F",  // 5
  "\xa5t\xa5~\xc1\xd9\xa6\xb3\xa4@\xa6\xb8\xc2\xe0\xc2\xbe\xbe\xf7\xb7|\xa5i\xa8\xec\xb3\xcc\xb0\xaa\xb5\xa5\xaf\xc5\xc2\xbe\xb7~\xa1" "D",  // 6
  "\xb0\xa3\xa6\xb9\xa4\xa7\xa5~\xa1" "A\xa9|\xa6\xb3\xa4" "C\xba\xd8\xc5]\xaak\xa1" "D",  // 7
  "\xb3\xcc\xab\xe1\xa1" "A\xb7P\xc1\xc2\xa7" "A\xa4U\xb8\xfc\xb3o\xad\xd3\xb9" "C\xc0\xb8\xa8\xd3\xaa\xb1\xa1I",  // 8
    kHelpLine9Chinese,
    kHelpLine10Chinese,
};

}  // namespace

// The Chinese result is still Big5 while the English one is ASCII. Big5ToUtf8 accepts both, as it
// leaves ASCII unchanged.
std::string HelpText(Language language) {
  const char* const* lines = language == Language::Chinese ? kHelpLinesChinese : kHelpLinesEnglish;
  std::string text;
  for (int i = 0; i < 10; ++i) {
    // The break goes before every line but the first, so ten lines get nine breaks and none
    // trails.
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string HelpCaption(Language language) {
  if (language == Language::Chinese) {
    // The title is placed between Big5 bytes, so the caption converts correctly only while the
    // title is itself ASCII or Big5.
    return std::string("\xc3\xf6\xa9\xf3 ") + kTitle + " \xa1\xd0 Valdrim \xa7@\xaa\xcc\xb8s";  // 關於 (title) － Valdrim 作者群
  }
  return std::string("About ") + kTitle + " - by the Valdrim authors";
}

}  // namespace vald
