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

} // namespace ink::testing
