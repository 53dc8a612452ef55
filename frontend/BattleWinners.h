// Stands between the rules and a front end and hands each battle's winner over
// as the rules ask for the next digits: the winner as it won, with the digits it
// was born from, whom the front end keeps and offers as a code. Every display
// call goes on unchanged.
#pragma once

#include <functional>

#include "core/ForwardingDisplay.h"
#include "core/Game.h"
#include "frontend/ChampionCode.h"

namespace vald {

class BattleWinners final : public ForwardingDisplay {
 public:
  using Winner = std::function<void(int side, const Champion& winner)>;

  BattleWinners(Display& inner, const Game& game, Winner winner)
      : ForwardingDisplay(&inner), game_(game), winner_(std::move(winner)) {}

  DigitAnswer AskDigits(const DigitQuestion& question) override;

 private:
  const Game& game_;
  Winner winner_;
};

}  // namespace vald
