// A strength rating fitted from the results of many two-sided meetings: the
// Bradley-Terry model, in which entry i beats entry j with probability
// p_i / (p_i + p_j). Fitted by the minorize-maximize iteration (Hunter, 2004,
// "MM algorithms for generalized Bradley-Terry models"), which climbs the
// likelihood at every step. A small prior keeps an entry that won every battle,
// or none, finite: each entry is counted as having won once and lost once
// against a virtual opponent of strength 1.
//
// Reported on an Elo-like scale: 1500 + 400 log10(p_i / g), g the geometric mean
// of the strengths, so that the league's average is 1500 and a difference of d
// points means the higher wins with probability 1 / (1 + 10^(-d / 400)).
//
// In double, for showing only: nothing the program decides depends on it.
#pragma once

#include <cstdint>
#include <vector>

namespace vald {

inline constexpr double kAverageRating = 1500;

// wins[i][j]: the times entry i beat entry j (square; the diagonal is ignored).
std::vector<double> BradleyTerryRatings(const std::vector<std::vector<uint32_t>>& wins);

}  // namespace vald
