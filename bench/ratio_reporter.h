#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <span>
#include <string>

namespace tavrin::bench {

/** A benchmark's goal: at most `limit` times its baseline's time, or, with no baseline, `limit` ns per call. */
struct Target {
    std::string benchmark;
    std::string baseline;  // empty: `limit` is in nanoseconds per call
    double limit;
    int callsPerIteration = 1;
};

/** The console report, then a table of each target's ratio or time per call and whether it is met. */
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /** Prints the table; false when a target is missed. Targets whose benchmarks were filtered out are left out. */
    bool printTargets(std::span<const Target> targets, std::ostream& out) const;

  private:
    std::map<std::string, double> m_nanosecondsPerIteration;
};

}  // namespace tavrin::bench
