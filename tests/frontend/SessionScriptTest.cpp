// Random players through the session: every input a player can give (Start and
// Stop at any moment, restore keys at any moment, before the first battle too,
// the digit dialog's typing, Random, OK, close box, champions brought back or
// pasted), with the battle and the whole run shared at random points. Every code
// the game makes must read back and replay exactly what was on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/VirtualKeyCodes.h"
#include "frontend/ChampionCode.h"
#include "frontend/DigitEntry.h"
#include "frontend/ReplayCode.h"
#include "frontend/Session.h"
#include "SessionSupport.h"

namespace vald {
namespace {

using test::Lines;
using test::MemoryShelf;
using test::Replayed;

// A code shared during play, with how far the play's trace had come.
struct Shared {
  ShareWhat what;
  std::string code;
  size_t linesThen;
  // Made in the open dialog or a box, whose line the play wrote only once it closed.
  bool inDialog;
  bool inBox;
  int battlesBegun;
};

// The player: a front end whose display answers every question with random input.
class RandomPlayer final : public Display, private DigitBoxes {
 public:
  RandomPlayer(uint32_t seed, int battles)
      : random_(seed), battles_(battles), clock_(static_cast<uint32_t>(random_() % kMsPerDay), static_cast<uint32_t>(random_() % 5000)),
        session_(clock_, Language::English),
        entry_([this] { return session_.RollDigit(); }, *this, Language::English) {
    session_.Attach(*this, nullptr, &shelf_, &trace_);
  }

  void Play() {
    // Restore keys before the first battle, sometimes.
    while (Chance(4)) PressKey();
    session_.StartClick();
    for (int ticks = 0; ended_ < battles_ && ticks < 200000; ++ticks) {
      Between();
      if (!timerOn_) session_.StartClick();  // a pause ends
      if (timerOn_) session_.ActionTimerTimer();
    }
  }

  const std::vector<std::string>& Trace() const { return trace_.lines; }
  const std::vector<Shared>& Codes() const { return shared_; }
  // Where the play's trace stood as each battle's digit dialog was asked: where a battle ended.
  const std::vector<size_t>& BattleEnds() const { return battleEnds_; }

  // Display: nothing to show; every question takes random input.
  void SetFighterLeft(int, int) override {}
  void DrawFighter(int, int, int) override {}
  void OverlayEffect(int, int) override {}
  void DrawGrave(int) override {}
  void SetStatus(const std::string&) override {}
  void RefreshStats(const TFighter (&)[2]) override {}
  void SetValueLabel(int, int, const std::string&) override {}
  void SetStartCaption(const std::string&) override {}
  void SetTimerOn(bool on) override { timerOn_ = on; }
  // Also the Random fill's, after every digit it rolls.
  void ProcessMessages() override {
    if (inDialog_) {
      if (Chance(40)) DialogInput();
      return;
    }
    if (Chance(20)) session_.StartClick();
    if (Chance(20)) PressKey();
    MaybeShare();
  }
  void MessageBox(const std::string&, const std::string&) override {
    inBox_ = true;
    MaybeShare();
    inBox_ = false;
  }
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    battleEnds_.push_back(trace_.lines.size());
    if (question.keptSide != kNobody) ++ended_;
    entry_.Show(question);
    inDialog_ = true;
    open_ = true;
    keptSide_ = question.keptSide;
    for (int steps = 0; open_; ++steps) {
      if (steps > 8 || Chance(3)) {
        if (Chance(8)) {
          entry_.Close();
        } else {
          entry_.Confirm();
        }
      } else {
        DialogInput();
      }
    }
    inDialog_ = false;
    ++answered_;
    return entry_.Answer();
  }

 private:
  bool Chance(int oneIn) { return random_() % static_cast<unsigned>(oneIn) == 0; }
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void PressKey() {
    const int key = Chance(2) ? kKeyF1 + Below(12) : 'A' + Below(26);
    const bool ctrl = Chance(2);
    session_.RestoreKeys(key, ctrl, !ctrl || Chance(2));
  }

  void Between() {
    if (Chance(15)) session_.StartClick();
    if (Chance(10)) PressKey();
    MaybeShare();
  }

  void MaybeShare() {
    if (!Chance(12)) return;
    const ShareWhat what = Chance(2) ? ShareWhat::Battle : ShareWhat::Run;
    const ShareAnswer answer = session_.Share(what);
    if (answer.code) shared_.push_back({what, *answer.code, trace_.lines.size(), inDialog_, inBox_, answered_});
  }

