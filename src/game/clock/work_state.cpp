#include "clock/work_state.h"

namespace ink {

void ApplyWorkPace(GameState& s, int source) {
    const int pace = source == 0 ? s.PlayerPace : s.PlayerPacePreview;
    switch (pace) {
    case 1:
        s.PlayerWorkHours = 8;
        break;
    case 2:
        s.PlayerWorkHours = 14;
        break;
    case 3:
        s.PlayerWorkHours = 19;
        break;
    default:
        break;
    }
}

} // namespace ink
