// The strength rating: on small result sets whose fit is known, and at the fit
// every entry's expected wins under the model, the prior's included, are its wins.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "frontend/BradleyTerry.h"

namespace vald {
namespace {

using Wins = std::vector<std::vector<uint32_t>>;

double Strength(double rating) { return std::pow(10.0, (rating - kAverageRating) / 400); }

TEST(BradleyTerry, KnownSmallResultSets) {
  // Even results: everyone average.
  for (const Wins& even : {Wins{{0, 5}, {5, 0}}, Wins{{0, 0}, {0, 0}}, Wins{{0, 3, 1}, {1, 0, 3}, {3, 1, 0}}}) {
    for (const double r : BradleyTerryRatings(even)) EXPECT_NEAR(r, kAverageRating, 1e-6);
  }
  // One win in one meeting. By symmetry the strengths are x and 1/x against the
  // virtual opponent's 1, and the winner's expected wins x^2/(x^2+1) + 2x/(x+1)
  // equal its 2 (1 and the prior's 1): x^3 - x^2 - 2 = 0.
  double x = 1.5;
  for (int i = 0; i < 60; ++i) x -= (x * x * x - x * x - 2) / (3 * x * x - 2 * x);
  const std::vector<double> one = BradleyTerryRatings({{0, 1}, {0, 0}});
  EXPECT_NEAR(one[0] - one[1], 800 * std::log10(x), 1e-6);
  EXPECT_NEAR(one[0] + one[1], 2 * kAverageRating, 1e-6);
  // Unbeaten and winless stay finite, and more wins rate higher.
  const std::vector<double> chain = BradleyTerryRatings({{0, 10, 10}, {0, 0, 10}, {0, 0, 0}});
  EXPECT_TRUE(std::isfinite(chain[0]) && std::isfinite(chain[2]));
  EXPECT_GT(chain[0], chain[1]);
  EXPECT_GT(chain[1], chain[2]);
  EXPECT_NEAR(chain[1], kAverageRating, 1e-6);  // the middle of a symmetric chain
}

TEST(BradleyTerry, TheFitMatchesEveryEntrysWins) {
  std::mt19937 random(7);
  for (int set = 0; set < 20; ++set) {
    const size_t n = 2 + random() % 8;
    Wins wins(n, std::vector<uint32_t>(n, 0));
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < n; ++j) {
        if (i != j) wins[i][j] = static_cast<uint32_t>(random() % 12);
      }
    }
    const std::vector<double> ratings = BradleyTerryRatings(wins);
    ASSERT_EQ(ratings.size(), n);
    double meanRating = 0;
    for (const double r : ratings) meanRating += r / static_cast<double>(n);
    EXPECT_NEAR(meanRating, kAverageRating, 1e-6);
    // The ratings' scale hides where the virtual opponent of strength 1 stands: its offset is found
    // first, then each entry's expected wins, the prior's included, must be its wins.
    auto expectedMinusActual = [&](double offset, size_t i) {
      const double pi = Strength(ratings[i] + offset);
      double expected = 2 * pi / (pi + 1);
      double actual = 1;
      for (size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const double pj = Strength(ratings[j] + offset);
        expected += (wins[i][j] + wins[j][i]) * pi / (pi + pj);
        actual += wins[i][j];
      }
      return expected - actual;
    };
    // The sum over entries is increasing in the offset; the fitted offset makes it zero.
    double low = -2000, high = 2000;
    for (int i = 0; i < 200; ++i) {
      const double mid = (low + high) / 2;
      double sum = 0;
      for (size_t e = 0; e < n; ++e) sum += expectedMinusActual(mid, e);
      (sum > 0 ? high : low) = mid;
    }
    const double shift = low;
    for (size_t e = 0; e < n; ++e) {
      EXPECT_NEAR(expectedMinusActual(shift, e), 0, 1e-6) << "set " << set << " entry " << e;
    }
  }
}

}  // namespace
}  // namespace vald
