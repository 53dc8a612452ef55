#include "frontend/BattleWinners.h"

namespace vald {

DigitAnswer BattleWinners::AskDigits(const DigitQuestion& question) {
  // Before the first battle no column is kept: there is no winner yet.
  if (question.keptSide != kNobody) {
    const int side = question.keptSide;
    winner_(side, {game_.state().Fighters[side], question.digits[side]});
  }
  return ForwardingDisplay::AskDigits(question);
}

}  // namespace vald