  // One thing a player does in the open dialog; the Random fill lets more happen inside it.
  void DialogInput() {
    MaybeShare();
    switch (Below(depth_ > 0 ? 4 : 6)) {
      case 0:
      case 1:
        boxes_[Below(2)][Below(DigitEntry::kRows)] = std::to_string(Below(10));
        break;
      case 2:
        BringBack();
        break;
      case 3:
        if (Chance(4)) entry_.Confirm();
        break;
      default:
        ++depth_;
        entry_.FillAtRandom();
        --depth_;
    }
  }

  // A kept champion, or a winner's code pasted, comes in for the open column.
  void BringBack() {
    const int side = keptSide_ == kNobody ? Below(2) : OtherSide[keptSide_];
    if (Chance(2) && !session_.Kept().Entries().empty()) {
      if (const auto champion = session_.KeptChampion(static_cast<size_t>(Below(static_cast<int>(session_.Kept().Entries().size()))))) {
        entry_.BringChampion(side, *champion);
      }
    } else if (session_.LastWinnerCode()) {
      entry_.Paste(side, 0, *session_.LastWinnerCode());
    }
  }

  // DigitBoxes.
  std::optional<int32_t> BoxValue(int side, int row) override {
    const std::string& text = boxes_[side][row];
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
  }
  void SetBoxText(int side, int row, const std::string& text) override { boxes_[side][row] = text; }
  void EnableBox(int, int, bool) override {}
  void ShowError(const std::string&, const std::string&) override {}
  void Hide() override { open_ = false; }

  std::mt19937 random_;
  int battles_;
  SteppingClock clock_;
  MemoryShelf shelf_;
  Lines trace_;
  Session session_;
  DigitEntry entry_;
  std::array<std::array<std::string, DigitEntry::kRows>, 2> boxes_;
  std::vector<Shared> shared_;
  std::vector<size_t> battleEnds_;
  bool timerOn_ = false;
  bool inDialog_ = false;
  bool inBox_ = false;
  bool open_ = false;
  int depth_ = 0;
  int keptSide_ = kNobody;
  int ended_ = 0;
  int answered_ = 0;  // dialogs answered: battles begun
};

// What the play had shown when the code was made, ending at `end` lines of its
// trace: made in a box, the box's line, written as it closed, is the replay's last;
// made in the open dialog, so is the dialog's, without the answer it had not given.
std::vector<std::string> Shown(std::vector<std::string> replay, const Shared& shared, size_t& end) {
  if (shared.inBox) ++end;
  if (shared.inDialog && !replay.empty() && replay.back().rfind("dialog", 0) == 0) replay.pop_back();
  return replay;
}

// The replay shows the play's lines as they stood when the code was made.
void ExpectShownAsPlayed(const std::vector<std::string>& replay, const std::vector<std::string>& play,
                         const Shared& shared) {
  size_t end = shared.linesThen;
  const std::vector<std::string> shown = Shown(replay, shared, end);
  ASSERT_EQ(shown.size(), end) << shared.code;
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), play.begin())) << shared.code;
}

// A battle plays from its fighters standing ready: from its first tick on, the
// replay is the play's lines before the share, or before that battle's end.
void ExpectBattleAsPlayed(const std::vector<std::string>& replay, const RandomPlayer& player, const Shared& shared) {
  const auto firstTick = std::find(replay.begin(), replay.end(), "tick");
  if (firstTick == replay.end()) return;  // a battle not begun: nothing shown but its fighters
  size_t then = shared.linesThen;
  const std::vector<std::string> ticks = Shown({firstTick, replay.end()}, shared, then);
  std::vector<size_t> ends = player.BattleEnds();
  ends.push_back(then);
  const std::vector<std::string>& play = player.Trace();
  const bool found = std::any_of(ends.begin(), ends.end(), [&](size_t end) {
    return end <= then && end >= ticks.size() &&
           std::equal(ticks.begin(), ticks.end(), play.begin() + static_cast<long>(end - ticks.size()));
  });
  EXPECT_TRUE(found) << shared.code;
}

TEST(SessionScripts, EveryCodeTheGameMakesReplaysWhatWasShown) {
  int codes = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomPlayer player(seed, seed % 20 == 0 ? 115 : 2 + static_cast<int>(seed % 7));
    player.Play();
    for (const Shared& shared : player.Codes()) {
      ASSERT_EQ(ReadReplayCode(shared.code).problem, CodeProblem::None) << shared.code;
      const std::vector<std::string> replay = Replayed(shared.code);
      // A run of more battles than are kept begins at its oldest battle kept.
      const bool fromABattle =
          shared.what == ShareWhat::Battle || shared.battlesBegun > static_cast<int>(RunRecorder::kMostBattles);
      if (fromABattle) {
        ExpectBattleAsPlayed(replay, player, shared);
      } else {
        ExpectShownAsPlayed(replay, player.Trace(), shared);
      }
      ++codes;
    }
  }
  EXPECT_GT(codes, 100);
}

}  // namespace
}  // namespace vald
