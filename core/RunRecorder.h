// Keeps the record of the run being played, as the rules go: it stands between
// the rules and their display to count the questions and keep the digit dialog's
// answers, and between the generator and the clock to keep the readings.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "ForwardingDisplay.h"
#include "Random.h"
#include "RunRecord.h"

namespace vald {

class RunRecorder final : public ForwardingDisplay, public Clock {
 public:
  explicit RunRecorder(Clock& clock) : clock_(&clock) {}

  void SetDisplay(Display& display) { SetInner(display); }
  void SetClock(Clock& clock) { clock_ = &clock; }

  // The player's input, as the rules take it. The first Start begins the run
  // from the state the rules hold then.
  void NoteStart(const RunSnapshot& now);
  void NoteKey(int32_t key, bool ctrl, bool alt);
  // The digit dialog's Random drew one digit from the rules' generator.
  void NoteRoll() { ++rolls_; }
  // A battle's fighters stand ready; the battle before it, if any, ended as the
  // digit dialog was asked.
  void BattleBegins(const RunSnapshot& now);

  bool RunBegun() const { return runBegun_; }
  bool BattleBegun() const { return battleBegun_ || battleEnded_; }
  // Everything since the first Start, up to now; of a run of more than
  // kMostBattles battles, the last kMostBattles, so that a long run neither
  // grows without end nor gives a code too long to share.
  RunRecord WholeRun() const;
  static constexpr size_t kMostBattles = 100;
  // The battle the player sees: the one being fought, from its fighters standing
  // ready up to now, once it has had a tick; until then the pictures still show
  // the battle that ended, which it is, up to its last box. Nothing before any
  // battle began.
  RunRecord BattleOnScreen() const;

  // Display: every call is passed on; the questions are counted.
  void NoteTick() override;
  void ProcessMessages() override;
  DigitAnswer AskDigits(const DigitQuestion& question) override;
  void MessageBox(const std::string& text, const std::string& caption) override;

  // Clock: every reading is kept.
  uint32_t TimeOfDayMs() override;

 private:
  // Where a part of the record begins.
  struct Mark {
    RunSnapshot start;
    uint32_t questions = 0;
    size_t inputs = 0;
    size_t answers = 0;
    size_t readings = 0;
    // Inside a question: a record that ends here ends once the input that fell in it is played.
    bool inside = false;
  };

  void NoteInput(RunInput input);
  // The question begins, and ends as the guard goes.
  class Asking;
  // From a battle's start, the record goes on with a press of Start.
  RunRecord Between(const Mark& from, const Mark& to, bool fromABattle) const;
  Mark Now(const RunSnapshot& state) const;
  // Keeps the last kMostBattles battles only: the run kept begins at the oldest of them.
  void ForgetTheOldestBattles();

  Clock* clock_;
  bool runBegun_ = false;
  uint32_t questions_ = 0;
  int depth_ = 0;  // questions under way
  // The run kept: where it begins, and what the rules took since.
  Mark runStart_;
  bool runFromABattle_ = false;
  std::vector<RunInput> inputs_;
  std::vector<RecordedAnswer> answers_;
  uint32_t rolls_ = 0;  // since the digit dialog was last asked
  std::vector<uint32_t> readings_;
  // Where each battle of the run kept began (up to twice kMostBattles); the last
  // is the battle being fought.
  std::deque<Mark> battles_;
  bool battleBegun_ = false;
  bool battleTicked_ = false;  // the battle being fought has had a tick
  bool battleEnded_ = false;
  // The last battle that ended: where in battles_ it began, and its end.
  size_t lastBattle_ = 0;
  Mark lastBattleEnd_;
};

}  // namespace vald
