#include "frontend/OddsWording.h"

#include <array>

#include "frontend/FixedText.h"
#include "frontend/WilsonInterval.h"
#include "text/OddsTexts.h"

namespace vald {
namespace {

// The pattern with each %n (n from 1) replaced by values[n - 1], in one pass, so
// that a value holding a % is never read as a place of its own.
std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t n = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : values.size();
    if (pattern[i] == '%' && n < values.size()) {
      out += values[n];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> OddsWording(Language language, const OddsTally& tally) {
  std::vector<std::string> lines;
  for (int side = 0; side < 2; ++side) {
    const ShareOfWins s = WilsonInterval(tally.wins[side], tally.battles);
    lines.push_back(Fill(OddsTextOf(language, OddsText::SideWins),
                         {std::to_string(side + 1), Percent(s.share, 1), Percent(s.low, 1), Percent(s.high, 1)}));
  }
  const double mean = static_cast<double>(tally.actions) / static_cast<double>(tally.battles);
  lines.push_back(Fill(OddsTextOf(language, OddsText::Battles), {std::to_string(tally.battles), Fixed(mean, 1)}));
  return lines;
}

}  // namespace vald
