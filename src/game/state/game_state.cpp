#include "game_state.h"

#include <type_traits>

namespace ink {

namespace {
template <class T>
void clearAll(T& v) {
    if constexpr (requires { v.begin(); v.end(); } && !std::is_same_v<T, std::string>) {
        for (auto& e : v) clearAll(e);
    } else {
        v = T{};
    }
}
} // namespace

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
