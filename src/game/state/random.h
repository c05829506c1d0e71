#pragma once
// The game's one random generator. Rnd() gives a number in [0, 1).
#include <cstdint>
#include <random>

namespace ink {

class Random {
public:
    void seed(uint64_t s) { eng_.seed(s); }
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(eng_); }

private:
    std::mt19937_64 eng_{0};
};

} // namespace ink
