/*
 * Plays many battles between two fighters and prints how often each one wins. PlayOddsOf builds
 * the question from options that ParseSimArgs has checked, and WriteOdds prints the tally as JSON
 * or text, with a Wilson interval for each side's share.
 */
#include "OddsReport.h"

#include <string>

#include "frontend/FixedText.h"
#include "frontend/JsonString.h"
#include "frontend/WilsonInterval.h"

namespace vald {
namespace {

// Both counts become double before the division, or the fraction would be lost: 7 actions in 2
// battles give 3.5. battles must not be 0; ParseSimArgs takes none below 1.
double MeanLength(const OddsTally& tally) {
  return static_cast<double>(tally.actions) / static_cast<double>(tally.battles);
}

}  // namespace

OddsTally PlayOddsOf(const SimOptions& options) {
  OddsQuestion question;
  // The entry is there to dereference because ParseSimArgs has read the same text with
  // ReadFighterEntry and refused any that gave none.
  for (int side = 0; side < 2; ++side) question.sides[side] = *ReadFighterEntry((*options.odds)[side]).entry;
  question.battles = static_cast<uint64_t>(options.battles);
  question.seed = options.seed;
  // Never cancelled: the whole tally comes back.
  return *PlayOdds(question);
}

void WriteOdds(const SimOptions& options, const OddsTally& tally, std::ostream& out) {
  const std::array<std::string, 2>& fighters = *options.odds;
  if (options.json) {
    out << "{\"battles\":" << tally.battles << ",\"seed\":" << options.seed << ",\"actions\":" << tally.actions
        << ",\"meanActions\":" << Fixed(MeanLength(tally), 4) << ",\"sides\":[";
    for (int side = 0; side < 2; ++side) {
      const ShareOfWins s = WilsonInterval(tally.wins[side], tally.battles);
      out << (side ? "," : "") << "{\"fighter\":" << JsonString(fighters[side]) << ",\"wins\":" << tally.wins[side]
          << ",\"share\":" << Fixed(s.share, 6) << ",\"low\":" << Fixed(s.low, 6) << ",\"high\":" << Fixed(s.high, 6)
          << '}';
    }
    out << "]}\n";
    return;
  }
  for (int side = 0; side < 2; ++side) {
    const ShareOfWins s = WilsonInterval(tally.wins[side], tally.battles);
    out << "side " << side + 1 << ' ' << fighters[side] << ": wins " << Percent(s.share, 2) << " (95% interval "
        << Percent(s.low, 2) << " to " << Percent(s.high, 2) << ")\n";
  }
  out << "battles " << tally.battles << ", seed " << options.seed << ", mean length " << Fixed(MeanLength(tally), 2)
      << " actions\n";
}

}  // namespace vald
