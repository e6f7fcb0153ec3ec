// The three calculations on the inputs a user types most, one call per case.
#include <benchmark/benchmark.h>

#include "tavrin/calculations.h"

namespace {

using tavrin::GameVersion;

void calculateByHours(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrin::calculateByHours("0.1", GameVersion::FireRedLeafGreen, format));
        benchmark::DoNotOptimize(tavrin::calculateByHours("402", GameVersion::RubySapphire, format));
    }
}
BENCHMARK(calculateByHours);

void calculateByLevel(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrin::calculateByLevel("1", "50", "125000", GameVersion::FireRedLeafGreen, format));
        benchmark::DoNotOptimize(tavrin::calculateByLevel("1", "100", "1640000", GameVersion::RubySapphire, format));
    }
}
BENCHMARK(calculateByLevel);

void calculateHatching(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavrin::calculateHatching("Abra", "5120", GameVersion::FireRedLeafGreen, format));
        benchmark::DoNotOptimize(tavrin::calculateHatching("Unown", "10240", GameVersion::RubySapphire, format));
    }
}
BENCHMARK(calculateHatching);

}  // namespace
