// Speed of the odds beside the rules' own battle loop (BattleBench.cpp's
// BM_Battles): the same rules on one worker and on every core, in battles and
// actions per second of wall-clock time.
#include <benchmark/benchmark.h>

#include <thread>

#include "frontend/Odds.h"

namespace vald {
namespace {

void BM_Odds(benchmark::State& state) {
  OddsQuestion question;
  question.sides = {*ReadFighterEntry("0123456789").entry, *ReadFighterEntry("9876543210").entry};
  question.battles = 1'000;
  const auto threads = static_cast<unsigned>(state.range(0));
  uint64_t actions = 0;
  for (auto _ : state) {
    actions += PlayOdds(question, threads)->actions;
    ++question.seed;
  }
  state.counters["threads"] = threads ? threads : std::thread::hardware_concurrency();
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * question.battles), benchmark::Counter::kIsRate);
  state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
}
// Arg 0: one worker for each core.
BENCHMARK(BM_Odds)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vald
