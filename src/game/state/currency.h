#pragma once
// A money amount in ten-thousandths of a yen, as the cover prices of collected volumes are held.
#include <cstdint>

namespace ink {

struct Currency {
    static constexpr int64_t kScale = 10000;
    // Ten-thousandths of a yen. No initializer, so that the state's tables of amounts stay untouched
    // zero memory until used: write `Currency{}` for a zero amount.
    int64_t units;

    static constexpr Currency fromYen(int64_t yen) { return Currency{yen * kScale}; }
    static Currency fromDouble(double yen);
    constexpr double toDouble() const { return static_cast<double>(units) / kScale; }
    friend constexpr bool operator==(Currency, Currency) = default;
};

} // namespace ink
