// Speed of the battle rules: building a fighter, one action, whole battles.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/Game.h"
#include "sim/HeadlessDisplay.h"
#include "sim/Simulator.h"
#include "../tests/GameTestAccess.h"

namespace vald {
namespace {

// Members are initialised in declaration order, so clock must stay above game, which takes it in
// its constructor.
struct Bench {
  SteppingClock clock{12'345'678, 7};
  Game game{clock, Language::English};
  HeadlessDisplay display{{"0123456789", "9876543210"}, nullptr};
  Bench() { game.SetDisplay(display); }
};

void BM_BuildFighter(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.game.BuildFighter(0);
    // Keeps the optimiser from dropping a build whose result nothing else reads.
    benchmark::DoNotOptimize(StateOf(b.game).Fighters[0]);
  }
}
BENCHMARK(BM_BuildFighter);

void BM_PerformAction(benchmark::State& state) {
  Bench b;
  b.game.BuildFighter(0);
  b.game.BuildFighter(1);
  // A copy by value, taken before the first action, so it still holds both fighters unhurt.
  const BattleState fresh = StateOf(b.game);
  int64_t n = 0;
  for (auto _ : state) {
    BattleState& s = StateOf(b.game);
    // The low bit of n swaps the roles after each action: side 0 strikes when n is 0, side 1 when
    // it is 1.
    s.Attacker = static_cast<uint8_t>(n & 1);
    s.Defender = OtherSide[s.Attacker];
    b.game.PerformAction();
    // Once a fighter falls the whole state is put back, so the next action starts with two living
    // fighters.
    if (s.Fighters[0].HP < 1 || s.Fighters[1].HP < 1) s = fresh;
    ++n;
  }
  state.SetItemsProcessed(n);
}
BENCHMARK(BM_PerformAction);

void BM_Battles(benchmark::State& state) {
  SimOptions options;
  options.battles = static_cast<int>(state.range(0));
  options.clock = 1000;
  options.clockStep = 13;
  options.output = SimOutput::Quiet;
  options.digits = {"0123456789", "9876543210", "5555555555"};
  int64_t actions = 0;
  for (auto _ : state) {
    std::ostringstream out;
    actions += RunSimulation(options, out).actions;
  }
  // kIsRate divides by the elapsed time, so the count covers all iterations: 20 of them with Arg
  // 1000 make 20000 battles.
  state.counters["battles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
  state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Battles)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vald
