#include "frontend/ReplayPlayer.h"

#include "core/ForwardingDisplay.h"

namespace vald {

// The record and how far the replay has come through it.
class ReplayPlayer::Script final : public Clock {
 public:
  Script(Game& game, RunRecord record) : game_(game), record_(std::move(record)) {}

  Game& game() { return game_; }
  const RunRecord& record() const { return record_; }
  bool over = false;
  uint32_t questions = 0;
  bool timerOn = false;

  uint32_t TimeOfDayMs() override {
    if (nextReading_ < record_.readings.size()) return record_.readings[nextReading_++];
    over = true;
    return 0;
  }

  std::optional<DigitAnswer> NextAnswer() {
    if (nextAnswer_ < record_.answers.size()) return record_.answers[nextAnswer_++];
    over = true;
    return std::nullopt;
  }

  // Plays, in order, the input that fell at this moment, inside a question or between calls.
  void PlayDue(bool inQuestion) {
    while (!over && nextInput_ < record_.inputs.size()) {
      const RunInput& input = record_.inputs[nextInput_];
      if (input.moment != questions || input.inQuestion != inQuestion) return;
      ++nextInput_;
      if (input.kind == RunInputKind::Start) {
        game_.StartClick();
      } else {
        game_.RestoreKeys(input.key, input.ctrl, input.alt);
      }
    }
  }

 private:
  Game& game_;
  RunRecord record_;
  size_t nextReading_ = 0;
  size_t nextAnswer_ = 0;
  size_t nextInput_ = 0;
};

// Right under the rules: counts the questions, plays the input that fell inside
// them, and once the record is played through passes nothing more on.
class ReplayPlayer::Gate final : public ForwardingDisplay {
 public:
  Gate(Script& script, Display& below) : ForwardingDisplay(&below), script_(script) {}

  void SetFighterLeft(int side, int x) override {
    if (!script_.over) inner().SetFighterLeft(side, x);
  }
  void DrawFighter(int side, int pose, int fighterClass) override {
    if (!script_.over) inner().DrawFighter(side, pose, fighterClass);
  }
  void OverlayEffect(int side, int cell) override {
    if (!script_.over) inner().OverlayEffect(side, cell);
  }
  void DrawGrave(int side) override {
    if (!script_.over) inner().DrawGrave(side);
  }
  void SetStatus(const std::string& text) override {
    if (!script_.over) inner().SetStatus(text);
  }
  void RefreshStats(const TFighter (&fighters)[2]) override {
    if (!script_.over) inner().RefreshStats(fighters);
  }
  void SetValueLabel(int side, int row, const std::string& text) override {
    if (!script_.over) inner().SetValueLabel(side, row, text);
  }
  void SetStartCaption(const std::string& text) override {
    if (!script_.over) inner().SetStartCaption(text);
  }
  void SetTimerOn(bool on) override {
    if (script_.over) return;
    script_.timerOn = on;
    inner().SetTimerOn(on);
  }
  void NoteTick() override {
    if (!script_.over) inner().NoteTick();
  }
  void NoteStartClick() override {
    if (!script_.over) inner().NoteStartClick();
  }
  void NoteStartTag(int tag) override {
    if (!script_.over) inner().NoteStartTag(tag);
  }
  // The input that fell inside a question came after its line and before its return.
  void ProcessMessages() override {
    if (!Ask()) return;
    inner().ProcessMessages();
    script_.PlayDue(true);
  }
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    if (!Ask()) return {question.digits, {}};
    script_.PlayDue(true);
    return inner().AskDigits(question);
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    if (!Ask()) return;
    script_.PlayDue(true);
    inner().MessageBox(text, caption);
  }

 private:
  // A question begins: false when the record ends before it.
  bool Ask() {
    if (!script_.over && script_.questions == script_.record().end) script_.over = true;
    if (script_.over) return false;
    ++script_.questions;
    return true;
  }

  Script& script_;
};

// Right above the front end: the digit dialog answers from the record.
class ReplayPlayer::Answers final : public ForwardingDisplay {
 public:
  Answers(Script& script, Display& shown) : ForwardingDisplay(&shown), script_(script) {}

  DigitAnswer AskDigits(const DigitQuestion& question) override {
    return script_.NextAnswer().value_or(DigitAnswer{question.digits, {}});
  }

 private:
  Script& script_;
};

ReplayPlayer::ReplayPlayer(Game& game, RunRecord record, Display& shown, TraceLines* lines)
    : script_(std::make_unique<Script>(game, std::move(record))),
      answers_(std::make_unique<Answers>(*script_, shown)) {
  Display* below = answers_.get();
  if (lines) {
    trace_ = std::make_unique<TraceDisplay>(*answers_, *lines);
    below = trace_.get();
  }
  gate_ = std::make_unique<Gate>(*script_, *below);
  game.SetDisplay(*gate_);
  game.SetClock(*script_);
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Begin() {
  script_->game().Restore(script_->record().start);
  script_->PlayDue(false);
  if (!script_->timerOn || script_->questions >= script_->record().end) script_->over = true;
}

void ReplayPlayer::Tick() {
  if (script_->over) return;
  script_->game().ActionTimerTimer();
  script_->PlayDue(false);
  if (!script_->timerOn || script_->questions >= script_->record().end) script_->over = true;
}

bool ReplayPlayer::Over() const { return script_->over; }

}  // namespace vald
