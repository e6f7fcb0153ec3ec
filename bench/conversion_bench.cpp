// The three conversions, each beside the C library call that does the same job on the same inputs.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_inputs.h"
#include "tavrin/number_text.h"

namespace {

using tavrin::bench::kNumberTexts;

// strtod needs terminated texts; made once, outside the timed loops.
const std::array<std::string, kNumberTexts.size()> kTerminated = [] {
    std::array<std::string, kNumberTexts.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = std::string(kNumberTexts[i]);
    }
    return texts;
}();

const std::array<double, kNumberTexts.size()> kValues = [] {
    std::array<double, kNumberTexts.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = std::strtod(kTerminated[i].c_str(), nullptr);
    }
    return values;
}();

void toNumber(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        for (const std::string& text : kTerminated) {
            benchmark::DoNotOptimize(tavrin::toNumber(text, format));
        }
    }
}
BENCHMARK(toNumber);

void strtodBaseline(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTerminated) {
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
        }
    }
}
BENCHMARK(strtodBaseline)->Name("strtod");

void toPlainText(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(tavrin::toPlainText(value, format));
        }
    }
}
BENCHMARK(toPlainText);

void printfExponentBaseline(benchmark::State& state) {
    char text[32];
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.14e", value));
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(printfExponentBaseline)->Name("snprintf(%.14e)");

void toTwoDecimalText(benchmark::State& state) {
    const tavrin::NumberFormat format;
    for (auto _ : state) {
        for (const std::string& text : kTerminated) {
            benchmark::DoNotOptimize(tavrin::toTwoDecimalText(text, format));
        }
    }
}
BENCHMARK(toTwoDecimalText);

// Writing alone, on the values already read: the stricter baseline for a job that also reads its text.
void printfTwoDecimalsBaseline(benchmark::State& state) {
    char text[400];
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.2f", value));
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(printfTwoDecimalsBaseline)->Name("snprintf(%.2f)");

}  // namespace
