#pragma once
// Every variable of one game, declared from the one list in state_vars.inc.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "currency.h"
#include "value.h"
#include "var_range.h"

namespace ink {

namespace statetypes {
using i32 = int32_t;
using i64 = int64_t;
using f32 = float;
using f64 = double;
using str = std::string;
using val = Value;
using cur = Currency;
} // namespace statetypes

template <class T, int Hi> using Arr = std::array<T, Hi + 1>; // bounds 0..Hi
template <class T, int Hi1, int Hi2> using Arr2 = std::array<std::array<T, Hi2 + 1>, Hi1 + 1>;

enum VarFlags : unsigned { SAVED = 1u, UNSAVED = 0u, KEPT = 2u };

// What the list says of one variable.
struct VarInfo {
    const char* name;
    int run;
    int dims;     // 0 scalar, 1 or 2
    int hi1, hi2; // upper bounds (0 when unused)
    unsigned flags;
    bool saved() const { return flags & SAVED; }
    bool kept() const { return flags & KEPT; }
};

struct GameState {
    // A state is some 16 MB. Each lives in memory of its own, on the system's large pages where it
    // offers them, so that the first touch of it costs a handful of page faults rather than four
    // thousand (a new game and a load each touch all of it). That memory comes from the system
    // already zeroed, and zero is the empty value of every number and amount: building a state
    // writes its texts and Values only, so the tables the title screen never reads cost nothing
    // until used. A state is therefore only ever made with `new`.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    GameState(); // user-provided, so that `new GameState()` does not write zeros over zeros
    GameState(const GameState&) = default;
    GameState& operator=(const GameState&) = default;

#define INK_S(run, Name, Type, flags, range) statetypes::Type Name;
#define INK_A(run, Name, Type, hi, flags, range) Arr<statetypes::Type, hi> Name;
#define INK_A2(run, Name, Type, hi1, hi2, flags, range) Arr2<statetypes::Type, hi1, hi2> Name;
#include "state_vars.inc"
#undef INK_S
#undef INK_A
#undef INK_A2

    // Calls f(info, variable) for every variable in declaration order. The variable is passed as
    // the member itself: a scalar, an Arr or an Arr2.
    template <class F> void visit(F&& f) {
#define INK_S(run, Name, Type, flags, range) f(VarInfo{#Name, run, 0, 0, 0, flags}, Name);
#define INK_A(run, Name, Type, hi, flags, range) f(VarInfo{#Name, run, 1, hi, 0, flags}, Name);
#define INK_A2(run, Name, Type, hi1, hi2, flags, range) f(VarInfo{#Name, run, 2, hi1, hi2, flags}, Name);
#include "state_vars.inc"
#undef INK_S
#undef INK_A
#undef INK_A2
    }
    template <class F> void visit(F&& f) const {
        const_cast<GameState*>(this)->visit([&](const VarInfo& i, const auto& v) { f(i, v); });
    }
};

// Number of variables in the list.
int StateVariableCount();

// Empties every variable and every array element over its whole range, except the ones the list
// marks as kept (the title and version texts, the tutorial step and its guide's lines, the About
// window's click counters and the list windows' saved procedures).
void ResetGameState(GameState& s);

} // namespace ink
