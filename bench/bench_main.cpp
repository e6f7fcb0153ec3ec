// Runs the core benchmarks, then tells for each target whether it is met.
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>

#include "ratio_reporter.h"

namespace {

using tavrin::bench::Target;

const std::array<Target, 6> kTargets = {{
    {"toNumber", "strtod", 2.0},
    {"toPlainText", "snprintf(%.14e)", 2.0},
    {"toTwoDecimalText", "snprintf(%.2f)", 2.0},
    {"calculateByHours", "", 2000.0, 2},
    {"calculateByLevel", "", 2000.0, 2},
    {"calculateHatching", "", 2000.0, 2},
}};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    tavrin::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.printTargets(kTargets, std::cout) ? 0 : 1;
}
