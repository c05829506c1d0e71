/*
 * Builds and drives the windows shown while time passes: the advance-time window with its clock
 * and animation, and the progress window shared by outings, side jobs and training, with its
 * remaining-time bar. Each reads the activity fields in state on every Timer1 tick. Each places
 * itself at the shared remembered position on Load and stores that position on Unload. Closing the
 * advance-time window clears the activity, while closing a progress window resumes the clock.
 */
#include "activities/activity_windows.h"

#include "activities/activity.h"
#include "clock/work_state.h"
#include "core/game.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {

// The frame shape is given this width, and showProgress reads the full width back from it.
constexpr int kBarWidth = 65;
constexpr Bgr kBarFrame = bgr(0xC00000);
constexpr Bgr kBarFill = bgr(0x00FF00);

// The date and time lines: Label2(4) 年 (5) 月 (6) 日, Label2(8) 时 (3) 分. The hour holds "下午 10"
// (42 pixels); the minute, two digits at most, gives up the two pixels.
void addClockLines(Form& f, int x, int y) {
    struct Part {
        int value;
        const char* unit;
        int width;
    };
    // The unit labels Label4 take indices 0 to 4 in this order. Starting at x 66, the year fills
    // 66 to 94, "年" 94 to 107, and so on, up to "分" ending at 243.
    const Part parts[] = {{4, "年", 28}, {5, "月", 14}, {6, "日", 14}, {8, "时", 42}, {3, "分", 14}};
    int unit = 0;
    for (const Part& p : parts) {
        f.add(ControlKind::Label, "Label2", p.value).atPx(x, y, p.width, 13).aligned(Align::Right).clear();
        x += p.width;
        f.add(ControlKind::Label, "Label4", unit++).atPx(x, y, 13, 13).text(p.unit).clear();
        x += 13;
    }
}

void showClock(Form& f) {
    const auto& s = f.state();
    f.ctl("Label2", 4).caption = std::to_string(s.ClockYear);
    f.ctl("Label2", 5).caption = std::to_string(s.ClockMonth);
    f.ctl("Label2", 6).caption = std::to_string(s.ClockDay);
    f.ctl("Label2", 8).caption = HourText(s.ClockHour);
    // Minutes are shown without padding, so 5 shows as "5".
    f.ctl("Label2", 3).caption = std::to_string(s.ClockMinute);
}

// A white box at the top right with the centred label Label1(0).
void addTitleBox(Form& f, int x, int w) {
    f.add(ControlKind::PictureBox, "Picture1").atPx(x, 2, w, 17).back(colors::White).framed();
    // The label lives inside Picture1, so its coordinates are relative to the box.
    f.add(ControlKind::Label, "Label1", 0)
        .in("Picture1")
        .atPx(0, 1, w - 2, 13)
        .aligned(Align::Center)
        .clear();
}

} // namespace

int RemainingBarWidth(int minutesLeft, int minutesTotal, int fullWidth) {
    // A zero or negative total or time left gives 0, which also avoids dividing by zero.
    if (minutesTotal <= 0 || minutesLeft <= 0) return 0;
    // The product is taken in 64 bits. For example, 30 left of 120 with width 65 gives 1950 / 120
    // = 16, truncated.
    const int64_t w = static_cast<int64_t>(minutesLeft) * fullWidth / minutesTotal;
    // More time left than total is clamped to the full width.
    return static_cast<int>(w > fullWidth ? fullWidth : w);
}

// ---- advancing time -------------------------------------------------------------------------

AdvanceTimeWindow::AdvanceTimeWindow(Game& game) : Form(game, FormId::AdvanceTime) {
    caption = "工作中";
    setSize(3720, 1500);
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::PictureBox, "Picture2").atPx(4, 4, 56, 56).framed().pic("Graphic/TimeAnim5.bmp", true);
    addTitleBox(*this, 66, 172);
    addClockLines(*this, 66, 24);
    add(ControlKind::Button, "Command1").atPx(170, 42, 68, 22).text("停止").defaultButton();
    // Six hidden images Image1(0..5) hold the frames; Timer copies their pictures into Picture2.
    for (int i = 0; i < 6; ++i)
        add(ControlKind::Image, "Image1", i)
            .atPx(400 + 60 * i, 400, 56, 56)
            .pic("Graphic/TimeAnim" + std::to_string(i) + ".bmp", true)
            .hidden();
    add(ControlKind::Timer, "Timer1").every(100);
}

