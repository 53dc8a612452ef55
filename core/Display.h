// The calls through which the battle rules show what happens and ask for digits.
//
// Who provides them: each front end, by deriving from Display and handing the
// object to Game::SetDisplay before the first click on Start. Today that is the
// Qt main window (ui/windows/MainWindow.h, carried out in MainWindowDisplay.cpp),
// the page's main window (web/PageMainWindow.h, which hands most calls on to the
// page's JavaScript through web/Page.h), the headless display of the simulator
// and the tests (sim/HeadlessDisplay.h), and the trace writer
// (frontend/TraceDisplay.h), which writes one line per call and passes it on.
//
// Who calls them: only the rules in core/, on the one thread the program has, in
// the order the rules make them: the turn cycle (TurnCycle.cpp: Game::StartClick
// and Game::ActionTimerTimer), PerformAction (PerformAction.cpp) and
// AwardExperience (AwardExperience.cpp). The front end never calls them itself,
// except ClickStart for a press of its Start button.
//
// Re-entry: most calls only change what is shown and return at once. Three can
// run the game's handlers before they return, and are marked below: a message
// box, the digit dialog and ProcessMessages let the front end handle pending
// input, so Game::StartClick, Game::RestoreKeys and a change of speed may run
// inside them, and so may ActionTimerTimer once the rules have switched the timer
// on again. A tick keeps the timer off while it runs, so ticks never nest.
// Nothing a call returns, apart from StartTag and the digits the dialog stores,
// changes what the rules compute.
//
// The fighter's sides are 0 (One) and 1 (Two). Texts are UTF-8.
#pragma once

#include <string>

namespace vald {

class Display {
 public:
  virtual ~Display() = default;

  // --- The fighter pictures (carried out with the drawing rules of the sprite sheets)

  // Left edge of the side's picture, in window pixels; the turn cycle moves both
  // before every action by the ratio of their HP.
  virtual void SetFighterLeft(int side, int x) = 0;
  // The side's picture shows its fighter's class in pose 0 (standing) or 1
  // (striking), side Two mirrored. Turn cycle and PerformAction.
  virtual void DrawFighter(int side, int pose) = 0;
  // Effect cell 0 to 7 combined into the side's current picture. PerformAction.
  virtual void OverlayEffect(int side, int cell) = 0;
  // The side's picture shows the grave. The turn cycle, when a fighter falls.
  virtual void DrawGrave(int side) = 0;

  // --- The main window's labels and bars

  // The status line shows text, replacing the last one. PerformAction.
  virtual void SetStatus(const std::string& text) = 0;
  // Every value label and bar shows the current fighters. The turn cycle, after
  // each action and after a new fighter is built.
  virtual void RefreshStats() = 0;
  // One value label shows text until the next RefreshStats (the fallen side's
  // death text). The turn cycle.
  virtual void SetValueLabel(int side, int row, const std::string& text) = 0;

  // --- The Start button and the action timer (turn cycle only)

  virtual void SetStartCaption(const std::string& text) = 0;
  // Tag: 0 stopped, 1 running; kept by the front end between calls.
  virtual int StartTag() const = 0;
  virtual void SetStartTag(int tag) = 0;
  // Runs Game::StartClick at once, as a press of Start would. Re-enters the game:
  // the tick that ends a battle clicks Start itself to ask for new digits.
  virtual void ClickStart() = 0;
  // While on, the front end calls Game::ActionTimerTimer once per speed
  // interval; while off, never. Switching on a running timer leaves its wait alone.
  virtual void SetTimerOn(bool on) = 0;

  // --- Modal: these return only when the user is done, and may re-enter the game

  // Handles every pending window message (repaints, clicks, keys), then returns.
  // PerformAction and the turn cycle, so that the user sees each moment of a tick.
  virtual void ProcessMessages() = 0;
  // The digit dialog; returns when it has closed, however it was closed. It reads
  // Attacker and stores Digits. The turn cycle, on Start with no battle running.
  virtual void ShowDigitDialog() = 0;
  // A message box with an OK button and no icon; returns when it is closed. The
  // turn cycle (the winner) and AwardExperience (a level gained).
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
};

}  // namespace vald
