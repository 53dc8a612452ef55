#include "frontend/ReplayPlayer.h"

#include "core/ForwardingDisplay.h"

namespace vald {

// The record and how far the replay has come through it. Once everything
// recorded has been played, the gate passes nothing more on.
class ReplayPlayer::Script final : public Clock {
 public:
  Script(Game& game, RunRecord record) : game_(game), record_(std::move(record)) {}

  Game& game() { return game_; }
  const RunRecord& record() const { return record_; }
  bool Over() const { return over_; }
  void End();
  void SetGate(ForwardingDisplay& gate) { gate_ = &gate; }
  uint32_t questions = 0;
  bool timerOn = false;

  uint32_t TimeOfDayMs() override {
    if (nextReading_ < record_.readings.size()) return record_.readings[nextReading_++];
    End();
    return 0;
  }

  // The next answer, after the Random button's draws that came before it.
  std::optional<DigitAnswer> NextAnswer() {
    if (nextAnswer_ >= record_.answers.size()) {
      End();
      return std::nullopt;
    }
    const RecordedAnswer& recorded = record_.answers[nextAnswer_++];
    for (uint32_t i = 0; i < recorded.rolls; ++i) game_.RollDigit();
    return recorded.answer;
  }

  // Plays, in order, the input that fell at this moment, inside a question or between calls.
  void PlayDue(bool inQuestion) {
    while (!over_ && nextInput_ < record_.inputs.size()) {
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
  ForwardingDisplay* gate_ = nullptr;
  ClosedDisplay closed_;
  bool over_ = false;
  size_t nextReading_ = 0;
  size_t nextAnswer_ = 0;
  size_t nextInput_ = 0;
};

void ReplayPlayer::Script::End() {
  if (over_) return;
  over_ = true;
  if (gate_) gate_->SetInner(closed_);
}

// Right under the rules: counts the questions and plays the input that fell
// inside them; the record ends as a question begins, or inside one.
class ReplayPlayer::Gate final : public ForwardingDisplay {
 public:
  Gate(Script& script, Display& below) : ForwardingDisplay(&below), script_(script) {}

  void SetTimerOn(bool on) override {
    if (!script_.Over()) script_.timerOn = on;
    ForwardingDisplay::SetTimerOn(on);
  }
  // The input that fell inside a question came after its line and before its return.
  void ProcessMessages() override {
    if (!Ask()) return;
    ForwardingDisplay::ProcessMessages();
    script_.PlayDue(true);
    EndInside();
  }
  DigitAnswer AskDigits(const DigitQuestion& question) override {
    if (!Ask()) return {question.digits, {}};
    script_.PlayDue(true);
    const DigitAnswer answer = ForwardingDisplay::AskDigits(question);
    EndInside();
    return answer;
  }
  void MessageBox(const std::string& text, const std::string& caption) override {
    if (!Ask()) return;
    script_.PlayDue(true);
    ForwardingDisplay::MessageBox(text, caption);
    EndInside();
  }

 private:
  // A question begins: false when the record ends before it.
  bool Ask() {
    const RunRecord& record = script_.record();
    if (script_.questions == record.end && !record.endsInside) script_.End();
    if (script_.Over()) return false;
    ++script_.questions;
    return true;
  }
  // The question the record ends inside has had its input.
  void EndInside() {
    if (script_.record().endsInside && script_.questions == script_.record().end) script_.End();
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
  script_->SetGate(*gate_);
  game.SetDisplay(*gate_);
  game.SetClock(*script_);
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Begin() {
  script_->game().Restore(script_->record().start);
  script_->PlayDue(false);
  EndBetweenCalls();
}

void ReplayPlayer::Tick() {
  if (script_->Over()) return;
  script_->game().ActionTimerTimer();
  script_->PlayDue(false);
  EndBetweenCalls();
}

void ReplayPlayer::EndBetweenCalls() {
  const RunRecord& record = script_->record();
  if (!script_->timerOn || (!record.endsInside && script_->questions >= record.end)) script_->End();
}

bool ReplayPlayer::Over() const { return script_->Over(); }

}  // namespace vald
