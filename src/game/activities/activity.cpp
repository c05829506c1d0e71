/*
 * Holds the helpers shared by the timed activity. They stop the advance of time, pick how many
 * game minutes each clock step takes from the activity's length, and format durations and hours.
 * They also keep one remembered window position and give a chooser base whose drop-down list only
 * the mouse can work. PlaceActivityWindow and RememberActivityWindow read and write the same pair
 * of state entries, so a window reopens where it was last closed.
 */
#include "activities/activity.h"

#include "core/game.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

void StopActivity(Game& game) {
    auto& s = game.state();
    // An outing, side job or training returns here untouched, so this clears only the advance-time
    // activity, or nothing.
    if (s.ActivityKind == ACTIVITY_OUTING || s.ActivityKind == ACTIVITY_SIDE_JOB ||
        s.ActivityKind == ACTIVITY_TRAINING)
        return;
    s.ActivityKind = ACTIVITY_NONE;
    s.ClockMinutesPerStep = 0;
    s.ActivityTimeAdvance = 0;
    // The fields are cleared before the window is unloaded, so the clock has already stopped when
    // the window's own Unload runs.
    game.windows().unload(FormId::AdvanceTime);
}

int TimeStepForDuration(int minutes) {
    // For example, 90 minutes gives 5, 600 gives 20 and 601 gives 25. Zero or negative lengths
    // fall into the first case and give 3.
    return minutes <= 60    ? 3
           : minutes <= 120 ? 5
           : minutes <= 240 ? 10
           : minutes <= 480 ? 15
           : minutes <= 600 ? 20
                            : 25;
}

void SetTimeStepForDuration(Game& game, int minutes) {
    game.state().ClockMinutesPerStep = TimeStepForDuration(minutes);
}

std::string FormatDuration(int minutes) {
    if (minutes < 60) return std::to_string(minutes) + "分";
    const int hours = minutes / 60;
    // For example, 90 gives hours 1 and "1小时30分". Exactly 1440 still takes this branch and gives
    // "24小时0分".
    if (minutes <= 1440) return std::to_string(hours) + "小时" + std::to_string(minutes - 60 * hours) + "分";
    // Past a day the minutes are dropped: 1500 gives hours 25, which shows as "1日1小时".
    return std::to_string(hours / 24) + "日" + std::to_string(hours % 24) + "小时";
}

std::string HourText(int hour) {
    // Hours 13 to 23 show as "下午 1" to "下午 11".
    return hour >= 12 ? "下午 " + std::to_string(hour - 12) : "上午 " + std::to_string(hour);
}

void PlaceActivityWindow(Form& f) {
    auto& s = f.state();
    // A window that was really remembered at 0,0 is also centred, because the zero pair cannot be
    // told apart from nothing stored.
    if (s.WinTop[31] == 0 && s.WinLeft[31] == 0) {
        f.placement = Placement::CenterOnMain;
    } else {
        f.placement = Placement::Explicit;
        // The stored values are twips and go through tw to become the form's units.
        f.top = tw(s.WinTop[31]);
        f.left = tw(s.WinLeft[31]);
    }
}

void RememberActivityWindow(Form& f) {
    auto& s = f.state();
    s.WinTop[31] = toTwips(f.top);
    s.WinLeft[31] = toTwips(f.left);
}

void RefuseListKey(Form& f, int& key) {
    // Zeroing the key through the reference drops it before the list can act on it.
    key = 0;
    f.game().desktop().beep();
}

void ActivityListChooser::Click(Control& c) {
    if (c.is("Combo1"))
        pick(c.listIndex);
    else if (c.is("Command3"))
        start();
    else if (c.is("Command2"))
        unloadMe();
}

void DropListOpen(Form& f, const Control& list) {
    f.game().desktop().dropDown(f, list.name, list.index);
}

void ActivityListChooser::KeyDown(Control& c, int& keyCode, int) {
    if (c.is("Combo1")) RefuseListKey(*this, keyCode);
}

void ActivityListChooser::KeyPress(Control& c, int& key) {
    if (c.is("Combo1")) RefuseListKey(*this, key);
}

void ActivityListChooser::GotFocus(Control& c) {
    // Taking the focus by tab opens the list at once, so the rows can still be picked with the
    // mouse.
    if (c.is("Combo1")) DropListOpen(*this, c);
}

} // namespace ink
