// Keeps the record of the run being played, as the rules go: it stands between
// the rules and their display to count the questions and keep the digit dialog's
// answers, and between the generator and the clock to keep the readings.
#pragma once

#include <cstddef>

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
  // A battle's fighters stand ready; the battle before it, if any, ended as the
  // digit dialog was asked.
  void BattleBegins(const RunSnapshot& now);

  bool RunBegun() const { return runBegun_; }
  bool BattleBegun() const { return battleBegun_ || battleEnded_; }
  // Everything since the first Start, up to now.
  RunRecord WholeRun() const;
  // The last battle that has ended, from its fighters standing ready to its last
  // box; before any has ended, the battle so far.
  RunRecord LastBattle() const;

  // Display: every call is passed on; the questions are counted.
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
  };

  void NoteInput(RunInput input);
  // The question begins, and ends as the guard goes.
  class Asking;
  RunRecord Between(const Mark& from, const Mark& to) const;
  Mark Now(const RunSnapshot& state) const;

  Clock* clock_;
  bool runBegun_ = false;
  uint32_t questions_ = 0;
  int depth_ = 0;  // questions under way
  RunRecord run_;  // since the first Start; its end is unused
  Mark battle_;    // the battle being fought
  bool battleBegun_ = false;
  bool battleEnded_ = false;
  Mark lastBattle_;
  Mark lastBattleEnd_;
};

}  // namespace vald
