// One run of the game: the battle state, the generator, the running flag and the
// rules that work on them. The front ends show what the rules tell them through
// Display and hand the player's input to StartClick, ActionTimerTimer and
// RestoreKeys (Display.h says who calls what, and when).
#pragma once

#include "Display.h"
#include "Random.h"
#include "RunRecorder.h"
#include "ValdType.h"
#include "text/Texts.h"

namespace vald {

class Game {
 public:
  // The display is attached later: the windows that carry it out are built around the game.
  Game(Clock& clock, Language language);

  // Every display call from now on goes to display. A front end whose window has
  // closed hands over a ClosedDisplay.
  void SetDisplay(Display& display) { recorder_.SetDisplay(display); }
  // Where the generator reseeds from from now on.
  void SetClock(Clock& clock) { recorder_.SetClock(clock); }

  const BattleState& state() const { return state_; }
  const Texts& texts() const { return texts_; }
  Language language() const { return texts_.language(); }
  // The running flag (the Tag of Start): 0 stopped, 1 running.
  int StartTag() const { return startTag_; }

  // The rules.
  void BuildFighter(int side);
  void PerformAction();
  void AwardExperience();

  // The turn cycle: the player's click on Start, in every front end (the tick that
  // ends a battle clicks it itself, unrecorded), and the action timer's tick.
  void StartClick();
  void ActionTimerTimer();

  // Ctrl/Alt restore keys of the main window: key is the virtual-key code.
  void RestoreKeys(int key, bool ctrl, bool alt);

  // One digit for a box of the digit dialog, which its Random button rolls from
  // the rules' generator while the rules wait for its answer. The record counts
  // the rolls, as a champion brought in afterwards leaves the generator where
  // they left it.
  int32_t RollDigit();

  // What the run has been so far, to be played again (RunRecorder.h).
  const RunRecorder& record() const { return recorder_; }
  RunSnapshot Snapshot() const { return {state_, generator_.State()}; }
  // Puts the game back as a snapshot held it, stopped, to play a record from there.
  void Restore(const RunSnapshot& snapshot);

 private:
  // Tests set up the state a rule starts from; nothing else writes it from outside.
  friend struct GameTestAccess;

  Display& ui() { return recorder_; }
  void SetStartTag(int tag);
  // Start is clicked, by the player (StartClick, recorded) or by the tick that ends a battle.
  void StartButtonClicked();
  void Cure();
  void Attack();

  RunRecorder recorder_;
  BattleState state_;
  Generator generator_;
  Texts texts_;
  int startTag_ = 0;
  // A tick is running and has not yet reached its own click on Start. A click on
  // Start meanwhile only resumes the battle; the tick announces its end, asks for
  // digits and switches the timer on.
  bool inTick_ = false;
};

}  // namespace vald
