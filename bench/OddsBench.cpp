// Speed of the odds beside the rules' own battle loop (BattleBench.cpp's
// BM_Battles, whose winner fights on, so that its battles are short) and beside
// the same battles each played by a fresh game through the session: the odds on
// one worker and on every core, in battles and actions per second of
// wall-clock time.
#include <benchmark/benchmark.h>

#include <thread>

#include "frontend/Odds.h"
#include "../tests/SessionBattle.h"

namespace vald {
namespace {

constexpr char kOne[] = "0123456789";
constexpr char kTwo[] = "9876543210";
constexpr uint64_t kBattles = 1'000;

void Rates(benchmark::State& state, uint64_t actions) {
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kBattles), benchmark::Counter::kIsRate);
  state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
}

void BM_SessionBattles(benchmark::State& state) {
  uint64_t actions = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    for (uint64_t battle = 0; battle < kBattles; ++battle) {
      actions += test::SessionBattle(kOne, kTwo, DrawForBattle(seed, battle)).actions;
    }
    ++seed;
  }
  Rates(state, actions);
}
BENCHMARK(BM_SessionBattles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Odds(benchmark::State& state) {
  OddsQuestion question;
  question.sides = {*ReadFighterEntry(kOne).entry, *ReadFighterEntry(kTwo).entry};
  question.battles = kBattles;
  const auto threads = static_cast<unsigned>(state.range(0));
  uint64_t actions = 0;
  for (auto _ : state) {
    actions += PlayOdds(question, threads)->actions;
    ++question.seed;
  }
  state.counters["threads"] = threads ? threads : std::thread::hardware_concurrency();
  Rates(state, actions);
}
// Arg 0: one worker for each core.
BENCHMARK(BM_Odds)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vald
