#pragma once
// The figures a benchmark run reports, printed after all benchmarks as one line each,
// `name: value unit`, so that runs can be compared line by line.
#include <string>
#include <vector>

namespace ink::bench {

// Records a figure; a later figure of the same name replaces the earlier one.
void Figure(const std::string& name, double value, const std::string& unit);

// Percentiles of a set of samples (nearest rank), with the mean and the largest.
struct Distribution {
    double p50 = 0, p99 = 0, p999 = 0, max = 0, mean = 0;
    std::size_t count = 0;
};
Distribution Summarize(std::vector<double> samples);

// Records name_p50, name_p99, name_p99.9, name_max and name_mean.
void Figures(const std::string& name, const Distribution& d, const std::string& unit);

double Median(std::vector<double> samples);

} // namespace ink::bench
