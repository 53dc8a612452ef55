/*
 * Runs one game at a time, played or replayed, and rewires the display layers between it and the
 * front end. In play the game's calls go through Keeping, then shown_, then the trace if there is
 * one, to the display, and Keeping picks out winners and new fighters on the way. In a replay a
 * ReplayPlayer drives a fresh game, whose calls reach the display through Pause. replayState_
 * decides what Start, a tick or a key does. Attach comes first, since both ways of wiring use the
 * display it sets.
 */
#include "frontend/Session.h"

#include "core/FighterLimits.h"
#include "core/ForwardingDisplay.h"
#include "frontend/ChallengeLink.h"
#include "frontend/ChampionCode.h"
#include "frontend/CodeRefusals.h"
#include "frontend/ReplayCode.h"
#include "frontend/ReplayPlayer.h"
#include "text/ShareTexts.h"

namespace vald {

// In play, right above the front end: keeps each battle's winner as the battle is
// won, before any box, and again once its experience is counted, as the rules
// ask for the next digits; and follows which fighter stands for each side.
class Session::Keeping final : public ForwardingDisplay {
 public:
  Keeping(Session& session, Display& below) : ForwardingDisplay(&below), session_(session) {}

  void DrawGrave(int side) override {
    // Fought before the winner is kept, so that the screen told of the winner knows it.
    if (session_.challenge_ == ChallengeState::Fighting) session_.challenge_ = ChallengeState::Fought;
    // The grave is the loser's: one drawn for side 1 keeps side 0.
    session_.KeepWinner(OtherSide[side]);
    ForwardingDisplay::DrawGrave(side);
  }
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    // keptAs_ still holds the code kept at the grave, so this second keeping can name the entry it
    // follows.
    if (question.keptSide != kNobody) session_.KeepWinner(question.keptSide);
    const DigitAnswer answer = ForwardingDisplay::AskDigits(question);
    session_.ChallengeAnswered(answer);
    // A champion brings its own code, and a side built from digits starts with none. The kept side
    // without a champion is left alone: with keptSide 0 and two columns of digits, only side 1 is
    // cleared.
    for (int side = 0; side < 2; ++side) {
      if (answer.champions[side]) {
        session_.NewFighter(side, ChampionCode(*answer.champions[side]));
      } else if (side != question.keptSide) {
        session_.NewFighter(side, std::nullopt);
      }
    }
    return answer;
  }

 private:
  Session& session_;
};

// In a replay, right above the front end: the viewer's pause holds the rules'
// timer and shows Start, and the end holds it for good.
class Session::Pause final : public ForwardingDisplay {
 public:
  Pause(const Texts& texts, Display& below) : ForwardingDisplay(&below), texts_(texts) {}

  // The rules' wish is remembered even while held, so that letting go restores it: on, held, then
  // released ends as on.
  void SetTimerOn(bool on) override {
    rulesTimerOn_ = on;
    Show();
  }
  void SetStartCaption(const std::string& text) override {
    rulesCaption_ = text;
    Show();
  }
  void Hold(bool held) {
    held_ = held;
    Show();
  }

 private:
  void Show() {
    ForwardingDisplay::SetTimerOn(rulesTimerOn_ && !held_);
    // Held, Start says what a click does next; else the rules' own caption, once they have set one.
    if (held_) {
      ForwardingDisplay::SetStartCaption(texts_.Ui(kTextStart));
    } else if (!rulesCaption_.empty()) {
      ForwardingDisplay::SetStartCaption(rulesCaption_);
    }
  }

  const Texts& texts_;
  bool rulesTimerOn_ = false;
  std::string rulesCaption_;
  bool held_ = false;
};

Session::Session(Clock& clock, Language language)
    : clock_(clock), language_(language), game_(std::make_unique<Game>(clock, language)) {}

Session::~Session() = default;

void Session::Attach(Display& display, SessionScreen* screen, ChampionShelf* shelf, TraceLines* lines) {
  display_ = &display;
  screen_ = screen;
  shelf_ = shelf;
  lines_ = lines;
  // Needs screen_ and shelf_ already set, as it reads the shelf and may show a message.
  LoadKept();
  Connect();
}

