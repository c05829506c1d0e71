#pragma once
// For tests of the save file: the counts of the tables the file loops over.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "saveload/save_layout.h"
#include "state/game_state.h"

namespace ink::testing {

// Sets the count of every table the save file loops over to `rows(full)`, with `full` the rows the
// table holds when full.
template <class Rows> void SetEveryTableCount(GameState& s, Rows rows) {
    const auto& vars = save::StateVars();
    for (const save::Group& g : save::SaveLayout()) {
        if (g.countVar < 0) continue;
        const int n = rows(g.loop == save::LoopKind::CountThrough ? g.capacity - 1 : g.capacity);
        std::visit(
            [n](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                    *p = n;
                else if constexpr (std::is_same_v<T, Value>)
                    *p = Value(static_cast<int64_t>(n));
            },
            vars[static_cast<std::size_t>(g.countVar)].cell(s, 0, 0));
    }
}

// The 1-based line on which a group starts, in the file of this state (whose texts are of one line).
inline int LineOfGroup(GameState& s, int group) {
    const auto& vars = save::StateVars();
    int line = 1;
    for (const auto& g : save::SaveLayout()) {
        if (g.first == group) return line;
        int64_t count = 0;
        if (g.countVar >= 0)
            count = *std::get<int32_t*>(vars[static_cast<std::size_t>(g.countVar)].cell(s, 0, 0));
        const int64_t passes = g.loop == save::LoopKind::Once           ? 1
                               : g.loop == save::LoopKind::Fixed        ? g.fixed
                               : g.loop == save::LoopKind::CountThrough ? count + 1
                                                                        : count;
        int perPass = 0;
        for (const auto& l : g.lines) perPass += l.inner > 0 ? l.inner : 1;
        line += static_cast<int>(passes) * perPass;
    }
    return line;
}

} // namespace ink::testing
