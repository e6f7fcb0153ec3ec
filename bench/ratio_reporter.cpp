#include "ratio_reporter.h"

#include <cstdio>

namespace tavrin::bench {

namespace {

double toNanoseconds(double time, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond:
            return time * 1e9;
        case benchmark::kMillisecond:
            return time * 1e6;
        case benchmark::kMicrosecond:
            return time * 1e3;
        case benchmark::kNanosecond:
            break;
    }
    return time;
}

}  // namespace

// With repetitions the median stands for the benchmark; otherwise its one run does.
void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (single || run.aggregate_name == "median") {
            m_nanosecondsPerIteration[run.run_name.str()] = toNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
        }
    }
}

bool RatioReporter::printTargets(std::span<const Target> targets, std::ostream& out) const {
    bool allMet = true;
    out << "\ntarget                                   measured       goal  met\n";
    for (const Target& target : targets) {
        const auto found = m_nanosecondsPerIteration.find(target.benchmark);
        const auto base = m_nanosecondsPerIteration.find(target.baseline);
        const bool isRatio = !target.baseline.empty();
        if (found == m_nanosecondsPerIteration.end() || (isRatio && base == m_nanosecondsPerIteration.end())) {
            continue;
        }
        const double measured = isRatio ? found->second / base->second : found->second / target.callsPerIteration;
        const bool met = measured <= target.limit;
        const std::string name = isRatio ? target.benchmark + " / " + target.baseline : target.benchmark + " per call";
        char line[200];
        std::snprintf(line, sizeof line, isRatio ? "%-38s %9.2fx %9.2fx  %s\n" : "%-38s %7.0f ns %7.0f ns  %s\n",
                      name.c_str(), measured, target.limit, met ? "yes" : "NO");
        out << line;
        allMet = allMet && met;
    }
    return allMet;
}

}  // namespace tavrin::bench