void Session::CloseDisplay() {
  closed_ = true;
  screen_ = nullptr;
  // Only pointers change: the layers may be on the stack.
  if (replay_) {
    game_->SetDisplay(nothing_);
  } else {
    // Swapped below Keeping, so winners are still kept after the display has gone, while the trace
    // gets no more calls.
    shown_->SetInner(nothing_);
  }
}

// Built from the bottom up, because each layer is given the one below it when it is made.
void Session::Connect() {
  Display* below = display_;
  if (lines_) {
    trace_ = std::make_unique<TraceDisplay>(*display_, *lines_);
    below = trace_.get();
  }
  // A game begun after CloseDisplay must not reach the old display either.
  shown_ = std::make_unique<ForwardingDisplay>(closed_ ? &nothing_ : below);
  keeping_ = std::make_unique<Keeping>(*this, *shown_);
  game_->SetDisplay(*keeping_);
  game_->SetClock(clock_);
}

void Session::NewGame() {
  // The replay refers to the game and to pause_, and pause_ to the game's texts, so they go in
  // this order and before the game is replaced.
  replay_.reset();
  pause_.reset();
  game_ = std::make_unique<Game>(clock_, language_);
  // Otherwise the first winner here would be added as the successor of a fighter from the game
  // before.
  keptAs_ = {};
  Connect();
  SetReplayState(ReplayState::None);
}

void Session::SetReplayState(ReplayState state) {
  replayState_ = state;
  if (pause_) pause_->Hold(state == ReplayState::Paused || state == ReplayState::Ended);
  // Told last, when both the state and the hold are settled, so that the screen reads the new
  // state.
  if (screen_) screen_->ReplayChanged();
}

void Session::StartClick() {
  switch (replayState_) {
    case ReplayState::None:
      game_->StartClick();
      return;
    case ReplayState::Playing:
      SetReplayState(ReplayState::Paused);
      return;
    case ReplayState::Paused:
      SetReplayState(ReplayState::Playing);
      return;
    case ReplayState::Ended:
      // One click does both: it leaves the replay for a fresh game and starts that game.
      NewGame();
      game_->StartClick();
      return;
  }
}

void Session::ActionTimerTimer() {
  if (!replay_) {
    game_->ActionTimerTimer();
    return;
  }
  // A tick that still arrives while paused is dropped, so the replay does not move on.
  if (replayState_ != ReplayState::Playing) return;
  replay_->Tick();
  if (replay_->Over()) SetReplayState(ReplayState::Ended);
}

void Session::RestoreKeys(int key, bool ctrl, bool alt) {
  // The viewer's keys are dropped in a replay; the recorded ones go from the ReplayPlayer straight
  // to the game.
  if (!replay_) game_->RestoreKeys(key, ctrl, alt);
}

int32_t Session::RollDigit() { return game_->RollDigit(); }

bool Session::CanShare(ShareWhat what) const {
  if (replay_) return false;
  const RunRecorder& record = game_->record();
  return what == ShareWhat::Run ? record.RunBegun() : record.BattleBegun();
}

ShareAnswer Session::Share(ShareWhat what) const {
  if (!CanShare(what)) return {std::nullopt, ShareTextOf(language_, ShareText::NothingToShare)};
  const RunRecorder& record = game_->record();
  return {ReplayCode(what == ShareWhat::Run ? record.WholeRun() : record.BattleOnScreen()),
          ShareTextOf(language_, ShareText::Copied)};
}

std::optional<std::string> Session::ChampionCodeOf(int side) const {
  const BattleState& s = game_->state();
  // Keeping winners and the odds both rely on getting nothing here for a fighter that its BornFrom
  // digits cannot lead to.
  if (!RulesCanProduce(s.Fighters[side], s.BornFrom[side])) return std::nullopt;
  return ChampionCode({s.Fighters[side], s.BornFrom[side]});
}

std::optional<Champion> Session::KeptChampion(size_t index) const {
  if (index >= kept_.Entries().size()) return std::nullopt;
  const ReadChampion read = ReadChampionCode(kept_.Entries()[index].code);
  if (read.problem != CodeProblem::None) return std::nullopt;
  return read.champion;
}

std::string Session::EmptyKeptNote() const {
  return ShareTextOf(language_, KeepingOn() ? ShareText::NoneKept : ShareText::KeepingOff);
}

