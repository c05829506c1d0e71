#include "game_state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace ink {

namespace {

// Zero bytes, to compare memory with.
alignas(64) constexpr unsigned char kZeros[4096] = {};

// The element type of an array of arrays.
template <class T> struct Innermost { using type = T; };
template <class T, std::size_t N> struct Innermost<std::array<T, N>> {
    using type = typename Innermost<T>::type;
};
// Numbers, whose empty value is zero bytes.
template <class T>
constexpr bool kZeroWhenEmpty = std::is_arithmetic_v<typename Innermost<T>::type> ||
                                std::is_same_v<typename Innermost<T>::type, Currency>;

template <class T> void clearAll(T& v) {
    if constexpr (kZeroWhenEmpty<T> && sizeof(T) > sizeof(kZeros)) {
        // A table of numbers, whose empty elements are zero bytes. Most of a large table is empty
        // already: it is read first, and only the parts that hold anything are written.
        auto* p = reinterpret_cast<unsigned char*>(&v);
        for (std::size_t at = 0; at < sizeof(T); at += sizeof(kZeros)) {
            const std::size_t n = std::min(sizeof(kZeros), sizeof(T) - at);
            // The processor's own look-ahead stops at the end of each page: the pages two ahead are
            // asked for meanwhile.
            for (std::size_t ahead = at + 2 * sizeof(kZeros);
                 ahead < std::min(at + 3 * sizeof(kZeros), sizeof(T)); ahead += 64)
                __builtin_prefetch(p + ahead);
            if (std::memcmp(p + at, kZeros, n) != 0) std::memset(p + at, 0, n);
        }
    } else if constexpr (requires {
                             v.begin();
                             v.end();
                         } &&
                         !std::is_same_v<T, std::string>) {
        for (auto& e : v) clearAll(e);
    } else {
        v = T{};
    }
}
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t RoundedUp(std::size_t size) {
    return (size + kLargePage - 1) / kLargePage * kLargePage;
}
} // namespace

void* GameState::operator new(std::size_t size) {
    // Mapped with a large page's room to spare, then trimmed to start on a large page's boundary.
    const std::size_t used = RoundedUp(size);
    const std::size_t length = used + kLargePage;
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto base = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (base + kLargePage - 1) & ~(kLargePage - 1);
    if (start > base) ::munmap(mapped, start - base);
    const std::size_t tail = length - (start - base) - used;
    if (tail > 0) ::munmap(reinterpret_cast<void*>(start + used), tail);
    auto* p = reinterpret_cast<void*>(start);
    ::madvise(p, used, MADV_HUGEPAGE); // a hint: without large pages the state works the same
    return p;
}

void GameState::operator delete(void* p, std::size_t size) noexcept {
    if (p) ::munmap(p, RoundedUp(size));
}

// Numbers and amounts are left as the fresh mapping has them: zero, their empty value.
GameState::GameState() = default;

int StateVariableCount() {
    int n = 0;
#define INK_S(...) ++n;
#define INK_A(...) ++n;
#define INK_A2(...) ++n;
#include "state_vars.inc"
#undef INK_S
#undef INK_A
#undef INK_A2
    return n;
}

void ResetGameState(GameState& s) {
    s.visit([](const VarInfo& info, auto& v) {
        if (!info.kept()) clearAll(v);
    });
}

} // namespace ink
