#include <benchmark/benchmark.h>

#include "core/game.h"

// How long emptying the whole state takes (every new game and every load pays it once).
static void BM_ResetGameState(benchmark::State& st) {
    ink::Game game;
    for (auto _ : st) {
        ink::ResetGameState(game.state());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ResetGameState)->Unit(benchmark::kMillisecond);
