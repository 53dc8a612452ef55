/*
 * Checks how ParseSimArgs turns command-line words into either a set of options or a one-line
 * error. Refused command lines stand in a table that a single loop walks through. Accepted ones
 * are parsed in separate tests that read the resulting fields, defaults included. The two halves
 * belong together: several refused values lie one step past a value accepted further down, so a
 * changed limit has to be changed in both places. Help and version requests come back as flags of
 * their own beside the options.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimOptions.h"

namespace vald {
namespace {

// valdrim-sim --codes --clock 0 --battles 1 0000000000 9999999999
constexpr char kReplay[] = "R10M0-10804-CN0BW-FZH00-00000-30000-0002G-QR63";

// One command line that must be refused. The text in the last field is searched for as a
// substring, so the rest of a message can be reworded without touching its row.
struct BadArgs {
  const char* name;
  // The words after the program's name, split as a shell would split them; the name itself is not
  // among them.
  std::vector<std::string> args;
  const char* named;  // what the error line must quote or name
};

// Rows hold vectors of strings, so the table is const and not constexpr. Limits are tried one past
// the end: 86400000 is 24 * 60 * 60 * 1000, 2147483648 is one more than the largest 32-bit int,
// and 18446744073709551616 is one more than UINT64_MAX. An option takes the next word whatever it
// looks like: in "battles swallow digits" the first 0000000000 becomes the battle count and is
// quoted as a bad value. The damaged champion code differs from the good one used below in its
// last character alone.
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
    {"odds of one fighter", {"--odds", "0123456789"}, "--odds needs two fighters"},
    {"odds of nine digits", {"--odds", "012345678", "0123456789"}, "'012345678'"},
    {"odds of a damaged champion",
     {"--odds", "0123456789", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HF"}, "damaged champion code"},
    {"odds of a replay code", {"--odds", kReplay, "0123456789"}, "--odds takes ten digits 0 to 9 or a champion code"},
    {"odds swallow an option", {"--odds", "0123456789", "--json"}, "'--json'"},
    {"odds twice", {"--odds", "0123456789", "1111111111", "--odds", "0123456789", "1111111111"}, "twice"},
    {"odds with DIGITS", {"--odds", "0123456789", "1111111111", "5555555555"}, "no DIGITS"},
    {"odds with a replay", {"--odds", "0123456789", "1111111111", "--replay", kReplay}, "--odds and --replay"},
    {"odds with codes", {"--codes", "--odds", "0123456789", "1111111111"}, "--odds and --codes"},
    {"odds with a trace", {"--trace", "--odds", "0123456789", "1111111111"}, "no --trace or --quiet"},
    {"odds quiet", {"--odds", "0123456789", "1111111111", "--quiet"}, "no --trace or --quiet"},
    {"odds with a clock", {"--clock", "0", "--odds", "0123456789", "1111111111"}, "no --clock"},
    {"odds in a language", {"--lang", "en", "--odds", "0123456789", "1111111111"}, "no --lang"},
    {"odds of no battles", {"--odds", "0123456789", "1111111111", "--battles", "0"}, "'0'"},
    {"seed negative", {"--odds", "0123456789", "1111111111", "--seed", "-1"}, "'-1'"},
    {"seed past 64 bits", {"--odds", "0123456789", "1111111111", "--seed=18446744073709551616"},
     "'18446744073709551616'"},
    {"seed without odds", {"--seed", "1", "0123456789", "1111111111"}, "--json and --seed go with --odds or --league only"},
    {"json without odds", {"--json", "0123456789", "1111111111"}, "--json and --seed go with --odds or --league only"},
    {"json given a value", {"--json=1", "--odds", "0123456789", "1111111111"}, "--json takes no value"},
    {"league without a file", {"--league"}, "--league needs a value"},
    {"league of an empty name", {"--league="}, "--league takes a file's name"},
    {"league twice", {"--league", "a", "--league", "b"}, "--league is given twice"},
    {"no meetings", {"--league", "a", "--meetings", "0"}, "'0'"},
    {"meetings past the most", {"--league", "a", "--meetings", "1001"}, "'1001'"},
    {"meetings without a league", {"--meetings", "3", "0123456789", "1111111111"}, "--meetings goes with --league only"},
    {"csv without a league", {"--csv", "--odds", "0123456789", "1111111111"}, "--csv goes with --league only"},
    {"json and csv", {"--league", "a", "--json", "--csv"}, "--json and --csv exclude each other"},
    {"csv given a value", {"--league", "a", "--csv=1"}, "--csv takes no value"},
    {"league with odds", {"--league", "a", "--odds", "0123456789", "1111111111"}, "--league and --odds"},
    {"league with DIGITS", {"--league", "a", "0123456789"}, "no DIGITS"},
    {"league with a replay", {"--league", "a", "--replay", kReplay}, "--league and --replay"},
    {"league with a trace", {"--league", "a", "--trace"}, "no --trace or --quiet"},
    {"league with a clock", {"--league", "a", "--clock-step", "5"}, "no --clock"},
    {"league with battles", {"--league", "a", "--battles", "5"}, "no --battles"},
};

// Every refusal has the same shape, whichever check made it: no options, no help or version flag,
// and one line that ends with the pointer to --help.
TEST(SimOptions, Errors) {
  for (const BadArgs& bad : kBadArgs) {
    // The checks in the loop don't stop at a failure, so the row's name is needed to tell which
    // command line went wrong.
    SCOPED_TRACE(bad.name);
    const ParsedArgs p = ParseSimArgs(bad.args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_FALSE(p.help);
    EXPECT_FALSE(p.version);
    // The message has to name the culprit, so a row that is refused for some other reason than its
    // own fails here.
    EXPECT_NE(p.error.find(bad.named), std::string::npos) << p.error;
    EXPECT_TRUE(p.error.ends_with(" (see valdrim-sim --help)")) << p.error;
    // This matters for the row with a line break inside the digits: the break must be shown as
    // '?', or the error would spread over two lines.
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
  }
}

// Values at the edge of what is allowed, the requests that override errors, and the defaults.
TEST(SimOptions, AcceptedValues) {
  // 86399999 is the largest clock, one below the refused 86400000, and a step of 0 is allowed.
  // Three fighters are given, because two is the least number and not the exact one.
  const ParsedArgs p = ParseSimArgs({"--battles", "100000", "--clock", "86399999", "--clock-step", "0", "--lang",
                                     "zh", "--quiet", "0123456789", "9876543210", "5555555555"});
  // A fatal check, since the lines after it read through the optional, which is empty after an
  // error.
  ASSERT_TRUE(p.options.has_value()) << p.error;
  EXPECT_EQ(p.options->battles, 100000);
  EXPECT_EQ(p.options->clock, 86'399'999u);
  EXPECT_EQ(p.options->language, Language::Chinese);
  EXPECT_EQ(p.options->output, SimOutput::Quiet);
  EXPECT_EQ(p.options->digits.size(), 3u);
  // One fighter alone would be refused, yet --help wins even when it comes after that fighter.
  EXPECT_TRUE(ParseSimArgs({"0000000000", "--help"}).help);
  EXPECT_TRUE(ParseSimArgs({"-h"}).help);
  // In the same way --version wins over a battle count of 0, which is an error without it.
  EXPECT_TRUE(ParseSimArgs({"--version", "--battles", "0"}).version);
  // Repeating a flag is harmless, whereas --odds or --league given twice is refused.
  const ParsedArgs twice = ParseSimArgs({"--trace", "--trace", "0000000000", "1111111111"});
  ASSERT_TRUE(twice.options.has_value());
  EXPECT_EQ(twice.options->output, SimOutput::Trace);
  const ParsedArgs defaults = ParseSimArgs({"0000000000", "1111111111"});
  ASSERT_TRUE(defaults.options.has_value());
  EXPECT_EQ(defaults.options->battles, 1);
  // A missing clock stays empty instead of becoming 0, because 0 is a clock the user may ask for.
  EXPECT_FALSE(defaults.options->clock.has_value());
  EXPECT_EQ(defaults.options->output, SimOutput::Log);
}

// A champion code may stand where ten digits would, while a replay code is accepted only as the
// value of --replay.
TEST(SimOptions, CodesAndReplays) {
  const ParsedArgs codes = ParseSimArgs({"--codes", "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE", "0000000000"});
  ASSERT_TRUE(codes.options.has_value()) << codes.error;
  EXPECT_TRUE(codes.options->codes);
  // The code is kept as it was typed, in the same list as plain digits.
  EXPECT_EQ(codes.options->digits.front(), "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE");
  // --trace and --lang may go with a replay, as they change only what is shown. The table above
  // refuses --clock, --battles and --codes beside it.
  const ParsedArgs replay = ParseSimArgs({"--trace", "--lang", "zh", "--replay", kReplay});
  ASSERT_TRUE(replay.options.has_value()) << replay.error;
  EXPECT_EQ(replay.options->replay, kReplay);
  EXPECT_TRUE(replay.options->digits.empty());
}

// The option --odds takes two fighters, the first of which may be attached with an equals sign
// while the second is the next word.
TEST(SimOptions, Odds) {
  constexpr char kChampion[] = "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE";
  // An accepted command line with the fields it must produce.
  struct Good {
    std::vector<std::string> args;
    std::array<std::string, 2> fighters;
    int battles;
    uint64_t seed;
    bool json;
  };
  // The first row shows the defaults: 10,000 battles and seed 0, where a plain run plays 1 battle.
  // The second attaches the first fighter and uses the largest seed, UINT64_MAX. The third puts
  // the other options before --odds and sets a champion against itself.
  const Good goods[] = {
      {{"--odds", "0123456789", "9876543210"}, {"0123456789", "9876543210"}, 10'000, 0, false},
      {{"--odds=0123456789", kChampion, "--battles=5", "--seed", "18446744073709551615", "--json"},
       {"0123456789", kChampion},
       5,
       UINT64_MAX,
       true},
      {{"--json", "--seed=7", "--battles", "1", "--odds", kChampion, kChampion}, {kChampion, kChampion}, 1, 7, true},
  };
  for (const Good& good : goods) {
    SCOPED_TRACE(good.args.front());
    const ParsedArgs p = ParseSimArgs(good.args);
    ASSERT_TRUE(p.options.has_value()) << p.error;
    EXPECT_EQ(p.options->odds, good.fighters);
    EXPECT_EQ(p.options->battles, good.battles);
    EXPECT_EQ(p.options->seed, good.seed);
    EXPECT_EQ(p.options->json, good.json);
    // The fighters go into odds alone; digits stays empty, as it does for a replay.
    EXPECT_TRUE(p.options->digits.empty());
  }
  // The same two words as in the first row, without --odds, ask for a plain run.
  EXPECT_FALSE(ParseSimArgs({"0123456789", "9876543210"}).options->odds.has_value());
}

TEST(SimOptions, League) {
  // A single dash is taken as the league's name and not as an unknown option, unlike "-v" in the
  // table.
  const ParsedArgs defaults = ParseSimArgs({"--league", "-"});
  ASSERT_TRUE(defaults.options.has_value()) << defaults.error;
  EXPECT_EQ(defaults.options->league, "-");
  EXPECT_EQ(defaults.options->meetings, kDefaultMeetings);
  EXPECT_EQ(defaults.options->seed, 0u);
  EXPECT_FALSE(defaults.options->json || defaults.options->csv || defaults.options->codes);
  EXPECT_FALSE(defaults.options->odds.has_value());

  // 1000 meetings is the most allowed, since the table refuses 1001. Here --codes and --lang are
  // accepted, though both are refused beside --odds.
  const ParsedArgs chosen =
      ParseSimArgs({"--csv", "--meetings=1000", "--league=friends.txt", "--seed", "5", "--codes", "--lang", "zh"});
  ASSERT_TRUE(chosen.options.has_value()) << chosen.error;
  EXPECT_EQ(chosen.options->league, "friends.txt");
  EXPECT_EQ(chosen.options->meetings, 1000u);
  EXPECT_EQ(chosen.options->seed, 5u);
  EXPECT_TRUE(chosen.options->csv && chosen.options->codes);
  EXPECT_EQ(chosen.options->language, Language::Chinese);
  // One meeting is the least, as 0 is refused. --json is tried apart from --csv because the two
  // exclude each other.
  EXPECT_TRUE(ParseSimArgs({"--league", "-", "--json", "--meetings", "1"}).options->json);
}

// --option=value gives the same options as --option value.
TEST(SimOptions, AttachedValues) {
  // Both spellings are mixed with plain fighters, which must not be taken for values of the
  // options before them.
  const ParsedArgs p = ParseSimArgs({"--battles=3", "--clock=86399999", "--clock-step=0", "--lang=zh", "0123456789",
                                     "9876543210"});
  ASSERT_TRUE(p.options.has_value()) << p.error;
  EXPECT_EQ(p.options->battles, 3);
  EXPECT_EQ(p.options->clock, 86'399'999u);
  EXPECT_EQ(p.options->clockStep, 0u);
  EXPECT_EQ(p.options->language, Language::Chinese);
  // A step other than 0 shows that the attached number is really read, which the 0 above could not
  // show alone.
  const ParsedArgs step = ParseSimArgs({"--clock-step=7", "0123456789", "9876543210"});
  ASSERT_TRUE(step.options.has_value()) << step.error;
  EXPECT_EQ(step.options->clockStep, 7u);
}

}  // namespace
}  // namespace vald
