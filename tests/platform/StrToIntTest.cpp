/*
 * Holds StrToInt to its grammar from two sides: a sweep over every one-character text below
 * U+3000, then a table of longer texts. An empty optional means the text was refused, so a valid 0
 * stays distinct from a failure.
 */
#include <gtest/gtest.h>

#include "ui/platform/StrToInt.h"

namespace vald {
namespace {

TEST(StrToIntTest, OfAllOneCharacterTextsOnlyTheTenDigitsConvert) {
  for (char16_t c = 1; c < 0x3000; ++c) {
    const std::optional<int32_t> value = StrToInt(QString(QChar(c)));
    if (c >= u'0' && c <= u'9') {
      EXPECT_EQ(value, c - u'0');
    } else {
      EXPECT_FALSE(value.has_value()) << "U+" << std::hex << static_cast<int>(c);
    }
  }
  EXPECT_FALSE(StrToInt(QString()).has_value());
  EXPECT_FALSE(StrToInt(QString(QChar(0xFF15))).has_value());  // full-width five
}

TEST(StrToIntTest, LongerTexts) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Leading spaces pass, but a trailing space or a leading tab does not. Decimals must fit
  // int32_t, while hex may fill all 32 bits and is read as two's complement: $FFFFFFFF gives -1,
  // and a ninth digit is refused.
  const Case cases[] = {
      {"250", 250},
      {"  42", 42},
      {"+7", 7},
      {"-7", -7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$1F", 31},
      {"0x10", 16},
      {"X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"42 ", std::nullopt},
      {"4 2", std::nullopt},
      {"\t42", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"12a", std::nullopt},
      {"$G", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vald
