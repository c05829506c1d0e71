#pragma once
// Appending to the state's tables: a table's rows 0..counter-1 are in use and its capacity is the
// length of its column arrays. A full table refuses the row; nothing is ever written past a bound.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ink {

template <class T, std::size_t N>
constexpr int Capacity(const std::array<T, N>&) {
    return static_cast<int>(N);
}

// Takes the next free row of a table that has `column` among its columns: returns the row and
// advances the counter, or returns -1 and leaves the counter alone when the table is full.
template <class T, std::size_t N>
int TakeRow(int32_t& counter, const std::array<T, N>& /*column*/) {
    if (counter < 0 || counter >= static_cast<int32_t>(N)) return -1;
    return counter++;
}

} // namespace ink
