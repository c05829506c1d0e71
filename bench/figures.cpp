/*
 * Collects named figures from the benchmarks into one process-wide list and prints them after
 * Google Benchmark's own report. Benchmarks call Figure directly, or pass raw samples through
 * Summarize and then Figures. Because main runs every selected benchmark first, the list is
 * complete only once RunSpecifiedBenchmarks returns.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include <benchmark/benchmark.h>

namespace ink::bench {

namespace {

struct Recorded {
    std::string name;
    double value;
    std::string unit;
};

// A function-local static, so the list exists from the first call by any benchmark; entries keep
// the order in which they were first recorded.
std::vector<Recorded>& Recorded_() {
    static std::vector<Recorded> figures;
    return figures;
}

// Nearest rank on already sorted samples, giving the ceil(fraction·n)-th value, counted from 1.
// With 4 samples and 0.5, ceil(2.0)=2 gives sorted[1], the lower middle, with no averaging; the
// clamp maps a rank of 0 to the smallest value.
double Rank(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void Figure(const std::string& name, double value, const std::string& unit) {
    for (auto& f : Recorded_())
        if (f.name == name) {
            f.value = value;
            f.unit = unit;
            return;
        }
    Recorded_().push_back({name, value, unit});
}

Distribution Summarize(std::vector<double> samples) {
    Distribution d;
    // With no samples every field stays 0, count included.
    if (samples.empty()) return d;
    std::sort(samples.begin(), samples.end());
    d.count = samples.size();
    d.p50 = Rank(samples, 0.50);
    d.p99 = Rank(samples, 0.99);
    d.p999 = Rank(samples, 0.999);
    d.max = samples.back();
    d.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return d;
}

void Figures(const std::string& name, const Distribution& d, const std::string& unit) {
    Figure(name + "_p50", d.p50, unit);
    Figure(name + "_p99", d.p99, unit);
    Figure(name + "_p99.9", d.p999, unit);
    Figure(name + "_max", d.max, unit);
    Figure(name + "_mean", d.mean, unit);
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return Rank(samples, 0.5);
}

} // namespace ink::bench

// Google Benchmark's own report first, then the figures.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    for (const auto& f : ink::bench::Recorded_())
        std::printf("%s: %.3f %s\n", f.name.c_str(), f.value, f.unit.c_str());
    return 0;
}
