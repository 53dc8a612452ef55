// The signature of the rules: long fixed runs of valdrim-sim --trace, pinned by the
// SHA-256 of their output. Any change to what the rules decide or show changes a digest;
// the failure names the command, so the traces of two builds can be compared with diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../RunProgram.h"
#include "sim/SimOptions.h"
#include "sim/Simulator.h"
#include "text/Texts.h"

namespace vald {
namespace {

struct PinnedRun {
  const char* name;
  const char* options;  // for valdrim-sim --trace
  const char* sha256;
  int family;           // whose champion reaches the top tier
  bool everyAction;     // every kind of action shows in it
};

void PrintTo(const PinnedRun& run, std::ostream* os) { *os << run.name; }

// One run per family, each until a champion of that family has been promoted twice; the
// Wizard run, which alone has Inferno and Curse, in both languages.
constexpr PinnedRun kRuns[] = {
    {"Knights", "--lang en --clock 12027305 --clock-step 4681 --battles 300 1687784499 3760789041",
     "96c314422d446a1e38f636116efdc300e504e49cff8eb1ad3d99d395947b7ac3", 0, false},
    {"Crusaders", "--lang zh --clock 28557498 --clock-step 4709 --battles 320 1865507388 2689672390",
     "c55b5974d1b69395f91c065cb83e48d7bfc8fc2441b6218a643610d5becfbf53", 1, false},
    {"Masters", "--lang en --clock 1454598 --clock-step 906 --battles 250 4275742905 3859867690",
     "d302100e8fc03f3329d1913923b2337a1fc269e13ce9c1d781ec7254ac017558", 2, false},
    {"Wizards", "--lang en --clock 49773677 --clock-step 2896 --battles 300 4298878845 6900874491",
     "cf9c354b0a01ab4eb341b46072c7978fbe59b155be1c9bc547b7ee0f621765be", 3, true},
    {"WizardsInChinese", "--lang zh --clock 49773677 --clock-step 2896 --battles 300 4298878845 6900874491",
     "717c01f92855abf3412ef80a72719c6c9081919f127d4649749224b08bf5648e", 3, true},
};

class SignatureRun : public ::testing::TestWithParam<PinnedRun> {};

TEST_P(SignatureRun, TraceHasItsPinnedDigest) {
  const PinnedRun& run = GetParam();
  const std::string command = std::string(VALDRIM_SIM) + " --trace " + run.options + " | sha256sum";
  const std::string digest = test::RunProgram(command).out.substr(0, 64);
  EXPECT_EQ(digest, run.sha256) << "the trace of\n  valdrim-sim --trace " << run.options
                                << " | sha256sum\nhas changed: compare that trace with the one of the last good build";
}

// What makes the run worth pinning, so that a run chosen again after a change of the rules
// still shows it: the family's two promotions, level-ups, and for some runs every action.
TEST_P(SignatureRun, ShowsWhatItIsPinnedFor) {
  const PinnedRun& run = GetParam();
  std::vector<std::string> args;
  std::istringstream words(std::string("--trace ") + run.options);
  for (std::string word; words >> word;) args.push_back(word);
  const ParsedArgs parsed = ParseSimArgs(args);
  ASSERT_TRUE(parsed.options.has_value()) << parsed.error;
  std::ostringstream out;
  RunSimulation(*parsed.options, out);

  const Texts t(parsed.options->language);
  std::set<int> classes;
  std::vector<std::string> statuses;
  int levelUps = 0;
  std::istringstream trace(out.str());
  for (std::string line; std::getline(trace, line);) {
    if (line.rfind("refresh ", 0) == 0) {
      std::istringstream values(line.substr(8));
      std::vector<int> v{std::istream_iterator<int>(values), std::istream_iterator<int>()};
      ASSERT_EQ(v.size(), 26u);
      classes.insert(v[0]);
      classes.insert(v[13]);
    } else if (line.rfind("status \"", 0) == 0) {
      statuses.push_back(line.substr(8, line.size() - 9));
    } else if (line.rfind("box \"" + t.Ui(kTextLevelUp) + "\"", 0) == 0) {
      ++levelUps;
    }
  }
  EXPECT_GT(levelUps, 0);
  EXPECT_TRUE(classes.count(run.family * 3 + 1)) << "no promotion to tier 1";
  EXPECT_TRUE(classes.count(run.family * 3 + 2)) << "no promotion to tier 2";
  if (!run.everyAction) return;

  // Each kind of action by the words its status line holds.
  const std::string hit = " " + t.Ui(kTextHit) + " ";
  const std::vector<std::string> kinds = {
      " " + t.Spell(kSpellFirstAid) + ", ",  " " + t.Spell(kSpellPowerCure) + ", ",
      " " + t.Ui(kTextCure) + " " + t.Ui(kTextMiss), hit + t.Ui(kTextMiss) + "!",
      " " + t.Ui(kTextMaxHit) + " ",          " " + t.Spell(0) + hit,
      " " + t.Spell(1) + hit,                " " + t.Spell(2) + hit,
      " " + t.Spell(3) + hit,                " " + t.Spell(4) + hit,
  };
  for (const std::string& kind : kinds) {
    EXPECT_TRUE(std::any_of(statuses.begin(), statuses.end(),
                            [&](const std::string& s) { return s.find(kind) != std::string::npos; }))
        << kind;
  }
  // A plain hit: side, the word, the other side.
  EXPECT_TRUE(std::any_of(statuses.begin(), statuses.end(), [&](const std::string& s) {
    return s.find(hit) == 1 && s.find(t.Ui(kTextMiss)) == std::string::npos;
  }));
}

INSTANTIATE_TEST_SUITE_P(Runs, SignatureRun, ::testing::ValuesIn(kRuns),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vald
