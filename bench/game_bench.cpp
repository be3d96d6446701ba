// Benchmarks of whole commands on the shipped Klondike.
#include <benchmark/benchmark.h>

#include "flow/engine.h"
#include "klondike_table.h"
#include "support/random_play.h"

namespace dovapack {
namespace {

using Klondike = bench::KlondikeTable;

void ChooseGame(benchmark::State& state) {
    Klondike game;
    for (auto _ : state)
        game.engine.Selectdifferentgame1Click();
}
BENCHMARK(ChooseGame)->Unit(benchmark::kMicrosecond);

void Replay(benchmark::State& state) {
    Klondike game;
    for (auto _ : state)
        game.engine.Replay1Click();
}
BENCHMARK(Replay)->Unit(benchmark::kMicrosecond);

// A fresh deal, then autoplay until nothing more goes.
void FullAutoplayRun(benchmark::State& state) {
    Klondike game;
    for (auto _ : state) {
        state.PauseTiming();
        game.engine.Newgame1Click();
        state.ResumeTiming();
        game.engine.Autoplay1Click();
    }
}
BENCHMARK(FullAutoplayRun)->Unit(benchmark::kMicrosecond);

void TenThousandRandomSteps(benchmark::State& state) {
    Klondike game;
    for (auto _ : state) {
        testing::RandomPlayer player(7);
        for (int step = 0; step < 10000; ++step)
            player.Step(game.engine);
    }
    state.counters["steps/s"] = benchmark::Counter(
        10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TenThousandRandomSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovapack
