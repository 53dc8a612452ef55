// What the browser leaves in a one-character text box when text is pasted over
// its selected text, as Chromium pastes: the page's digit boxes show the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "web/BrowserPaste.h"

namespace vald {
namespace {

// Pairs pasted bytes with what PastedIntoOneCharacterBox must return for them. One test body
// checks the whole table below, and a case's name is both the test's suffix and its printed form
// in a failure.
struct Case {
  const char* name;
  std::string pasted;
  std::string kept;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BrowserPaste : public ::testing::TestWithParam<Case> {};

TEST_P(BrowserPaste, KeepsTheFirstUtf16UnitAfterTheLineBreaks) {
  EXPECT_EQ(PastedIntoOneCharacterBox(GetParam().pasted), GetParam().kept);
}

// Breaks before text give one blank however many they are: "\n\n\nx" keeps " ", but breaks alone
// keep "". An emoji is two UTF-16 units and half of it is no character, so nothing stays. Literals
// are split before "1" because a hex escape would swallow that digit. The NUL case gives its
// length, or the string would end at x.
INSTANTIATE_TEST_SUITE_P(
    Pastes, BrowserPaste,
    ::testing::Values(Case{"Nothing", "", ""}, Case{"Letters", "ab", "a"}, Case{"ElevenDigits", "12345678901", "1"},
                      Case{"ALeadingBlank", " 12", " "}, Case{"ALeadingTab", "\t5", "\t"},
                      Case{"ALeadingLineBreak", "\n12", " "}, Case{"ALeadingReturn", "\r12", " "},
                      Case{"LineBreaksBeforeText", "\n\n\nx", " "}, Case{"ATrailingLineBreak", "12\n", "1"},
                      Case{"OnlyALineBreak", "\n", ""}, Case{"OnlyReturnAndLineBreak", "\r\n\r\n", ""},
                      Case{"TwoBytes", "\xc3\xa9" "1", "\xc3\xa9"},
                      Case{"FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92", "\xef\xbc\x91"},
                      Case{"ACombiningAccentIsLeft", "e\xcc\x81", "e"},
                      Case{"AZeroWidthSpace", "\xe2\x80\x8b" "1", "\xe2\x80\x8b"},
                      Case{"AnEmojiNeedsTwoUnits", "\xf0\x9f\x98\x80" "1", ""},
                      Case{"ANulAfter", std::string("x\0", 2), "x"},
                      Case{"NoLeadByte", "\x80" "1", ""}, Case{"ACutSequence", "\xe2\x82", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald
