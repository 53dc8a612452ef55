#include "HeadlessDisplay.h"

namespace vald {

HeadlessDisplay::HeadlessDisplay(Game& game, std::vector<std::string> digits, std::ostream* log)
    : game_(game), digits_(std::move(digits)), log_(log) {}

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

void HeadlessDisplay::StoreDigits(int side, const std::string& digits) {
  for (int row = 0; row < 10; ++row) game_.state().Digits[side][row] = digits[row] - '0';
}

void HeadlessDisplay::ShowDigitDialog() {
  if (dialogShowings_++ == 0) {
    StoreDigits(0, digits_[0]);
    StoreDigits(1, digits_[1]);
    return;
  }
  // After a battle only the loser's column takes new digits; the winner keeps its own.
  const int winner = game_.state().Attacker;
  ++wins_[winner];
  StoreDigits(OtherSide[winner], digits_[nextDigits_ % digits_.size()]);
  ++nextDigits_;
}

}  // namespace vald
