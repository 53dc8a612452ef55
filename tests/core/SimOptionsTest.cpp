/*
 * Pins down what ParseSimArgs accepts and refuses. A refused argument list must leave options
 * empty and help false, and put a single line of text in error. Accepted lists are checked for
 * explicit values, a repeated flag, a help request and the defaults that apply when no flag is
 * given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace vald {
namespace {

TEST(SimOptions, Errors) {
  // Several rows sit one step past a limit: nine and eleven digits around ten, 86400000 just after
  // the day's last millisecond 86399999, and 2147483648 just above the int32 maximum.
  const std::vector<std::vector<std::string>> bad = {
      {"0000000000"},
      {},
      {"000000000", "0000000000"},
      {"00000000000", "0000000000"},
      {"000000000a", "0000000000"},
      {"--battles", "0", "0000000000", "0000000000"},
      {"--battles", "x", "0000000000", "0000000000"},
      {"--battles", "0000000000", "0000000000"},
      {"0000000000", "0000000000", "--clock"},
      {"--clock", "86400000", "0000000000", "0000000000"},
      {"--clock", "-1", "0000000000", "0000000000"},
      {"--clock-step", "1e3", "0000000000", "0000000000"},
      {"--lang", "fr", "0000000000", "0000000000"},
      {"--trace", "--quiet", "0000000000", "0000000000"},
      {"--verbose", "0000000000", "0000000000"},
      {"--battles", "2147483648", "0000000000", "0000000000"},
  };
  for (const auto& args : bad) {
    const ParsedArgs p = ParseSimArgs(args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_FALSE(p.help);
    EXPECT_FALSE(p.error.empty());
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
  }
  // This string is ten characters long, so only the newline makes it bad, and the message must not
  // repeat it raw.
  EXPECT_EQ(ParseSimArgs({"00000\n0000", "0000000000"}).error.find('\n'), std::string::npos);
}

TEST(SimOptions, AcceptedValues) {
  const ParsedArgs p = ParseSimArgs({"--battles", "100000", "--clock", "86399999", "--clock-step", "0", "--lang",
                                     "zh", "--quiet", "0123456789", "9876543210", "5555555555"});
  ASSERT_TRUE(p.options.has_value()) << p.error;
  EXPECT_EQ(p.options->battles, 100000);
  EXPECT_EQ(p.options->clock, 86'399'999u);
  EXPECT_EQ(p.options->language, Language::Chinese);
  EXPECT_EQ(p.options->output, SimOutput::Quiet);
  EXPECT_EQ(p.options->digits.size(), 3u);
  // Help wins even though a single digit string without it is an error.
  EXPECT_TRUE(ParseSimArgs({"0000000000", "--help"}).help);
  // Repeating one output flag is fine; mixing --trace with --quiet is refused above.
  const ParsedArgs twice = ParseSimArgs({"--trace", "--trace", "0000000000", "1111111111"});
  ASSERT_TRUE(twice.options.has_value());
  EXPECT_EQ(twice.options->output, SimOutput::Trace);
  const ParsedArgs defaults = ParseSimArgs({"0000000000", "1111111111"});
  ASSERT_TRUE(defaults.options.has_value());
  EXPECT_EQ(defaults.options->battles, 1);
  EXPECT_FALSE(defaults.options->clock.has_value());
  EXPECT_EQ(defaults.options->output, SimOutput::Log);
}

}  // namespace
}  // namespace vald
