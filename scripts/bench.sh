#!/usr/bin/env bash
# Builds the benchmarks in Release (preset bench, build/bench) and runs them: the core beside the C library,
# printing each ratio and time per call against its goal.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
build_preset bench
build/bench/bench/tavrin_core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