void AdvanceTimeWindow::Load() {
    auto& s = state();
    PlaceActivityWindow(*this);
    // The frame counter restarts on every Load.
    s.ActivityAnimFrame = 0;
    UpdateWorkState(s);
    s.ActivityWindowOpen = 1;
}

void AdvanceTimeWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    showClock(*this);
    caption = s.ActivityStatus;
    ctl("Label1", 0).caption = s.ActivityTitle;
    int inProgress = 0;
    for (int slot = 0; slot < 6; ++slot)
        if (s.SlotProgress[slot] > 0) ++inProgress;
    Control& anim = ctl("Picture2");
    // The animation runs only while the player is awake and at least one slot is in progress;
    // otherwise Picture2 rests on frame 5.
    if (s.PlayerAwake == 1 && inProgress != 0) {
        if (s.ActivityAnimFrame < 0 || s.ActivityAnimFrame > 10) s.ActivityAnimFrame = 0;
        ++s.ActivityAnimFrame;
        // Odd counts 1, 3, 5, 7 and 9 show images 0 to 4, and even counts keep the last picture.
        // At 11, frame 5 shows and the counter returns to 0, so one cycle takes 11 ticks.
        if (s.ActivityAnimFrame % 2 == 1 && s.ActivityAnimFrame <= 9)
            anim.picture = ctl("Image1", s.ActivityAnimFrame / 2).picture;
        if (s.ActivityAnimFrame == 11) {
            anim.picture = ctl("Image1", 5).picture;
            s.ActivityAnimFrame = 0;
        }
    } else {
        anim.picture = ctl("Image1", 5).picture;
    }
}

void AdvanceTimeWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

void AdvanceTimeWindow::Unload() {
    auto& s = state();
    RememberActivityWindow(*this);
    // Clearing these stops the clock from the next tick, whichever way the window was closed.
    s.ActivityKind = ACTIVITY_NONE;
    s.ClockMinutesPerStep = 0;
    s.ActivityTimeAdvance = 0;
    s.ActivityWindowOpen = 0;
    s.WinMainReshow = 1;
}

// ---- progress windows -----------------------------------------------------------------------

ActivityProgressWindow::ActivityProgressWindow(Game& game, FormId id, int heightTw, int pictureIndex,
                                               const char* picture)
    : Form(game, id) {
    setSize(3720, heightTw);
    closePolicy = ClosePolicy::Removed;
    // pictureIndex is only the Image1 control index; the picture file gives the content.
    add(ControlKind::Image, "Image1", pictureIndex).atPx(2, 0, 56, 56).framed().pic(picture, true);
    addTitleBox(*this, 62, 176);
    add(ControlKind::Label, "Label2", 2).atPx(62, 21, 50, 13).text("剩余时间").clear();
    add(ControlKind::Shape, "Shape10", 0).atPx(112, 23, kBarWidth, 9).borderColor = kBarFrame;
    // The fill lies on the frame's rectangle and only its width changes, so the bar shrinks from
    // the right.
    Control& fill = add(ControlKind::Shape, "Shape", 0).atPx(112, 23, kBarWidth, 9).back(kBarFill);
    fill.filled = true;
    fill.borderColor = kBarFill;
    add(ControlKind::Label, "Label2", 0).atPx(180, 21, 60, 13).clear();
    addClockLines(*this, 62, 36);
    add(ControlKind::Timer, "Timer1").every(100);
}

void ActivityProgressWindow::showProgress() {
    const auto& s = state();
    Control& fill = ctl("Shape", 0);
    fill.width = RemainingBarWidth(s.ActivityMinutesLeft, s.ActivityMinutesTotal, ctl("Shape10", 0).width);
    // With nothing left the fill is hidden rather than drawn at zero width.
    fill.visible = fill.width > 0;
    ctl("Label2", 0).caption = FormatDuration(s.ActivityMinutesLeft);
}

void ActivityProgressWindow::Load() {
    auto& s = state();
    PlaceActivityWindow(*this);
    // Without a close box the player cannot close the window from its title bar.
    RemoveCloseBox(*this);
    showProgress();
    ctl("Label1", 0).caption = s.ActivityStatus;
    caption = s.ActivityTitle;
    if (id() == FormId::OutingProgress) s.ActivityWindowOpen = 1;
}

void ActivityProgressWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    showProgress();
    showClock(*this);
}

void ActivityProgressWindow::Unload() {
    RememberActivityWindow(*this);
    ResumeClock(game());
    if (id() == FormId::OutingProgress) state().ActivityWindowOpen = 0;
}

} // namespace ink
