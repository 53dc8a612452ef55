#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace vald {
namespace {

// valdrim-sim --codes --clock 0 --battles 1 0000000000 9999999999
constexpr char kReplay[] = "R10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR63";

struct BadArgs {
  const char* name;
  std::vector<std::string> args;
  const char* named;  // what the error line must quote or name
};

const BadArgs kBadArgs[] = {
    {"one side only", {"0000000000"}, "two DIGITS"},
    {"nothing", {}, "two DIGITS"},
    {"nine digits", {"000000000", "0000000000"}, "'000000000'"},
    {"eleven digits", {"00000000000", "0000000000"}, "'00000000000'"},
    {"a letter among digits", {"000000000a", "0000000000"}, "'000000000a'"},
    {"no battles", {"--battles", "0", "0000000000", "0000000000"}, "'0'"},
    {"battles not a number", {"--battles", "x", "0000000000", "0000000000"}, "'x'"},
    {"battles swallow digits", {"--battles", "0000000000", "0000000000"}, "'0000000000'"},
    {"clock without value", {"0000000000", "0000000000", "--clock"}, "--clock needs a value"},
    {"clock past a day", {"--clock", "86400000", "0000000000", "0000000000"}, "'86400000'"},
    {"clock negative", {"--clock", "-1", "0000000000", "0000000000"}, "'-1'"},
    {"step with exponent", {"--clock-step", "1e3", "0000000000", "0000000000"}, "'1e3'"},
    {"unknown language", {"--lang", "fr", "0000000000", "0000000000"}, "'fr'"},
    {"trace and quiet", {"--trace", "--quiet", "0000000000", "0000000000"}, "--trace and --quiet"},
    {"unknown option", {"--verbose", "0000000000", "0000000000"}, "'--verbose'"},
    {"unknown short option", {"-v", "0000000000", "0000000000"}, "'-v'"},
    {"battles past int", {"--battles", "2147483648", "0000000000", "0000000000"}, "'2147483648'"},
    {"empty attached value", {"--battles=", "0000000000", "0000000000"}, "''"},
    {"bad attached language", {"--lang=fr", "0000000000", "0000000000"}, "'fr'"},
    {"attached clock past a day", {"--clock=86400000", "0000000000", "0000000000"}, "'86400000'"},
    {"value given to a flag", {"--trace=yes", "0000000000", "0000000000"}, "--trace takes no value"},
    {"value given to help", {"--help=1"}, "--help takes no value"},
    {"unknown option with value", {"--speed=3", "0000000000", "0000000000"}, "'--speed=3'"},
    {"control character quoted", {"00000\n0000", "0000000000"}, "'00000?0000'"},
    {"a damaged champion", {"C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HF", "0000000000"}, "damaged champion code"},
    {"a replay code as DIGITS", {"R10M0-00000", "0000000000"}, "'R10M0-00000'"},
    {"a damaged replay", {"--replay", "R10M0-00000"}, "damaged or no replay code"},
    {"a champion to replay", {"--replay", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE"}, "damaged or no replay code"},
    {"replay with digits", {"--replay", kReplay, "0000000000"}, "no DIGITS"},
    {"replay with codes", {"--codes", "--replay", kReplay}, "--replay and --codes"},
    {"replay with a clock", {"--clock", "5", "--replay", kReplay}, "no --clock"},
    {"replay with battles", {"--battles", "2", "--replay", kReplay}, "no --battles"},
};

TEST(SimOptions, Errors) {
  for (const BadArgs& bad : kBadArgs) {
    SCOPED_TRACE(bad.name);
    const ParsedArgs p = ParseSimArgs(bad.args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_FALSE(p.help);
    EXPECT_FALSE(p.version);
    EXPECT_NE(p.error.find(bad.named), std::string::npos) << p.error;
    EXPECT_TRUE(p.error.ends_with(" (see valdrim-sim --help)")) << p.error;
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
  }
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
  EXPECT_TRUE(ParseSimArgs({"0000000000", "--help"}).help);
  EXPECT_TRUE(ParseSimArgs({"-h"}).help);
  EXPECT_TRUE(ParseSimArgs({"--version", "--battles", "0"}).version);
  const ParsedArgs twice = ParseSimArgs({"--trace", "--trace", "0000000000", "1111111111"});
  ASSERT_TRUE(twice.options.has_value());
  EXPECT_EQ(twice.options->output, SimOutput::Trace);
  const ParsedArgs defaults = ParseSimArgs({"0000000000", "1111111111"});
  ASSERT_TRUE(defaults.options.has_value());
  EXPECT_EQ(defaults.options->battles, 1);
  EXPECT_FALSE(defaults.options->clock.has_value());
  EXPECT_EQ(defaults.options->output, SimOutput::Log);
}

TEST(SimOptions, CodesAndReplays) {
  const ParsedArgs codes = ParseSimArgs({"--codes", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE", "0000000000"});
  ASSERT_TRUE(codes.options.has_value()) << codes.error;
  EXPECT_TRUE(codes.options->codes);
  EXPECT_EQ(codes.options->digits.front(), "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE");
  const ParsedArgs replay = ParseSimArgs({"--trace", "--lang", "zh", "--replay", kReplay});
  ASSERT_TRUE(replay.options.has_value()) << replay.error;
  EXPECT_EQ(replay.options->replay, kReplay);
  EXPECT_TRUE(replay.options->digits.empty());
}

// --option=value gives the same options as --option value.
TEST(SimOptions, AttachedValues) {
  const ParsedArgs p = ParseSimArgs({"--battles=3", "--clock=86399999", "--clock-step=0", "--lang=zh", "0123456789",
                                     "9876543210"});
  ASSERT_TRUE(p.options.has_value()) << p.error;
  EXPECT_EQ(p.options->battles, 3);
  EXPECT_EQ(p.options->clock, 86'399'999u);
  EXPECT_EQ(p.options->clockStep, 0u);
  EXPECT_EQ(p.options->language, Language::Chinese);
  const ParsedArgs step = ParseSimArgs({"--clock-step=7", "0123456789", "9876543210"});
  ASSERT_TRUE(step.options.has_value()) << step.error;
  EXPECT_EQ(step.options->clockStep, 7u);
}

}  // namespace
}  // namespace vald
