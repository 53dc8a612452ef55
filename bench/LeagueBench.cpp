// Speed of a league of 8 entries (two champions, six of digits), 10 meetings a
// pair (280 battles), on one worker and on every core, in battles per second of
// wall-clock time; and the league's standings with the rating's fit alone.
#include <benchmark/benchmark.h>

#include <thread>

#include "frontend/LeagueStandings.h"

namespace vald {
namespace {

constexpr char kEntries[] =
    "0123456789\n9876543210\n5555555555\n1357924680\n3141592653\n2718281828\n"
    "C106A-CAC7C-BM8G6-28E1D-C5GA0-EPYD2-MB3HE\nC19G2-HMHM1-4QJJ9-8DS32-NEFH2-313MD-E70Y3-2E\n";

LeagueQuestion EightEntries() { return {ReadLeagueEntries(kEntries, Language::English).entries, 10, 0}; }

void BM_League(benchmark::State& state) {
  LeagueQuestion question = EightEntries();
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayLeague(question, threads));
    ++question.seed;
  }
  state.counters["threads"] = threads ? threads : std::thread::hardware_concurrency();
  state.counters["battles/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * LeagueBattleCount(question)), benchmark::Counter::kIsRate);
}
// Arg 0: one worker for each core.
BENCHMARK(BM_League)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LeagueStandings(benchmark::State& state) {
  const LeagueQuestion question = EightEntries();
  const LeagueResult result = *PlayLeague(question, 1);
  for (auto _ : state) benchmark::DoNotOptimize(Standings(question, result.battles));
}
BENCHMARK(BM_LeagueStandings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vald
