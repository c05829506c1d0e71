#pragma once
// The game's one random generator. Rnd() gives a number in [0, 1).
//
// xoshiro256+ (Blackman and Vigna): the game draws several numbers per step for every rival series
// and rich person, so the generator must be cheap; the game seeds it from the computer's clock and
// never saves it, so its sequence is free to choose. The 53 high bits make the double.
#include <cstdint>

namespace ink {

class Random {
  public:
    Random() { seed(0); }
    void seed(uint64_t s) {
        // splitmix64 spreads any seed, 0 included, over the four words.
        for (auto& w : s_) {
            uint64_t z = (s += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            w = z ^ (z >> 31);
        }
    }
    double next() { return static_cast<double>(nextWord() >> 11) * 0x1.0p-53; }
    // Two whole numbers, below a and below b (each below 2^31), from one step: the high half of the
    // step's word gives the first, the low half the second.
    struct Pair {
        int64_t first, second;
    };
    Pair belowPair(int64_t a, int64_t b) {
        const uint64_t w = nextWord();
        return {static_cast<int64_t>(((w >> 32) * static_cast<uint64_t>(a)) >> 32),
                static_cast<int64_t>(((w & 0xFFFF'FFFFu) * static_cast<uint64_t>(b)) >> 32)};
    }
    uint64_t nextWord() {
        const uint64_t result = s_[0] + s_[3];
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = (s_[3] << 45) | (s_[3] >> 19);
        return result;
    }

  private:
    uint64_t s_[4];
};

} // namespace ink
