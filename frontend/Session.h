// One game as every front end plays it: the layer between the rules and the
// window, the page and the simulator, which does once what they all do around
// the rules.
//
// Who owns what. The session owns the game (the rules and their state, core/Game.h)
// with the record of the run, the trace writer when one is asked for, the kept
// champions and the last winner, a replay being watched, and what may be shared.
// It assembles the chain of displays between the rules and the front end's:
//
//   playing:   rules ─ record ─ keeping ─ [trace] ─ front end
//   replaying: rules ─ record ─ replay's gate ─ [trace] ─ recorded answers ─ pause ─ front end
//
// A front end owns only its toolkit's objects and the action timer. It hands the
// session its display, where it keeps champions (a ChampionShelf; none in the
// simulator) and what it shows beyond the display calls (a SessionScreen), then
// passes every input of the player here: Start, the timer's tick, the restore
// keys, the digit dialog's Random, sharing, a replay code. Nothing a front end
// does reaches the rules another way, so the record holds every input that can
// change what the rules compute, and every code made from it plays back exactly.
//
// Who calls what. The front end calls the session on its one thread, between the
// rules' calls or from inside one of their questions (ProcessMessages, the digit
// dialog, a message box), as it handles the player's input there. The session
// calls the front end back only through the display calls, the shelf and the
// screen; none of those may call the session again before returning, but for the
// questions, which handle input as the rules' questions always do.
//
// Work over many battles lives beside the game here, on games of its own, away
// from the thread that shows a battle: the odds of two fighters (Odds.h), and
// leagues (League.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ForwardingDisplay.h"
#include "core/Game.h"
#include "frontend/CodeText.h"
#include "frontend/KeptChampions.h"
#include "frontend/TraceDisplay.h"

namespace vald {

// Where a front end keeps the champions between runs: the desktop's file in the
// user's state folder, the page's storage.
class ChampionShelf {
 public:
  virtual ~ChampionShelf() = default;
  // The player keeps each battle's winner (the page has a switch for it).
  virtual bool KeepingOn() const { return true; }
  // The kept text; nothing when none was kept yet.
  virtual std::optional<std::string> Read() = 0;
  // The whole text, written so that a crash leaves the text before or this one.
  virtual void Write(const std::string& text) = 0;
  // Moves a kept text that does not read out of the way, never over another, and
  // returns the name it was given.
  virtual std::string SetAside() = 0;
  // Unix time in milliseconds, for when a champion won.
  virtual int64_t NowMs() = 0;
};

// What the front end shows beyond the rules' display calls.
class SessionScreen {
 public:
  virtual ~SessionScreen() = default;
  // The kept list was read or changed.
  virtual void KeptChanged() {}
  // A battle was won: the last winner's code changed.
  virtual void WinnerChanged() {}
  // A replay began, paused, went on or ended (Session::Replay says which).
  virtual void ReplayChanged() {}
  // A modal message with an OK button: a kept text set aside, a code refused.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

enum class ShareWhat { Battle, Run };
enum class ReplayState { None, Playing, Paused, Ended };

// What a share gives: the code, or nothing yet; and what to tell the player, in
// the game's language.
struct ShareAnswer {
  std::optional<std::string> code;
  std::string said;
};

class Session {
 public:
  // clock: where the generator reseeds from in play.
  Session(Clock& clock, Language language);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The front end's side, before the player can act. screen and shelf may be
  // null (the simulator); lines: where to write every display call as a trace
  // line, or null. Reads the kept champions.
  void Attach(Display& display, SessionScreen* screen, ChampionShelf* shelf, TraceLines* lines = nullptr);
  // The front end's window has closed: nothing more shows or is traced, every
  // question is answered at once, while a tick still on the stack unwinds. A
  // winner is still kept. May be called from inside the rules' calls.
  void CloseDisplay();

  const Game& game() const { return *game_; }
  Language language() const { return game_->language(); }
  const Texts& texts() const { return game_->texts(); }

  // --- The player's input

