#include "SimOptions.h"

#include <charconv>

#include "core/Random.h"
#include "frontend/ChampionCode.h"
#include "frontend/CodeRefusals.h"
#include "frontend/ReplayCode.h"

namespace vald {

const char kSimUsage[] =
    "usage: valdrim-sim [--battles N] [--clock MS] [--clock-step MS] [--lang en|zh] [--trace | --quiet]\n"
    "                   [--codes] DIGITS DIGITS [DIGITS ...]\n"
    "       valdrim-sim [--lang en|zh] [--trace | --quiet] --replay CODE\n"
    "       valdrim-sim -h | --help | --version\n"
    "\n"
    "Runs Valdrim battles headless with the real rules.\n"
    "  DIGITS           ten digits 0-9: the first two build sides One and Two,\n"
    "                   later ones rebuild each battle's loser in turn;\n"
    "                   a champion's code instead brings that champion in\n"
    "  --codes          end with two lines: 'replay CODE' for the run played and\n"
    "                   'champion CODE' for the last winner\n"
    "  --replay CODE    play a replay code again, exactly as it was played\n"
    "  --battles N      stop after the N-th battle has ended (default 1)\n"
    "  --clock MS       first time-of-day reading in ms, 0 to 86399999 (default: real UTC time)\n"
    "  --clock-step MS  added to the clock at every later reading (default 0)\n"
    "  --lang en|zh     English or Chinese texts (default en)\n"
    "  --trace          one line for every display call\n"
    "  --quiet          only the summary line\n"
    "  -h, --help       this text\n"
    "  --version        the program's version\n"
    "Options take their value as the next argument or after '=' (--battles=3).\n";

namespace {

// A whole decimal number in [min, max], nothing else.
std::optional<int64_t> ParseNumber(const std::string& text, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

// The argument as it may be quoted in the one-line error: control characters shown as '?'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  return out + "'";
}

bool IsDigits(const std::string& text) {
  if (text.size() != 10) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

ParsedArgs ParseSimArgs(const std::vector<std::string>& args) {
  ParsedArgs result;
  SimOptions options;
  bool outputChosen = false;
  auto fail = [&result](std::string message) {
    result.error = std::move(message) + " (see valdrim-sim --help)";
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> attached;  // the value of --option=value
    const size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string::npos) {
      attached = arg.substr(equals + 1);
      arg.resize(equals);
    }
    const bool takesValue =
        arg == "--battles" || arg == "--clock" || arg == "--clock-step" || arg == "--lang" || arg == "--replay";
    const bool isFlag = arg == "--help" || arg == "-h" || arg == "--version" || arg == "--trace" || arg == "--quiet" ||
                        arg == "--codes";
    if (attached && isFlag) return fail("option " + arg + " takes no value");
    if (arg == "--help" || arg == "-h") {
      result.help = true;
      return result;
    }
    if (arg == "--version") {
      result.version = true;
      return result;
    }
    if (arg == "--codes") {
      options.codes = true;
      continue;
    }
    if (arg == "--trace" || arg == "--quiet") {
      const SimOutput output = arg == "--trace" ? SimOutput::Trace : SimOutput::Quiet;
      if (outputChosen && options.output != output) return fail("--trace and --quiet exclude each other");
      outputChosen = true;
      options.output = output;
      continue;
    }
    if (takesValue) {
      if (!attached && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
      const std::string value = attached ? *attached : args[++i];
      if (arg == "--replay") {
        const ReadReplay read = ReadReplayCode(value);
        if (read.problem != CodeProblem::None) {
          return fail("--replay takes a replay code; " + Quoted(value) + ' ' +
                      CodeRefusalPhrase(CodeKind::Replay, read.problem));
        }
        options.replay = value;
      } else if (arg == "--lang") {
        if (value == "en") {
          options.language = Language::English;
        } else if (value == "zh") {
          options.language = Language::Chinese;
        } else {
          return fail("--lang takes en or zh, not " + Quoted(value));
        }
      } else if (arg == "--battles") {
        const auto n = ParseNumber(value, 1, INT32_MAX);
        if (!n) return fail("--battles takes a whole number from 1 to 2147483647, not " + Quoted(value));
        options.battles = static_cast<int>(*n);
      } else {
        const auto ms = ParseNumber(value, 0, kMsPerDay - 1);
        if (!ms) return fail(arg + " takes milliseconds from 0 to 86399999, not " + Quoted(value));
        if (arg == "--clock") {
          options.clock = static_cast<uint32_t>(*ms);
        } else {
          options.clockStep = static_cast<uint32_t>(*ms);
        }
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return fail("unknown option " + Quoted(args[i]));
    if (LooksLikeChampionCode(arg)) {
      const ReadChampion read = ReadChampionCode(arg);
      if (read.problem != CodeProblem::None) return fail(Quoted(arg) + ' ' + CodeRefusalPhrase(CodeKind::Champion, read.problem));
    } else if (!IsDigits(arg)) {
      return fail("DIGITS must be exactly ten characters 0 to 9 or a champion code, not " + Quoted(arg));
    }
    options.digits.push_back(arg);
  }
  if (options.replay) {
    if (!options.digits.empty()) return fail("--replay plays its code alone: no DIGITS with it");
    if (options.codes) return fail("--replay and --codes exclude each other");
    if (options.clock || options.clockStep != 0) return fail("--replay takes its clock from its code: no --clock with it");
    if (options.battles != 1) return fail("--replay plays its code to the end: no --battles with it");
  } else if (options.digits.size() < 2) {
    return fail("at least two DIGITS are needed, one for each side");
  }
  result.options = std::move(options);
  return result;
}

}  // namespace vald
