#include "frontend/OddsArena.h"

#include "core/Game.h"

namespace vald {
namespace {

// The clock a fresh game reads: the same millisecond at every build of the battle.
class HeldClock final : public Clock {
 public:
  uint32_t TimeOfDayMs() override { return reading; }
  uint32_t reading = 0;
};

// Shows nothing; counts the actions and the rules' questions, and takes the
// battle's end from the rules' question for new digits, whose kept column is the
// winner's.
class QuietDisplay final : public Display {
 public:
  void Begin() {
    actions_ = 0;
    questions_ = 0;
    winner_ = kNobody;
  }
  bool Ended() const { return winner_ != kNobody; }
  BattleOutcome Outcome() const { return {winner_, actions_}; }
  uint32_t Questions() const { return questions_; }

  void SetFighterLeft(int, int) override {}
  void DrawFighter(int, int, int) override {}
  void OverlayEffect(int, int) override {}
  void DrawGrave(int) override {}
  void SetStatus(const std::string&) override { ++actions_; }
  void RefreshStats(const TFighter (&)[2]) override {}
  void SetValueLabel(int, int, const std::string&) override {}
  void SetStartCaption(const std::string&) override {}
  void SetTimerOn(bool) override {}
  void ProcessMessages() override { Asked(); }
  // The next battle starts afresh in Play: the answer only lets the tick end.
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    if (winner_ == kNobody) winner_ = question.keptSide;
    return {question.digits, {}};
  }
  void MessageBox(const std::string&, const std::string&) override { Asked(); }

 private:
  // Up to the digit dialog, where a replay of the battle ends.
  void Asked() {
    if (winner_ == kNobody) ++questions_;
  }

  uint32_t actions_ = 0;
  uint32_t questions_ = 0;
  int winner_ = kNobody;
};

}  // namespace

class OddsArena::Arena {
 public:
  Arena() { game.SetDisplay(display); }

  HeldClock clock;
  QuietDisplay display;
  Game game{clock, Language::English};
};

OddsArena::OddsArena() : arena_(std::make_unique<Arena>()) {}

OddsArena::~OddsArena() = default;

RunSnapshot BattleStart(const std::array<FighterEntry, 2>& sides, const BattleDraw& draw) {
  RunSnapshot ready;
  ready.generatorState = draw.generatorState;
  for (int side = 0; side < 2; ++side) {
    ready.state.Digits[side] = sides[side].digits;
    ready.state.BornFrom[side] = sides[side].digits;
    if (sides[side].champion) ready.state.Fighters[side] = sides[side].champion->fighter;
  }
  return ready;
}

uint32_t OddsArena::Questions() const { return arena_->display.Questions(); }

BattleOutcome OddsArena::Play(const std::array<FighterEntry, 2>& sides, const BattleDraw& draw) {
  Game& game = arena_->game;
  game.Restore(BattleStart(sides, draw));
  arena_->clock.reading = draw.clockReading;
  for (int side = 0; side < 2; ++side) {
    if (!sides[side].champion) game.BuildFighter(side);
  }
  arena_->display.Begin();
  game.StartClick();
  while (!arena_->display.Ended()) game.ActionTimerTimer();
  return arena_->display.Outcome();
}

}  // namespace vald
