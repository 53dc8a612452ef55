/*
 * Appends inputs, answers and clock readings to flat lists and counts the questions, while a Mark
 * remembers the list sizes and the count at one point. A record is what lies between two marks,
 * with its moments counted from the first. NoteStart opens the run, BattleBegins marks a battle's
 * start and AskDigits closes the battle under way. Marks hold positions in the lists, so they must
 * shift whenever the front of the lists is dropped.
 */
#include "RunRecorder.h"

namespace vald {

// The count rises before the inner call, so input that arrives during question 7 carries moment 7
// with inQuestion set. The destructor lowers the depth even if the call throws; the count stays.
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
  return {state, questions_, inputs_.size(), answers_.size(), readings_.size(), depth_ > 0};
}

void RunRecorder::NoteStart(const RunSnapshot& now) {
  if (!runBegun_) {
    runBegun_ = true;
    runStart_ = Now(now);
  }
  NoteInput({.kind = RunInputKind::Start});
}

void RunRecorder::NoteKey(int32_t key, bool ctrl, bool alt) {
  // A key before the first Start needs no entry: the snapshot taken at that Start already holds
  // its effect.
  if (!runBegun_) return;
  NoteInput({.kind = RunInputKind::Key, .key = key, .ctrl = ctrl, .alt = alt});
}

void RunRecorder::NoteInput(RunInput input) {
  input.moment = questions_;
  input.inQuestion = depth_ > 0;
  inputs_.push_back(input);
}

void RunRecorder::BattleBegins(const RunSnapshot& now) {
  battles_.push_back(Now(now));
  battleBegun_ = true;
  battleTicked_ = false;
  // Forgotten a hundred battles at a time, not one at every battle: each time
  // moves what is kept to the front.
  if (battles_.size() > 2 * kMostBattles) ForgetTheOldestBattles();
}

void RunRecorder::ForgetTheOldestBattles() {
  const size_t forgotten = battles_.size() - kMostBattles;
  battles_.erase(battles_.begin(), battles_.begin() + static_cast<std::ptrdiff_t>(forgotten));
  // A copy, since the loop below shifts the front mark too: through a reference its positions
  // would become 0 and the later marks would not move.
  const Mark from = battles_.front();
  inputs_.erase(inputs_.begin(), inputs_.begin() + static_cast<std::ptrdiff_t>(from.inputs));
  answers_.erase(answers_.begin(), answers_.begin() + static_cast<std::ptrdiff_t>(from.answers));
  readings_.erase(readings_.begin(), readings_.begin() + static_cast<std::ptrdiff_t>(from.readings));
  // The question count is left alone, because questions_ and the moments of the inputs kept still
  // count from the beginning; Between subtracts the start.
  const auto shift = [&from](Mark& mark) {
    mark.inputs -= from.inputs;
    mark.answers -= from.answers;
    mark.readings -= from.readings;
  };
  for (Mark& mark : battles_) shift(mark);
  // The last battle that ended is the one before the battle being fought, which is kept.
  lastBattle_ -= forgotten;
  shift(lastBattleEnd_);
  runStart_ = battles_.front();
  runFromABattle_ = true;
}

RunRecord RunRecorder::Between(const Mark& from, const Mark& to, bool fromABattle) const {
  RunRecord record;
  record.start = from.start;
  // The fighters stood ready with the battle not yet running: it goes on with a press of Start.
  if (fromABattle) record.inputs.push_back(RunInput{.kind = RunInputKind::Start});
  for (size_t i = from.inputs; i < to.inputs; ++i) {
    RunInput input = inputs_[i];
    // In a record that starts at question 40, an input of moment 43 gets moment 3.
    input.moment -= from.questions;
    record.inputs.push_back(input);
  }
  record.answers.assign(answers_.begin() + static_cast<std::ptrdiff_t>(from.answers),
                        answers_.begin() + static_cast<std::ptrdiff_t>(to.answers));
  record.readings.assign(readings_.begin() + static_cast<std::ptrdiff_t>(from.readings),
                         readings_.begin() + static_cast<std::ptrdiff_t>(to.readings));
  record.end = to.questions - from.questions;
  record.endsInside = to.inside;
  return record;
}

RunRecord RunRecorder::WholeRun() const {
  if (battles_.size() <= kMostBattles) return Between(runStart_, Now(runStart_.start), runFromABattle_);
  const Mark& from = battles_[battles_.size() - kMostBattles];
  return Between(from, Now(from.start), true);
}

RunRecord RunRecorder::BattleOnScreen() const {
  if (battleBegun_ && (battleTicked_ || !battleEnded_)) return Between(battles_.back(), Now(battles_.back().start), true);
  if (battleEnded_) return Between(battles_[lastBattle_], lastBattleEnd_, true);
  return {};
}

void RunRecorder::NoteTick() {
  battleTicked_ = true;
  inner().NoteTick();
}

void RunRecorder::ProcessMessages() {
  Asking asking(*this);
  inner().ProcessMessages();
}

DigitAnswer RunRecorder::AskDigits(const DigitQuestion& question) {
  if (battleBegun_) {
    lastBattle_ = battles_.size() - 1;
    // Taken before Asking raises the count, so the ended battle's record stops as this question
    // begins, with inside left false.
    lastBattleEnd_ = {{}, questions_, inputs_.size(), answers_.size(), readings_.size()};
    battleEnded_ = true;
    battleBegun_ = false;
  }
  Asking asking(*this);
  // Cleared before the dialog opens, so that the answer is stored with the rolls made while it was
  // open.
  rolls_ = 0;
  DigitAnswer answer = inner().AskDigits(question);
  if (runBegun_) answers_.push_back({answer, rolls_});
  return answer;
}

void RunRecorder::MessageBox(const std::string& text, const std::string& caption) {
  Asking asking(*this);
  inner().MessageBox(text, caption);
}

uint32_t RunRecorder::TimeOfDayMs() {
  const uint32_t reading = clock_->TimeOfDayMs();
  if (runBegun_) readings_.push_back(reading);
  return reading;
}

}  // namespace vald
