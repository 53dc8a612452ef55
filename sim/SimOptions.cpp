/*
 * Turns the command line into SimOptions or a one-line refusal. ParseSimArgs goes through the
 * arguments once, checking each value by itself with ParseNumber, FighterRefusal or the replay
 * reader, and then checks which options go together. That second step waits for the end of the
 * loop, so the order of the options doesn't matter. The options reach the result only when both
 * steps pass, so later code can rely on fighters and codes that have been read once already.
 */
#include "SimOptions.h"

#include <charconv>

#include "core/Random.h"
#include "frontend/CodeRefusals.h"
#include "frontend/FighterEntry.h"
#include "frontend/ReplayCode.h"

namespace vald {

// Ranges and defaults are written out here by hand, so a change to kMostMeetings,
// kDefaultOddsBattles or a limit in ParseSimArgs has to be made in this text as well.
const char kSimUsage[] =
    "usage: valdrim-sim [--battles N] [--clock MS] [--clock-step MS] [--lang en|zh] [--trace | --quiet]\n"
    "                   [--codes] DIGITS DIGITS [DIGITS ...]\n"
    "       valdrim-sim [--lang en|zh] [--trace | --quiet] --replay CODE\n"
    "       valdrim-sim --odds A B [--battles N] [--seed S] [--json]\n"
    "       valdrim-sim --league FILE|- [--meetings K] [--seed S] [--json | --csv] [--codes] [--lang en|zh]\n"
    "       valdrim-sim -h | --help | --version\n"
    "\n"
    "Runs Valdrim battles headless with the real rules.\n"
    "  DIGITS           ten digits 0-9: the first two build sides One and Two,\n"
    "                   later ones rebuild each battle's loser in turn;\n"
    "                   a champion's code instead brings that champion in\n"
    "  --codes          end with two lines: 'replay CODE' for the run played and\n"
    "                   'champion CODE' for the last winner\n"
    "  --replay CODE    play a replay code again, exactly as it was played\n"
    "  --odds A B       how often each of two fighters (ten digits or a champion\n"
    "                   code each) beats the other, over many battles: each side's\n"
    "                   share of wins with its 95% interval, the mean length\n"
    "  --league FILE    a league of the entries in FILE ('-' for standard input),\n"
    "                   one a line: [name:] CODE-or-DIGITS, 2 to 64 of them; every\n"
    "                   pair meets K times: the standings, then the head-to-head;\n"
    "                   with --codes, every battle and its replay code\n"
    "  --meetings K     the battles of each pair of a league, 1 to 1000 (default 10)\n"
    "  --seed S         the odds' or league's random seed, 0 to 18446744073709551615\n"
    "                   (default 0)\n"
    "  --json           the odds or the league as one JSON object\n"
    "  --csv            the league as comma-separated values\n"
    "  --battles N      stop after the N-th battle has ended (default 1);\n"
    "                   with --odds, the battles played (default 10000)\n"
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
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number min, Number max) {
  Number value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that doesn't fit, so ptr != end refuses "3x". It skips
  // no blanks and takes no plus sign, and reports a number too large for the type in ec. "-5" is
  // read by a signed type and then fails against min; an unsigned type refuses it at the sign.
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

// The argument as it may be quoted in the one-line error: control characters shown as '?'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // control characters, turning UTF-8 text into question marks. Replacing line breaks keeps the
  // error on one line.
  for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  return out + "'";
}

// Why text names no fighter (neither ten digits nor a champion's code that
// reads), after what is expected of it; nothing when it names one.
std::optional<std::string> FighterRefusal(const std::string& text, const std::string& expected) {
  // An empty result means the text is accepted, so a caller's "if (refused = ...)" is true on
  // failure. Text that was taken for a code gets the reason why the code doesn't read; other text
  // gets the expected form.
  const ReadEntry read = ReadFighterEntry(text);
  if (read.entry) return std::nullopt;
  if (read.asCode) return Quoted(text) + ' ' + CodeRefusalPhrase(CodeKind::Champion, read.problem);
  return expected + ", not " + Quoted(text);
}

}  // namespace

