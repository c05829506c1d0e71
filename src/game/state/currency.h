#pragma once
// A money amount in ten-thousandths of a yen, as the cover prices of collected volumes are held.
#include <cstdint>

namespace ink {

struct Currency {
    static constexpr int64_t kScale = 10000;
    int64_t units = 0; // ten-thousandths of a yen

    static constexpr Currency fromYen(int64_t yen) { return Currency{yen * kScale}; }
    static Currency fromDouble(double yen);
    constexpr double toDouble() const { return static_cast<double>(units) / kScale; }
    friend constexpr bool operator==(Currency, Currency) = default;
};

} // namespace ink
