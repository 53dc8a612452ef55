#include "HeadlessDisplay.h"

namespace vald {
namespace {

// Ten digits fill the side's column; a champion's code brings the champion in for the side.
void Store(DigitAnswer& answer, int side, const FighterEntry& entry) {
  answer.digits[side] = entry.digits;
  answer.champions[side] = entry.champion;
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(const std::vector<std::string>& digits, std::ostream* log) : log_(log) {
  for (const std::string& d : digits) digits_.push_back(*ReadFighterEntry(d).entry);
}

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

DigitAnswer HeadlessDisplay::AskDigits(const DigitQuestion& question) {
  DigitAnswer answer{question.digits, {}};
  if (questions_++ == 0) {
    Store(answer, 0, digits_[0]);
    Store(answer, 1, digits_[1]);
    return answer;
  }
  // After a battle only the loser's column takes new digits; the winner keeps its own.
  const int winner = question.keptSide;
  ++wins_[winner];
  Store(answer, OtherSide[winner], digits_[nextDigits_ % digits_.size()]);
  ++nextDigits_;
  return answer;
}

}  // namespace vald
