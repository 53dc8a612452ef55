// The engine's side of the odds in the page: site/odds-worker.js, a Web Worker,
// loads this same module without starting the game (so the page downloads no
// second engine) and calls valdrim_odds for each question, which plays every
// battle on the worker's one thread.
#include <emscripten/emscripten.h>

#include <string>

#include "frontend/FighterEntry.h"
#include "frontend/Odds.h"
#include "frontend/WilsonInterval.h"

// The question the worker set as Module.odds: {sides: [text, text], battles}.
// Copies a side's text, cut to fit, into buffer; returns its full length in UTF-8 bytes.
EM_JS(int, web_odds_side, (int side, char* buffer, int size), {
  const text = Module.odds.sides[side];
  stringToUTF8(text, buffer, size);
  return lengthBytesUTF8(text);
});
EM_JS(double, web_odds_battles, (), { return Module.odds.battles; });
// The answer, as Module.odds.answer: the tally in integers, and each side's share
// of wins with its 95% interval. The page words it (odds.js): the wording's
// formatting would weigh more in this module than in the page's script.
EM_JS(void, web_odds_answer,
      (double battles, double actions, double wins0, double share0, double low0, double high0, double wins1,
       double share1, double low1, double high1),
      {
        Module.odds.answer = {
          battles, actions, sides: [
            {wins: wins0, share: share0, low: low0, high: high0},
            {wins: wins1, share: share1, low: low1, high: high1},
          ],
        };
      });

namespace {

// A fighter's text is a code of about 40 characters or ten digits: a longer one
// is neither, and is read cut, to be refused.
std::string OddsSide(int side) {
  char buffer[128];
  const int length = web_odds_side(side, buffer, sizeof buffer);
  return std::string(buffer, static_cast<size_t>(length < static_cast<int>(sizeof buffer) ? length : sizeof buffer - 1));
}

}  // namespace

// 1 with Module.odds.answer set; 0 when a side is neither ten digits nor a
// champion's code that reads.
extern "C" EMSCRIPTEN_KEEPALIVE int valdrim_odds() {
  using namespace vald;
  OddsQuestion question;
  for (int side = 0; side < 2; ++side) {
    const ReadEntry read = ReadFighterEntry(OddsSide(side));
    if (!read.entry) return 0;
    question.sides[side] = *read.entry;
  }
  const double battles = web_odds_battles();
  if (!(battles >= 1)) return 0;
  question.battles = static_cast<uint64_t>(battles);
  // Never cancelled here: the page ends the worker instead.
  const OddsTally tally = *PlayOdds(question, 1);
  const ShareOfWins one = WilsonInterval(tally.wins[0], tally.battles);
  const ShareOfWins two = WilsonInterval(tally.wins[1], tally.battles);
  web_odds_answer(static_cast<double>(tally.battles), static_cast<double>(tally.actions),
                  static_cast<double>(tally.wins[0]), one.share, one.low, one.high,
                  static_cast<double>(tally.wins[1]), two.share, two.low, two.high);
  return 1;
}
