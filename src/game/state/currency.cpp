/*
 * Converts a yen amount given as a double to whole ten-thousandths, rounding halves away from
 * zero.
 */
#include "currency.h"

#include <cmath>

namespace ink {

Currency Currency::fromDouble(double yen) {
    return Currency{static_cast<int64_t>(std::llround(yen * kScale))};
}

} // namespace ink
