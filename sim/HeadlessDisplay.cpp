#include "HeadlessDisplay.h"

namespace vald {
namespace {

void Store(std::array<int32_t, 10>& column, const std::string& digits) {
  for (int row = 0; row < 10; ++row) column[row] = digits[row] - '0';
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(std::vector<std::string> digits, std::ostream* log)
    : digits_(std::move(digits)), log_(log) {}

void HeadlessDisplay::ProcessMessages() {
  auto inputs = std::move(pending_);
  pending_.clear();
  for (auto& input : inputs) input();
}

void HeadlessDisplay::SetStatus(const std::string& text) {
  ++actions_;
  if (log_) *log_ << text << '\n';
}

void HeadlessDisplay::MessageBox(const std::string& text, const std::string&) {
  if (log_) *log_ << text << '\n';
}

DigitTable HeadlessDisplay::AskDigits(const DigitQuestion& question) {
  DigitTable answer = question.digits;
  if (questions_++ == 0) {
    Store(answer[0], digits_[0]);
    Store(answer[1], digits_[1]);
    return answer;
  }
  // After a battle only the loser's column takes new digits; the winner keeps its own.
  const int winner = question.keptSide;
  ++wins_[winner];
  Store(answer[OtherSide[winner]], digits_[nextDigits_ % digits_.size()]);
  ++nextDigits_;
  return answer;
}

}  // namespace vald
