// The two sound effects, synthesised: "Gold.wav", a coin, and "Up.wav", a short rising blip.
// 22050 Hz, 16-bit mono PCM.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork.h"

namespace art {

namespace {

constexpr int kRate = 22050;

std::vector<uint8_t> wav(const std::vector<double>& samples) {
    std::vector<uint8_t> out;
    auto u16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
    };
    const uint32_t dataSize = uint32_t(samples.size() * 2);
    tag("RIFF");
    u32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataSize);
    for (double s : samples) {
        long v = std::lround(std::clamp(s, -1.0, 1.0) * 32000.0);
        u16(uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}

// A soft square wave: the first odd harmonics only, so it rings without buzzing.
double softSquare(double phase) {
    double s = 0;
    for (int k = 1; k <= 7; k += 2) s += std::sin(2 * std::numbers::pi * k * phase) / k;
    return s * 0.8;
}

} // namespace

// Two bright notes, the second held and fading: the sound of money coming in.
std::vector<uint8_t> synthCoin() {
    const double first = 987.77, second = 1318.51; // B5, then E6
    const int n1 = kRate * 7 / 100, n2 = kRate * 38 / 100;
    std::vector<double> s;
    double phase = 0;
    for (int i = 0; i < n1 + n2; ++i) {
        bool held = i >= n1;
        double f = held ? second : first;
        phase += f / kRate;
        double t = held ? double(i - n1) / kRate : double(i) / kRate;
        double env = held ? std::exp(-t * 9.0) : 1.0;
        double attack = std::min(1.0, i / 60.0);
        s.push_back(0.45 * attack * env * softSquare(phase));
    }
    return wav(s);
}

// A quick sweep upwards with a little sparkle at its end.
std::vector<uint8_t> synthBlip() {
    const int n = kRate * 14 / 100;
    std::vector<double> s;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n;
        double f = 520.0 * std::pow(2.0, 1.6 * t);
        phase += f / kRate;
        double env = std::min(1.0, i / 40.0) * (t < 0.7 ? 1.0 : (1.0 - t) / 0.3);
        double tri = 2.0 * std::fabs(2.0 * (phase - std::floor(phase + 0.5))) - 1.0;
        s.push_back(0.5 * env * (0.7 * tri + 0.3 * softSquare(phase)));
    }
    return wav(s);
}

} // namespace art
