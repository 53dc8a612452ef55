// The turn cycle: the Start button's click and the action timer's tick.
#include "Game.h"
#include "Placement.h"
#include "text/MessagePatterns.h"

namespace vald {

void Game::SetStartTag(int tag) {
  startTag_ = tag;
  ui().NoteStartTag(tag);
}

void Game::StartClick() {
  recorder_.NoteStart(Snapshot());
  StartButtonClicked();
}

void Game::StartButtonClicked() {
  ui().NoteStartClick();
  if (startTag_ != 0) {
    ui().SetTimerOn(false);
    SetStartTag(0);
    ui().SetStartCaption(texts_.Ui(kTextStart));
    return;
  }
  // A fallen fighter inside a tick has not had its battle announced yet: the tick
  // does that, and then asks for digits with its own click.
  if (!inTick_ && (state_.Fighters[0].HP < 1 || state_.Fighters[1].HP < 1)) {
    const DigitAnswer answer = ui().AskDigits({state_.Digits, state_.Attacker});
    state_.Digits = answer.digits;
    for (int side = 0; side < 2; ++side) {
      if (answer.champions[side]) {
        state_.Fighters[side] = answer.champions[side]->fighter;
        state_.BornFrom[side] = answer.champions[side]->digits;
      } else if (state_.Attacker == OtherSide[side] || state_.Attacker == kNobody) {
        BuildFighter(side);
      }
    }
    recorder_.BattleBegins(Snapshot());
  }
  ui().RefreshStats(state_.Fighters);
  // Inside a tick the tick switches the timer on as it ends: no tick starts within another.
  if (!inTick_) ui().SetTimerOn(true);
  SetStartTag(1);
  ui().SetStartCaption(texts_.Ui(kTextStop));
}

void Game::ActionTimerTimer() {
  TFighter (&f)[2] = state_.Fighters;
  ui().NoteTick();
  ui().SetTimerOn(false);
  inTick_ = true;

  const int32_t r = generator_.Random(f[0].Speed + f[1].Speed);
  state_.Attacker = r < f[0].Speed ? 0 : 1;
  state_.Defender = OtherSide[state_.Attacker];

  const int32_t x = FighterLeft(f[0].HP, f[1].HP);
  ui().SetFighterLeft(0, x);
  ui().SetFighterLeft(1, x + kSideSpacing);
  ui().DrawFighter(0, 0, f[0].Class);
  ui().DrawFighter(1, 0, f[1].Class);
  ui().ProcessMessages();

  PerformAction();
  ui().RefreshStats(f);

  for (int side = 0; side < 2; ++side) {
    if (f[side].HP >= 1) continue;
    ui().SetTimerOn(false);
    ui().DrawGrave(state_.Defender);
    ui().ProcessMessages();
    for (int row = 1; row <= 9; ++row) ui().SetValueLabel(state_.Defender, row, texts_.Ui(kTextDead));
  }
  for (int side = 0; side < 2; ++side) {
    if (f[side].HP >= 1) continue;
    ui().MessageBox(Format(kPatternWinner, texts_.Ui(kTextWinerIs), state_.Attacker + 1), texts_.Ui(kTextFightResult));
    AwardExperience();
    inTick_ = false;
    SetStartTag(0);
    StartButtonClicked();
  }

  inTick_ = false;
  // A Stop clicked inside this tick leaves the battle paused.
  if (startTag_ == 1) ui().SetTimerOn(true);
}

}  // namespace vald
