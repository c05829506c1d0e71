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

bool AwakeAt(int pace, int hour) {
    switch (pace) {
    case 1:
        return hour >= 11 && hour <= 18;
    case 2:
        return hour >= 9 && hour <= 22;
    case 3:
        return hour >= 10 || hour <= 4;
    default:
        return false;
    }
}

namespace {
// The recount is due when the ticks counted so far are a whole multiple of the interval. An interval
// of 0 (never set by the game, but possible in a damaged save) would divide by zero; 0 ticks are a
// multiple of any number, so the recount is then due exactly when no tick is counted.
bool RecountDue(const GameState& s) {
    if (s.PlayerWorkInterval == 0) return s.ClockSubTicks == 0;
    return s.ClockSubTicks % s.PlayerWorkInterval == 0;
}
} // namespace

void UpdateWorkState(GameState& s) {
    s.PlayerAwake = 0;
    if (RecountDue(s)) {
        s.SlotActiveCount = 0;
        for (int slot = 0; slot <= 5; ++slot)
            if (s.SlotProgress[slot] > 0) ++s.SlotActiveCount;
        const int pace = s.PlayerPace;
        if (pace >= 1 && pace <= 3) {
            if (AwakeAt(pace, s.ClockHour)) {
                if (s.SlotActiveCount != 0) {
                    s.ActivityStatus = "工作中";
                    s.ActivityTitle = "正在工作";
                    s.PlayerLifeState = LIFE_WORKING;
                } else {
                    s.ActivityStatus = "生活中";
                    s.ActivityTitle = "没有工作";
                    s.PlayerLifeState = LIFE_LIVING;
                }
                s.PlayerAwake = 1;
            } else {
                s.ActivityStatus = "睡觉中";
                s.ActivityTitle = "正在睡觉";
                s.PlayerLifeState = LIFE_SLEEPING;
            }
        }
    }
    s.ClockTicksPerStep = s.PlayerAwake == 0 ? 1 : 2;
}

} // namespace ink
