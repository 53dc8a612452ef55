#include "frontend/BradleyTerry.h"

#include <cmath>

namespace vald {
namespace {

// The prior: one win and one loss against a virtual opponent of strength 1.
constexpr double kPriorWins = 1;
constexpr double kPriorMeetings = 2;
// Each step's largest change of a log-strength below this ends the fit.
constexpr double kSettled = 1e-12;
constexpr int kMostSteps = 100'000;

}  // namespace

std::vector<double> BradleyTerryRatings(const std::vector<std::vector<uint32_t>>& wins) {
  const size_t n = wins.size();
  std::vector<double> strength(n, 1.0);
  std::vector<double> next(n);
  for (int step = 0; step < kMostSteps; ++step) {
    double change = 0;
    for (size_t i = 0; i < n; ++i) {
      double won = kPriorWins;
      double weight = kPriorMeetings / (strength[i] + 1.0);
      for (size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        won += wins[i][j];
        const double met = static_cast<double>(wins[i][j]) + wins[j][i];
        if (met > 0) weight += met / (strength[i] + strength[j]);
      }
      next[i] = won / weight;
      change = std::max(change, std::abs(std::log(next[i] / strength[i])));
    }
    strength.swap(next);
    if (change < kSettled) break;
  }
  double meanLog = 0;
  for (const double p : strength) meanLog += std::log10(p);
  meanLog /= static_cast<double>(n);
  std::vector<double> ratings;
  for (const double p : strength) ratings.push_back(kAverageRating + 400 * (std::log10(p) - meanLog));
  return ratings;
}

}  // namespace vald
