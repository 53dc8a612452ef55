// The calls through which the battle rules show what happens and ask the player.
//
// Who owns what. The rules own the whole game: Game (Game.h) holds the battle
// state, the twenty digits last confirmed, the generator, the running flag (the
// Tag of Start) and whether a tick is under way, and decides every step of the
// turn cycle. A front end owns only what its toolkit needs to show them (widgets,
// the page's elements, lines of text) and the action timer that paces the ticks;
// it keeps no rule's state, reads none back to decide anything, and never calls the
// rules from inside one of these calls.
//
// Who provides them: each front end, by deriving from Display and handing the
// object to Game::SetDisplay before the player can press Start: the Qt main window
// (ui/windows/MainWindow.h, carried out in MainWindowDisplay.cpp), the page's main
// window (web/PageMainWindow.h) and the simulator's headless display
// (sim/HeadlessDisplay.h). The trace writer (frontend/TraceDisplay.h) stands
// between the rules and any of them, writes one line a call and passes it on.
//
// Who calls them: only the rules in core/, on the one thread the program has, in
// the order the rules make them: the turn cycle (TurnCycle.cpp), PerformAction
// (PerformAction.cpp) and AwardExperience (AwardExperience.cpp).
//
// What comes back the other way, from a front end into the rules, is the
// player's input, and only between calls or inside ProcessMessages and the two
// modal questions, which let the front end handle pending input: a press of
// Start (Game::StartClick, the one road for every front end), the action timer's
// tick (Game::ActionTimerTimer, while the rules have the timer on), a restore key
// (Game::RestoreKeys). A tick keeps the timer off while it runs, so ticks never
// nest. Nothing a call returns, apart from the digits asked for, changes what the
// rules compute.
//
// Sides are 0 (One) and 1 (Two). Texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ValdType.h"

namespace vald {

// What the digit dialog is asked: the digits it shows in its boxes, and the column
// that stays with the winner of the last battle, greyed (kNobody before the first).
struct DigitQuestion {
  DigitTable digits;
  int keptSide = kNobody;
};

// What the digit dialog answers: the twenty digits, and for a side whose column
// took a champion's code, that champion, who fights for the side as a kept winner
// does.
struct DigitAnswer {
  DigitTable digits{};
  std::array<std::optional<Champion>, 2> champions;

  bool operator==(const DigitAnswer&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;

  // --- The fighter pictures (drawn by the rules of the sprite sheets)

  // Left edge of the side's picture, in window pixels; the turn cycle moves both
  // before every action by the ratio of their HP.
  virtual void SetFighterLeft(int side, int x) = 0;
  // The side's picture shows a fighter of the class in pose 0 (standing) or 1
  // (striking), side Two mirrored. Turn cycle and PerformAction.
  virtual void DrawFighter(int side, int pose, int fighterClass) = 0;
  // Effect cell 0 to 7 combined into the side's current picture. PerformAction.
  virtual void OverlayEffect(int side, int cell) = 0;
  // The side's picture shows the grave. The turn cycle, when a fighter falls.
  virtual void DrawGrave(int side) = 0;

  // --- The main window's labels and bars

  // The status line shows text, replacing the last one. PerformAction.
  virtual void SetStatus(const std::string& text) = 0;
  // Every value label and bar shows these fighters. The turn cycle, after each
  // action and after a new fighter is built.
  virtual void RefreshStats(const TFighter (&fighters)[2]) = 0;
  // One value label shows text until the next RefreshStats (the fallen side's
  // death text). The turn cycle.
  virtual void SetValueLabel(int side, int row, const std::string& text) = 0;

  // --- The Start button and the action timer (turn cycle only)

  virtual void SetStartCaption(const std::string& text) = 0;
  // While on, the front end calls Game::ActionTimerTimer once per speed interval;
  // while off, never. Switching on a running timer leaves its wait alone.
  virtual void SetTimerOn(bool on) = 0;

  // --- Steps of the turn that show on no control. The trace writer records them;
  // a front end has nothing to do for them.

  // The action timer fired: the tick's first step follows.
  virtual void NoteTick() {}
  // Start was clicked, by the player or by the tick that ends a battle.
  virtual void NoteStartClick() {}
  // The running flag was set: 0 stopped, 1 running.
  virtual void NoteStartTag(int /*tag*/) {}

  // --- Questions: they return only when the player is done, and may run the
  // player's input (Game::StartClick, Game::RestoreKeys, a change of speed, and
  // Game::ActionTimerTimer once the rules have switched the timer on) before they
  // return

  // Handles every pending input and repaint, then returns. PerformAction and the
  // turn cycle, so that the player sees each moment of a tick.
  virtual void ProcessMessages() = 0;
  // The digit dialog; returns the twenty digits when it has closed: those
  // confirmed with OK, or, closed otherwise, those it was asked with and whatever
  // an OK that found an empty box had already taken; with them the champions that
  // a confirmed dialog brings in. The turn cycle, on Start with a fallen fighter.
  virtual DigitAnswer AskDigits(const DigitQuestion& question) = 0;
  // A message box with an OK button and no icon; returns when it is closed. The
  // turn cycle (the winner) and AwardExperience (a level gained).
  virtual void MessageBox(const std::string& text, const std::string& caption) = 0;
};

// What a front end whose window has closed answers, while a tick still on the
// stack unwinds: nothing shows, every box counts as closed at once, the digit
// dialog as closed without confirming.
class ClosedDisplay final : public Display {
 public:
  void SetFighterLeft(int, int) override {}
  void DrawFighter(int, int, int) override {}
  void OverlayEffect(int, int) override {}
  void DrawGrave(int) override {}
  void SetStatus(const std::string&) override {}
  void RefreshStats(const TFighter (&)[2]) override {}
  void SetValueLabel(int, int, const std::string&) override {}
  void SetStartCaption(const std::string&) override {}
  void SetTimerOn(bool) override {}
  void ProcessMessages() override {}
  DigitAnswer AskDigits(const DigitQuestion& question) override { return {question.digits, {}}; }
  void MessageBox(const std::string&, const std::string&) override {}
};

}  // namespace vald
