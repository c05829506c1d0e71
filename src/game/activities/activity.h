#pragma once
// The timed activity that makes game time pass: its codes, the minutes per clock step, the duration
// text, stopping it, and the shared place of the activity windows.
#include <string>

#include "core/dialog_header.h"

namespace ink {

// A chooser whose drop-down list `Combo1` picks a row, `Command3` starts it and `Command2` cancels;
// the list takes no typing.
class ActivityListChooser : public Form {
  public:
    using Form::Form;
    void Click(Control& c) override;
    void KeyDown(Control& c, int& keyCode, int shift) override;
    void KeyPress(Control& c, int& key) override;
    void GotFocus(Control& c) override;

  protected:
    virtual void pick(int row) = 0;
    virtual void start() = 0;
};

class Game;
class Form;
struct GameState;

enum ActivityCode {
    ACTIVITY_NONE = 0,
    ACTIVITY_OUTING = 1,
    ACTIVITY_ADVANCE_TIME = 2,
    ACTIVITY_SIDE_JOB = 3,
    ACTIVITY_TRAINING = 4,
};

// Ends the advancing of time at once, silently: from the next tick the clock stands still, and the
// advance-time window closes. An outing, a side job or a training course cannot be interrupted, as
// every command is refused while one runs: it runs on to its own end, which closes its window and
// gives its gains and wage.
void StopActivity(Game& game);
// Game minutes per clock step for an activity of that length.
void SetTimeStepForDuration(Game& game, int minutes);
int TimeStepForDuration(int minutes);
// "45分", "1小时30分", "1日1小时".
std::string FormatDuration(int minutes);
// "上午 9" or "下午 0" for the hour of the clock.
std::string HourText(int hour);

// The activity windows share one remembered place; both 0 means centred on the main frame.
void PlaceActivityWindow(Form& f);
void RememberActivityWindow(Form& f);

// A list that only the mouse may work: every key beeps and is dropped.
void RefuseListKey(Form& f, int& key);
// The mouse-only list opens its rows as soon as it takes the focus.
void DropListOpen(Form& f, const Control& list);

} // namespace ink