// Stops at the first problem and returns it. Of help, version, options and error, a single one is
// set in what comes back.
ParsedArgs ParseSimArgs(const std::vector<std::string>& args) {
  ParsedArgs result;
  SimOptions options;
  // These record that an option was given, which its value can't show: --seed 0 leaves the seed at
  // its default, yet is still refused without --odds or --league.
  bool outputChosen = false;
  bool battlesChosen = false;
  bool seedChosen = false;
  bool languageChosen = false;
  bool meetingsChosen = false;
  // Returns a copy of result with the error set and options still empty, so that "return
  // fail(...)" ends the parse.
  auto fail = [&result](std::string message) {
    result.error = std::move(message) + " (see valdrim-sim --help)";
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> attached;  // the value of --option=value
    const size_t equals = arg.find('=');
    // The split is at the first '=', so --league=a=b names the file a=b. "--battles=" attaches an
    // empty value, which is not the same as none: it is refused as a number and doesn't take the
    // next argument.
    if (arg.starts_with("--") && equals != std::string::npos) {
      attached = arg.substr(equals + 1);
      arg.resize(equals);
    }
    const bool takesValue = arg == "--battles" || arg == "--clock" || arg == "--clock-step" || arg == "--lang" ||
                            arg == "--replay" || arg == "--seed" || arg == "--league" ||
                            arg == "--meetings";
    const bool isFlag = arg == "--help" || arg == "-h" || arg == "--version" || arg == "--trace" || arg == "--quiet" ||
                        arg == "--codes" || arg == "--json" || arg == "--csv";
    if (attached && isFlag) return fail("option " + arg + " takes no value");
    // Help and version end the parse at once: later arguments are not looked at, but a mistake
    // before them has already been reported.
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
    if (arg == "--json") {
      options.json = true;
      continue;
    }
    if (arg == "--csv") {
      options.csv = true;
      continue;
    }
    // Takes two values, so it is in neither takesValue nor isFlag and reads its own arguments.
    if (arg == "--odds") {
      if (options.odds) return fail("--odds is given twice");
      std::array<std::string, 2> fighters;
      for (std::string& fighter : fighters) {
        if (!attached && i + 1 >= args.size()) return fail("option --odds needs two fighters");
        fighter = attached ? *attached : args[++i];
        // Clearing the attached value sends the second round to the next argument: --odds=A B
        // takes A from after the '=' and B from the list.
        attached.reset();
        if (const auto refused = FighterRefusal(fighter, "--odds takes ten digits 0 to 9 or a champion code")) {
          return fail(*refused);
        }
      }
      options.odds = fighters;
      continue;
    }
    if (arg == "--trace" || arg == "--quiet") {
      const SimOutput output = arg == "--trace" ? SimOutput::Trace : SimOutput::Quiet;
      // Giving the same one twice is accepted; only a mixture is refused.
      if (outputChosen && options.output != output) return fail("--trace and --quiet exclude each other");
      outputChosen = true;
      options.output = output;
      continue;
    }
    if (takesValue) {
      if (!attached && i + 1 >= args.size()) return fail("option " + arg + " needs a value");
      // The next argument is taken whatever it starts with, which is what lets "--league -" mean
      // standard input.
      const std::string value = attached ? *attached : args[++i];
      if (arg == "--league") {
        if (options.league) return fail("--league is given twice");
        if (value.empty()) return fail("--league takes a file's name or '-' for standard input");
        options.league = value;
      } else if (arg == "--meetings") {
        const auto k = ParseNumber<uint32_t>(value, 1, kMostMeetings);
        if (!k) return fail("--meetings takes a whole number from 1 to 1000, not " + Quoted(value));
        options.meetings = *k;
        meetingsChosen = true;
      } else if (arg == "--replay") {
        // The code is read here only to refuse a bad one early. Its text is what is kept, and
        // RunSimulation reads it again for the record.
        const ReadReplay read = ReadReplayCode(value);
        if (read.problem != CodeProblem::None) {
          return fail("--replay takes a replay code; " + Quoted(value) + ' ' +
                      CodeRefusalPhrase(CodeKind::Replay, read.problem));
        }
        options.replay = value;
      } else if (arg == "--lang") {
        languageChosen = true;
        if (value == "en") {
          options.language = Language::English;
        } else if (value == "zh") {
          options.language = Language::Chinese;
        } else {
          return fail("--lang takes en or zh, not " + Quoted(value));
        }
      } else if (arg == "--battles") {
        const auto n = ParseNumber<int64_t>(value, 1, INT32_MAX);
        if (!n) return fail("--battles takes a whole number from 1 to 2147483647, not " + Quoted(value));
        // The range just checked ends at INT32_MAX, so the cast loses nothing.
        options.battles = static_cast<int>(*n);
        battlesChosen = true;
      } else if (arg == "--seed") {
        const auto seed = ParseNumber<uint64_t>(value, 0, UINT64_MAX);
        if (!seed) return fail("--seed takes a whole number from 0 to 18446744073709551615, not " + Quoted(value));
        options.seed = *seed;
        seedChosen = true;
      } else {
        // What is left of takesValue here is --clock and --clock-step. A new name in that list
        // needs a branch of its own above, or its value would end up in clockStep.
        const auto ms = ParseNumber<int64_t>(value, 0, kMsPerDay - 1);
        if (!ms) return fail(arg + " takes milliseconds from 0 to 86399999, not " + Quoted(value));
        if (arg == "--clock") {
          options.clock = static_cast<uint32_t>(*ms);
        } else {
          options.clockStep = static_cast<uint32_t>(*ms);
        }
      }
      continue;
    }
    // args[i] is quoted rather than arg, which has lost its '=value' by now. A lone "-" passes
    // this test and is refused as a fighter below.
    if (arg.size() > 1 && arg[0] == '-') return fail("unknown option " + Quoted(args[i]));
    if (const auto refused = FighterRefusal(arg, "DIGITS must be exactly ten characters 0 to 9 or a champion code")) {
      return fail(*refused);
    }
    options.digits.push_back(arg);
  }
  if (options.json && options.csv) return fail("--json and --csv exclude each other");
  if (meetingsChosen && !options.league) return fail("--meetings goes with --league only");
  if (options.csv && !options.league) return fail("--csv goes with --league only");
  // The modes are tried in the order league, odds, replay, plain battles, and each branch refuses
  // what its mode can't use. --codes and --lang are not refused with a league, which uses both.
  if (options.league) {
    if (options.odds) return fail("--league and --odds exclude each other");
    if (!options.digits.empty()) return fail("--league reads its entries from its file: no DIGITS with it");
    if (options.replay) return fail("--league and --replay exclude each other");
    if (outputChosen) return fail("--league prints its standings: no --trace or --quiet with it");
    // The step is judged by its value, so --clock-step 0, the default, passes.
    if (options.clock || options.clockStep != 0) return fail("--league draws its clock readings from --seed: no --clock with it");
    if (battlesChosen) return fail("--league plays --meetings battles a pair: no --battles with it");
  } else if (options.odds) {
    if (!options.digits.empty()) return fail("--odds plays its two fighters alone: no DIGITS with it");
    if (options.replay) return fail("--odds and --replay exclude each other");
    if (options.codes) return fail("--odds and --codes exclude each other");
    if (outputChosen) return fail("--odds prints its numbers: no --trace or --quiet with it");
    if (options.clock || options.clockStep != 0) return fail("--odds draws its clock readings from --seed: no --clock with it");
    if (languageChosen) return fail("--odds prints numbers only: no --lang with it");
    // The default of 1 in SimOptions is for plain battles. The flag tells it from a 1 that was
    // asked for, so --odds A B --battles 1 plays one battle.
    if (!battlesChosen) options.battles = kDefaultOddsBattles;
  } else if (options.json || seedChosen) {
    return fail("--json and --seed go with --odds or --league only");
  } else if (options.replay) {
    if (!options.digits.empty()) return fail("--replay plays its code alone: no DIGITS with it");
    if (options.codes) return fail("--replay and --codes exclude each other");
    if (options.clock || options.clockStep != 0) return fail("--replay takes its clock from its code: no --clock with it");
    // Compared by value, so an explicit --battles 1 goes through with --replay.
    if (options.battles != 1) return fail("--replay plays its code to the end: no --battles with it");
  } else if (options.digits.size() < 2) {
    return fail("at least two DIGITS are needed, one for each side");
  }
  result.options = std::move(options);
  return result;
}

}  // namespace vald