// Starts from an empty list, so a missing shelf, an empty one or text that does not parse all
// leave kept_ empty. Only the last sets keptUnread_, which stays set while keeping is off.
void Session::LoadKept() {
  kept_ = {};
  keptUnread_ = false;
  if (!shelf_) return;
  if (const std::optional<std::string> stored = shelf_->Read()) {
    if (std::optional<KeptChampions> read = KeptChampions::Parse(*stored, ReadsAsChampion)) {
      kept_ = std::move(*read);
    } else {
      // Set aside once keeping is on, so that a player who keeps nothing is not told.
      keptUnread_ = true;
    }
  }
  if (keptUnread_ && shelf_->KeepingOn()) {
    keptUnread_ = false;
    const std::string aside = shelf_->SetAside();
    if (screen_) {
      screen_->ShowMessage(ShareTextOf(language_, ShareText::KeptSetAside) + "\n" + aside,
                           ShareTextOf(language_, ShareText::KeptCaption));
    }
  }
  if (screen_) screen_->KeptChanged();
}

void Session::KeepWinner(int side) {
  const std::optional<std::string> code = ChampionCodeOf(side);
  if (!code) return;
  // Remembered whether or not keeping is on; only the shelf depends on that.
  lastWinner_ = code;
  lastWinnerSide_ = side;
  if (screen_) screen_->WinnerChanged();
  if (!KeepingOn()) return;
  // Keeping was turned on after the stored text failed to parse: set that text aside now, before
  // the Write below replaces it.
  if (keptUnread_) LoadKept();
  // The second argument is the code this fighter was last kept or brought in under. A fighter born
  // from digits is added as A after nothing at the grave, then as B after A once its experience is
  // counted.
  kept_.Add({*code, shelf_->NowMs()}, keptAs_[side]);
  keptAs_[side] = *code;
  shelf_->Write(kept_.Text());
  if (screen_) screen_->KeptChanged();
}

bool Session::Challenge(std::string_view codeOrLink) {
  const std::optional<std::string> code = ChallengeCodeIn(codeOrLink);
  ReadChampion read = ReadChampionCode(code.value_or(""));
  if (read.problem != CodeProblem::None) {
    if (screen_) {
      screen_->ShowMessage(ChampionRefusal(language_, read.problem),
                           ShareTextOf(language_, ShareText::ChallengeRefused));
    }
    // A refusal leaves a challenger accepted earlier in place.
    return false;
  }
  challenger_ = read.champion;
  return true;
}

void Session::ChallengeAnswered(const DigitAnswer& answer) {
  if (challenger_) {
    // The challenge holds only if the first column was answered with exactly this champion. The
    // challenger is used up either way, so a later answer without a new one sets the state back to
    // None.
    challenge_ = answer.champions[0] == challenger_ ? ChallengeState::Fighting : ChallengeState::None;
    challenger_.reset();
  } else {
    challenge_ = ChallengeState::None;
  }
}

void Session::NewFighter(int side, std::optional<std::string> code) { keptAs_[side] = code.value_or(""); }

bool Session::PlayReplay(std::string_view code) {
  ReadReplay read = ReadReplayCode(code);
  if (read.problem != CodeProblem::None) {
    if (screen_) {
      screen_->ShowMessage(ReplayRefusal(language_, read.problem), ShareTextOf(language_, ShareText::ReplayCaption));
    }
    return false;
  }
  PlayReplay(std::move(read.record));
  return true;
}

void Session::PlayReplay(RunRecord record) {
  // With Keeping gone, the winners of a replay are not kept. The trace goes too, since the
  // ReplayPlayer makes its own from lines_.
  keeping_.reset();
  trace_.reset();
  shown_.reset();
  game_ = std::make_unique<Game>(clock_, language_);
  pause_ = std::make_unique<Pause>(game_->texts(), *display_);
  replay_ = std::make_unique<ReplayPlayer>(*game_, std::move(record), *pause_, lines_);
  SetReplayState(ReplayState::Playing);
  replay_->Begin();
  // Begin can already play the whole record, for instance one whose input at the start never turns
  // the timer on; no tick would then come to notice the end.
  if (replay_->Over()) SetReplayState(ReplayState::Ended);
}

}  // namespace vald
