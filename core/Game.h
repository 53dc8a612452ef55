// One run of the game: the battle state, the generator and the rules that work on them.
#pragma once

#include "Display.h"
#include "Random.h"
#include "ValdType.h"
#include "text/Texts.h"

namespace vald {

class Game {
 public:
  // The display is attached later: the windows that carry it out are built around the game.
  Game(Clock& clock, Language language);

  void SetDisplay(Display& display) { display_ = &display; }
  Display& display() { return *display_; }

  BattleState& state() { return state_; }
  const BattleState& state() const { return state_; }
  Generator& generator() { return generator_; }
  const Texts& texts() const { return texts_; }
  Language language() const { return texts_.language(); }

  // The rules.
  void BuildFighter(int side);
  void PerformAction();
  void AwardExperience();

  // The turn cycle: the Start button's click and the action timer's tick.
  void StartClick();
  void ActionTimerTimer();

  // Ctrl/Alt restore keys of the main window: key is the virtual-key code.
  void RestoreKeys(int key, bool ctrl, bool alt);

 private:
  void Cure();
  void Attack();

  BattleState state_;
  Generator generator_;
  Texts texts_;
  Display* display_ = nullptr;
  // A tick is running and has not yet reached its own click on Start. A click on
  // Start meanwhile only resumes the battle; the tick announces its end, asks for
  // digits and switches the timer on.
  bool inTick_ = false;
};

}  // namespace vald
