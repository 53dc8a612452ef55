// The command line of valdrim-sim. Options take their value as the next argument or after '='
// (--battles 3, --battles=3).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frontend/League.h"
#include "text/Language.h"

namespace vald {

enum class SimOutput { Log, Trace, Quiet };

struct SimOptions {
  int battles = 1;
  std::optional<uint32_t> clock;  // first time-of-day reading; none for the real clock
  uint32_t clockStep = 0;
  Language language = Language::English;
  SimOutput output = SimOutput::Log;
  // Each ten digits, or a champion's code that reads.
  std::vector<std::string> digits;
  // Ends the output with the run's replay code and the last winner's champion code.
  bool codes = false;
  // Plays this replay code instead of battles from digits.
  std::optional<std::string> replay;
  // The odds of these two fighters instead (--odds A B), each ten digits or a
  // champion's code that reads, over battles battles (default 10,000) from seed.
  std::optional<std::array<std::string, 2>> odds;
  uint64_t seed = 0;
  // The odds, or the league, as one JSON object.
  bool json = false;
  // A league instead (--league FILE): its entries' file, or "-" for standard
  // input; every pair meets meetings times. With codes, every battle's replay code.
  std::optional<std::string> league;
  uint32_t meetings = kDefaultMeetings;
  // The league's standings as comma-separated values.
  bool csv = false;
};

inline constexpr int kDefaultOddsBattles = 10'000;

struct ParsedArgs {
  std::optional<SimOptions> options;
  bool help = false;
  bool version = false;
  std::string error;  // set when none of the above; one line that ends by pointing to --help
};

ParsedArgs ParseSimArgs(const std::vector<std::string>& args);

extern const char kSimUsage[];

}  // namespace vald
