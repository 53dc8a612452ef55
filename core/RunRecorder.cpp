#include "RunRecorder.h"

namespace vald {

class RunRecorder::Asking {
 public:
  explicit Asking(RunRecorder& recorder) : recorder_(recorder) {
    ++recorder_.questions_;
    ++recorder_.depth_;
  }
  ~Asking() { --recorder_.depth_; }
  Asking(const Asking&) = delete;
  Asking& operator=(const Asking&) = delete;

 private:
  RunRecorder& recorder_;
};

RunRecorder::Mark RunRecorder::Now(const RunSnapshot& state) const {
  return {state, questions_, run_.inputs.size(), run_.answers.size(), run_.readings.size()};
}

void RunRecorder::NoteStart(const RunSnapshot& now) {
  if (!runBegun_) {
    runBegun_ = true;
    run_.start = now;
    run_.inputs.clear();
    run_.answers.clear();
    run_.readings.clear();
    questions_ = 0;
  }
  NoteInput({.kind = RunInputKind::Start});
}

void RunRecorder::NoteKey(int32_t key, bool ctrl, bool alt) {
  if (!runBegun_) return;
  NoteInput({.kind = RunInputKind::Key, .key = key, .ctrl = ctrl, .alt = alt});
}

void RunRecorder::NoteInput(RunInput input) {
  input.moment = questions_;
  input.inQuestion = depth_ > 0;
  run_.inputs.push_back(input);
}

void RunRecorder::BattleBegins(const RunSnapshot& now) {
  battle_ = Now(now);
  battleBegun_ = true;
}

RunRecord RunRecorder::Between(const Mark& from, const Mark& to) const {
  RunRecord record;
  record.start = from.start;
  for (size_t i = from.inputs; i < to.inputs; ++i) {
    RunInput input = run_.inputs[i];
    input.moment -= from.questions;
    record.inputs.push_back(input);
  }
  record.answers.assign(run_.answers.begin() + from.answers, run_.answers.begin() + to.answers);
  record.readings.assign(run_.readings.begin() + from.readings, run_.readings.begin() + to.readings);
  record.end = to.questions - from.questions;
  return record;
}

RunRecord RunRecorder::WholeRun() const {
  const Mark from{run_.start, 0, 0, 0, 0};
  return Between(from, Now(run_.start));
}

RunRecord RunRecorder::LastBattle() const {
  RunRecord record = battleEnded_ ? Between(lastBattle_, lastBattleEnd_) : Between(battle_, Now(battle_.start));
  // The fighters stood ready with the battle not yet running: it goes on with a press of Start.
  record.inputs.insert(record.inputs.begin(), RunInput{.kind = RunInputKind::Start});
  return record;
}

void RunRecorder::ProcessMessages() {
  Asking asking(*this);
  inner().ProcessMessages();
}

DigitAnswer RunRecorder::AskDigits(const DigitQuestion& question) {
  if (battleBegun_) {
    lastBattle_ = battle_;
    lastBattleEnd_ = Now(battle_.start);
    battleEnded_ = true;
    battleBegun_ = false;
  }
  Asking asking(*this);
  DigitAnswer answer = inner().AskDigits(question);
  if (runBegun_) run_.answers.push_back(answer);
  return answer;
}

void RunRecorder::MessageBox(const std::string& text, const std::string& caption) {
  Asking asking(*this);
  inner().MessageBox(text, caption);
}

uint32_t RunRecorder::TimeOfDayMs() {
  const uint32_t reading = clock_->TimeOfDayMs();
  if (runBegun_) run_.readings.push_back(reading);
  return reading;
}

}  // namespace vald