  // Start. In a replay it pauses and goes on; once the replay has ended it
  // begins a game of the player's own, as a new game, and starts it.
  void StartClick();
  // The action timer fired.
  void ActionTimerTimer();
  // A restore key; a replay plays only the keys pressed in it.
  void RestoreKeys(int key, bool ctrl, bool alt);
  // One digit for the digit dialog's Random button, drawn by the rules.
  int32_t RollDigit();

  // --- Sharing, answered at once, whatever is open

  bool CanShare(ShareWhat what) const;
  ShareAnswer Share(ShareWhat what) const;
  // The code of the side's fighter as it stands; nothing for a side not yet built.
  std::optional<std::string> ChampionCodeOf(int side) const;
  // The last battle's winner, as it stood once its experience was counted.
  const std::optional<std::string>& LastWinnerCode() const { return lastWinner_; }
  int LastWinnerSide() const { return lastWinnerSide_; }

  // --- Keeping

  bool KeepingOn() const { return shelf_ && shelf_->KeepingOn(); }
  const KeptChampions& Kept() const { return kept_; }
  // The kept champion at index, newest first.
  std::optional<Champion> KeptChampion(size_t index) const;
  // Said in a list of kept champions that has none: none kept yet, or keeping off.
  std::string EmptyKeptNote() const;

  // --- Challenges

  // A friend's champion stands for side One in the first digit dialog: a
  // champion code, or a challenge's link (ChallengeLink.h). A text that does not
  // read is refused with one message, and the game plays as always. After
  // Attach, before the first Start.
  bool Challenge(std::string_view codeOrLink);
  // The challenger, until the first digit dialog has answered: a front end's
  // dialog brings it into side One's column as it shows (DigitEntry::BringChampion).
  const std::optional<Champion>& Challenger() const { return challenger_; }
  // The challenger's battle has been won, and no other has begun: sharing it
  // sends the challenge back.
  bool ChallengeFought() const { return challenge_ == ChallengeState::Fought; }

  // --- Replays

  // Plays the code from its start in place of the game; a code that does not
  // read is refused with a message, and nothing changes. Not from inside the
  // rules' calls: the game they play goes.
  bool PlayReplay(std::string_view code);
  void PlayReplay(RunRecord record);
  ReplayState Replay() const { return replayState_; }

 private:
  // Tests set up the game's state as no front end can.
  friend struct SessionTestAccess;

  class Keeping;
  class Pause;
  enum class ChallengeState { None, Fighting, Fought };

  // Connects the game to the display: through the keeping layer in play, through
  // the replay's layers when there is one.
  void Connect();
  void NewGame();
  void LoadKept();
  void SetReplayState(ReplayState state);
  // A battle was won, or its winner's experience counted: keeps the side's fighter
  // in the place of its earlier states.
  void KeepWinner(int side);
  // The side's fighter is new (built, or brought in as a code).
  void NewFighter(int side, std::optional<std::string> code);
  // The digit dialog has answered: the challenger's battle begins, or none.
  void ChallengeAnswered(const DigitAnswer& answer);

  Clock& clock_;
  Language language_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Keeping> keeping_;
  std::unique_ptr<Pause> pause_;
  std::unique_ptr<TraceDisplay> trace_;
  std::unique_ptr<class ReplayPlayer> replay_;
  ReplayState replayState_ = ReplayState::None;
  // The front end's display; in play, reached through the switch below the
  // keeping layer, which turns to nothing once the window has closed.
  Display* display_ = nullptr;
  std::unique_ptr<ForwardingDisplay> shown_;
  ClosedDisplay nothing_;
  bool closed_ = false;  // the front end's window has closed
  SessionScreen* screen_ = nullptr;
  ChampionShelf* shelf_ = nullptr;
  TraceLines* lines_ = nullptr;
  KeptChampions kept_;
  bool keptUnread_ = false;  // the shelf's text did not read and is not yet set aside
  std::optional<std::string> lastWinner_;
  int lastWinnerSide_ = kNobody;
  // For each side, the kept entry that is its fighter's latest state, if any.
  std::array<std::string, 2> keptAs_;
  std::optional<Champion> challenger_;
  ChallengeState challenge_ = ChallengeState::None;
};

}  // namespace vald
