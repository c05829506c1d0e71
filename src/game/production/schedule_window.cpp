/*
 * Builds and drives two windows over the six production slots: the modal schedule, where the
 * player spreads the studio's work points over the busy comics and picks a work pace, and the
 * progress child window. While the schedule is open it edits only SlotWorkPointsDraft,
 * PlayerWorkPointsFree and PlayerPacePreview. 确定 copies the drafts to SlotWorkPoints and the
 * ticked option to PlayerPace, and 取消 just closes. Holding a plus or minus image sets HoldButton
 * and HoldRow, and each tick of Timer1 moves one point until the mouse is released. The progress
 * window repaints only when WinRebuild[6] or WinRefresh[6] is raised.
 */
#include "production/schedule_window.h"

#include <algorithm>

#include "clock/work_state.h"
#include "core/game.h"
#include "core/shell.h"
#include "production/work_slots.h"

namespace ink {

namespace {

// Colours are in blue-green-red byte order, which is why red is 0x0000FF.
constexpr Bgr kBarFrame = 0x800000; // dark blue
constexpr Bgr kBarGreen = 0x00C000;
constexpr Bgr kRed = 0x0000FF;
const char* const kMinus = "Graphic/ButtonMinus.bmp";
const char* const kMinusPressed = "Graphic/ButtonMinusPressed.bmp";
const char* const kPlus = "Graphic/ButtonPlus.bmp";
const char* const kPlusPressed = "Graphic/ButtonPlusPressed.bmp";

// Sizes a bar to a share of its frame's width, with the share clamped to 0..1; the !(share > 0)
// test also turns NaN into 0. A 120-pixel frame at share 0.375 gives a 45-pixel bar.
void SetBar(Form& f, const char* frame, const char* bar, int index, double share) {
    if (!(share > 0)) share = 0;
    if (share > 1) share = 1;
    f.ctl(bar, index).width = static_cast<int>(f.ctl(frame, index).width * share);
}

// The label takes its own index, so headers stay clear of the per-row Label3 controls 0..5.
void HeaderBar(Form& f, int index, int x, int y, int w, const std::string& text, int labelIndex) {
    f.add(ControlKind::Shape, "Shape1", index).atPx(x, y, w, 17).back(colors::HeaderBlue).filled = true;
    f.add(ControlKind::Label, "Label3", labelIndex)
        .atPx(x, y + 2, w, 14)
        .text(text)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
}

} // namespace

std::string SlotRowTitle(const GameState& s, int slot) {
    if (s.SlotKind[slot] == SLOT_KIND_SERIAL) return "连载《" + s.SlotTitle[slot] + "》";
    return s.SlotTitle[slot];
}

int SlotPercent(const GameState& s, int slot) {
    // Work needed of 0, below 0 or NaN counts as done. Otherwise 37.5 of 150 points gives 25. The
    // result is clamped to 0..100, so progress past the work needed still reads 100.
    if (!(s.SlotWorkNeeded[slot] > 0)) return 100;
    const int64_t p = Int(100 * s.SlotProgress[slot] / s.SlotWorkNeeded[slot]);
    return p > 100 ? 100 : (p < 0 ? 0 : static_cast<int>(p));
}

int64_t CompletionDays(const GameState& s, int slot, int points) {
    // Zero points never advance the comic, so the result is -1, as it is for a day rate that is
    // not positive.
    if (points == 0) return -1;
    const double interval = s.PlayerWorkInterval != 0 ? s.PlayerWorkInterval : 12;
    // An interval of 0 falls back to 12. With 20 points, interval 12 and 8 hours: 20/10·4 = 8,
    // then ·3/12 = 2, then ·8 = 16 points a day. 120 points left take Int(7.5) = 7 days. Progress
    // past the need makes the result negative.
    const double perDay = points / 10.0 * 4 * (3 / interval) * s.PlayerWorkHours;
    if (!(perDay > 0)) return -1;
    return Int((s.SlotWorkNeeded[slot] - s.SlotProgress[slot]) / perDay);
}

std::string StaminaWord(double stamina, double cap) {
    // The share, kept finite for a cap that is tiny (a loaded game's).
    const int64_t q = cap > 0 ? Int(100 * std::clamp(stamina / cap, -1.0, 2.0)) : 0;
    // The percent picks the word: 70 of 100 gives q = 70, above 60, so the second word. A cap of 0
    // or less gives q = 0 and the last word.
    if (q > 80) return "体力十分充沛";
    if (q > 60) return "体力比较充沛";
    if (q > 40) return "稍微有些疲劳";
    if (q > 20) return "有一点危险";
    return "非常危险";
}

// Where the connector lines to the rows' points boxes meet, above the equal-share button.
constexpr int kTotalsJoinX = 346, kTotalsJoinY = 205;

ScheduleWindow::ScheduleWindow(Game& game) : Form(game, FormId::Schedule) {
    caption = "制作时间表";
    setSize(6855, 4665);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    // The header labels take indices 6 and 7 because the row titles use Label3 0..5.
    HeaderBar(*this, 0, 8, 6, 320, "== 请确定创作时间表 ==", 6);
    HeaderBar(*this, 1, 336, 6, 110, "== 工作点的分布 ==", 7);
    for (int i = 0; i < kSlotCount; ++i) {
        // Rows are 30 pixels apart from y = 28, so row 5 sits at 178, above the totals at 212.
        // Every row control carries its slot number as its index.
        const int y = 28 + i * 30;
        // The title of a serial, "连载《" and eleven characters and "》", ends at 188; the
        // estimate and the deadline start after it.
        add(ControlKind::Label, "Label3", i).atPx(8, y, 184, 13).clear();
        add(ControlKind::Shape, "Shape10", i).atPx(8, y + 15, 120, 10).back(colors::White).filled = true;
        ctl("Shape10", i).borderColor = kBarFrame;
        add(ControlKind::Shape, "Shape", i).atPx(8, y + 15, 0, 10).back(kBarGreen).filled = true;
        add(ControlKind::Label, "Label2", i).atPx(132, y + 13, 40, 13).clear().aligned(Align::Right);
        add(ControlKind::Label, "Label1", i).atPx(194, y, 150, 13).clear();
        add(ControlKind::Label, "Label4", i).atPx(194, y + 14, 150, 13).clear();
        // The points box holds minus, the count and plus. MouseDown and MouseUp swap the images'
        // pictures.
        add(ControlKind::PictureBox, "Picture2", i).atPx(360, y + 4, 62, 20).back(colors::White);
        add(ControlKind::Image, "Image1", i).in("Picture2", i).atPx(2, 3, 13, 13).pic(kMinus);
        add(ControlKind::Label, "Label8", i).in("Picture2", i).atPx(16, 3, 30, 13).aligned(Align::Center);
        add(ControlKind::Image, "Image2", i).in("Picture2", i).atPx(47, 3, 13, 13).pic(kPlus);
        // From the totals and the equal-share button up to the row's points box.
        add(ControlKind::Line, "Line1", i).linePx(kTotalsJoinX, kTotalsJoinY, 359, y + 14);
    }
    add(ControlKind::Label, "Label5", 0).atPx(8, 212, 60, 13).text("合计点数");
    add(ControlKind::Label, "Label6", 0).atPx(70, 212, 60, 13).aligned(Align::Right);
    add(ControlKind::Label, "Label5", 1).atPx(140, 212, 60, 13).text("剩余点数");
    add(ControlKind::Label, "Label6", 1).atPx(202, 212, 60, 13).aligned(Align::Right);
    add(ControlKind::Button, "Command3").atPx(340, 207, 100, 23).text("均分点数");
    add(ControlKind::Frame, "Frame1").atPx(8, 236, 200, 42).text("工作的节奏");
    const char* paces[3] = {"轻松", "普通", "紧张"};
    for (int k = 0; k < 3; ++k)
        add(ControlKind::OptionButton, "Option1", k).in("Frame1").atPx(8 + 62 * k, 16, 58, 18).text(paces[k]);
    add(ControlKind::Frame, "Frame2").atPx(216, 230, 120, 52).text("体力");
    add(ControlKind::Label, "Label10", 0).in("Frame2").atPx(6, 13, 108, 13).aligned(Align::Center);
    add(ControlKind::Shape, "Shape11", 0).in("Frame2").atPx(6, 28, 108, 5).back(colors::White).filled = true;
    add(ControlKind::Shape, "Shape2", 0).in("Frame2").atPx(6, 28, 0, 5).back(kBarGreen).filled = true;
    add(ControlKind::Label, "Label7").in("Frame2").atPx(6, 35, 108, 14).aligned(Align::Center);
    add(ControlKind::Button, "Command2").atPx(344, 238, 96, 20).text("确定").defaultButton();
    add(ControlKind::Button, "Command1").atPx(344, 262, 96, 20).text("取消");
    // The hold-to-repeat of plus and minus runs on this timer's ticks.
    add(ControlKind::Timer, "Timer1").every(100);
    // The minus and plus pictures, normal and pressed, kept hidden as indices 0 to 3.
    add(ControlKind::Image, "ImageS", 0).pic(kMinus).hidden();
    add(ControlKind::Image, "ImageS", 1).pic(kMinusPressed).hidden();
    add(ControlKind::Image, "ImageS", 2).pic(kPlus).hidden();
    add(ControlKind::Image, "ImageS", 3).pic(kPlusPressed).hidden();
}

void ScheduleWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    for (int i = 0; i < kSlotCount; ++i) {
        // Rows are shown only for slots whose progress is not 0, so a reopened window drops the
        // rows of comics that have since been freed.
        const bool busy = s.SlotProgress[i] != 0;
        for (const char* name :
             {"Label1", "Label2", "Label3", "Label4", "Shape", "Shape10", "Line1", "Picture2"})
            ctl(name, i).visible = busy;
    }
    s.SlotBusyCount = CountBusySlots(s);
    // With no busy slot, the totals and the equal-share button are hidden.
    if (s.SlotBusyCount == 0) {
        for (int k = 0; k <= 1; ++k) ctl("Label5", k).visible = ctl("Label6", k).visible = false;
        ctl("Command3").visible = false;
    }
    // Drafts start from each busy slot's committed points, and the free points are the remainder:
    // 30 studio points with 12 and 10 allotted leave 8.
    int planned = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!SlotBusy(s, i)) continue;
        s.SlotWorkPointsDraft[i] = s.SlotWorkPoints[i];
        planned += s.SlotWorkPointsDraft[i];
    }
    s.PlayerWorkPointsFree = s.PlayerWorkPoints - planned;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!SlotBusy(s, i)) continue;
        ctl("Label3", i).caption = SlotRowTitle(s, i);
        const int p = SlotPercent(s, i);
        ctl("Label2", i).caption = std::to_string(p) + "%";
        SetBar(*this, "Shape10", "Shape", i, p / 100.0);
        ctl("Label8", i).caption = std::to_string(s.SlotWorkPointsDraft[i]);
    }
    const double cap = s.PlayerStaminaCap;
    SetBar(*this, "Shape11", "Shape2", 0, cap > 0 ? s.PlayerStamina / cap : 0);
    ctl("Label10", 0).caption = std::to_string(Int(s.PlayerStamina)) + "/" + std::to_string(Int(cap));
    ctl("Label7").caption = StaminaWord(s.PlayerStamina, cap);
    ctl("Label6", 0).caption = std::to_string(s.PlayerWorkPoints) + "点";
    ctl("Label6", 1).caption = std::to_string(s.PlayerWorkPointsFree) + "点";
    // A pace of 1..3 ticks its option and previews it. Any other stored pace leaves the options as
    // they are and only redraws the estimates.
    if (s.PlayerPace >= 1 && s.PlayerPace <= 3) {
        for (int k = 0; k < 3; ++k) ctl("Option1", k).value = k + 1 == s.PlayerPace ? 1 : 0;
        previewPace(s.PlayerPace);
    } else {
        s.PlayerPacePreview = s.PlayerPace;
        redrawEstimates();
    }
}

// ApplyWorkPace is called with 1 before the redraw, so the estimates read the working hours and
// interval as that call leaves them. Unload calls it with 0.
void ScheduleWindow::previewPace(int pace) {
    state().PlayerPacePreview = pace;
    ApplyWorkPace(state(), 1);
    redrawEstimates();
}

// Fills each busy slot's estimate and deadline from its draft points. The cases are checked in
// order: 0 points first, then a comic past its work needed (whose CompletionDays would be
// negative), then -1 for no working rate.
void ScheduleWindow::redrawEstimates() {
    auto& s = state();
    for (int i = 0; i < kSlotCount; ++i) {
        if (!SlotBusy(s, i)) continue;
        const int d = s.SlotWorkPointsDraft[i];
        const int64_t e = CompletionDays(s, i, d);
        Control& estimate = ctl("Label1", i);
        estimate.aligned(Align::Left);
        if (d == 0) {
            estimate.caption = "无完成预定期";
        } else if (s.SlotProgress[i] > s.SlotWorkNeeded[i]) {
            estimate.caption = "已完成";
            estimate.aligned(Align::Center);
        } else if (e < 0) {
            estimate.caption = "无完成预定期"; // no working hours at all
        } else {
            estimate.caption = "完成预定需要" + std::to_string(e) + "日";
        }
        Control& deadline = ctl("Label4", i);
        const int days = s.SlotDaysLeft[i];
        if (days == -1) {
            deadline.caption = "无截稿期";
            deadline.aligned(Align::Center);
        } else {
            deadline.caption = "到截稿还剩" + std::to_string(days) + "日";
            deadline.aligned(Align::Left);
        }
        // The deadline turns red when the comic has no points, or when it has a deadline and the
        // estimate passes it. For example, 7 days against 5 left is red. An estimate of -1 is
        // never late by itself.
        const bool late = d == 0 || (days >= 0 && e > days);
        deadline.fore(late ? kRed : colors::Black);
    }
}

// Plus sets HoldButton to 1 and minus to 2, with HoldRow taken from the image's slot index. Timer
// repeats the step until MouseUp clears HoldButton.
void ScheduleWindow::MouseDown(Control& c, const MouseArgs&) {
    auto& s = state();
    if (c.is("Image2")) {
        s.HoldButton = 1;
        s.HoldRow = c.index;
        c.picture = kPlusPressed;
    } else if (c.is("Image1")) {
        s.HoldButton = 2;
        s.HoldRow = c.index;
        c.picture = kMinusPressed;
    }
}

// Only HoldButton is cleared. The stale HoldRow is ignored while HoldButton is 0.
void ScheduleWindow::MouseUp(Control& c, const MouseArgs&) {
    if (c.is("Image2")) {
        state().HoldButton = 0;
        c.picture = kPlus;
    } else if (c.is("Image1")) {
        state().HoldButton = 0;
        c.picture = kMinus;
    }
}

void ScheduleWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    const int row = s.HoldRow;
    // Each tick moves one point between the held row's draft and the free points, so their sum
    // never changes. Plus stops at 0 free and minus at a draft of 0. A row outside 0..5, or one no
    // longer busy, is ignored.
    if (row < 0 || row >= kSlotCount || !SlotBusy(s, row)) return;
    if (s.HoldButton == 1) {
        if (!(s.PlayerWorkPointsFree > 0)) return;
        ++s.SlotWorkPointsDraft[row];
        --s.PlayerWorkPointsFree;
    } else if (s.HoldButton == 2) {
        if (!(s.SlotWorkPointsDraft[row] > 0)) return;
        --s.SlotWorkPointsDraft[row];
        ++s.PlayerWorkPointsFree;
    } else {
        return;
    }
    ctl("Label8", row).caption = std::to_string(s.SlotWorkPointsDraft[row]);
    ctl("Label6", 1).caption = std::to_string(s.PlayerWorkPointsFree) + "点";
    redrawEstimates();
}

void ScheduleWindow::Click(Control& c) {
    auto& s = state();
    if (c.is("Option1")) {
        // Option k previews pace k + 1.
        previewPace(c.index + 1);
    } else if (c.is("Command3")) {
        // Splits all studio points, not only the free ones. Every busy slot but the last gets
        // Int(points / busy), and the last takes the rest. For example, 31 points over 3 slots
        // give 10, 10 and 11, leaving 0 free.
        const int busy = CountBusySlots(s);
        if (busy == 0) return;
        int pool = s.PlayerWorkPoints;
        const int share = static_cast<int>(Int(static_cast<double>(s.PlayerWorkPoints) / busy));
        int seen = 0;
        for (int i = 0; i < kSlotCount; ++i) {
            if (!SlotBusy(s, i)) continue;
            if (++seen < busy) {
                s.SlotWorkPointsDraft[i] = share;
                pool -= share;
            } else {
                s.SlotWorkPointsDraft[i] = pool;
                pool = 0;
            }
            ctl("Label8", i).caption = std::to_string(s.SlotWorkPointsDraft[i]);
        }
        s.PlayerWorkPointsFree = pool;
        redrawEstimates();
        ctl("Label6", 1).caption = std::to_string(s.PlayerWorkPointsFree) + "点";
    } else if (c.is("Command2")) {
        // The tutorial advances even if the zero-points question below is then declined.
        if (s.TutorialStep == 7) {
            s.TutorialStep = 8;
            s.TutorialStepLoaded = 0;
            s.TutorialMsgCount = 0;
        }
        bool idle = false;
        for (int i = 0; i < kSlotCount; ++i)
            if (SlotBusy(s, i) && s.SlotWorkPointsDraft[i] == 0) idle = true;
        // Any busy slot with a draft of 0 triggers the question first. An answer other than 6
        // leaves the window open with nothing committed.
        if (idle && AskYesNo(game(), "工作的点数为零，这样没问题吗？", s.GameTitle) != 6) return;
        for (int i = 0; i < kSlotCount; ++i)
            if (SlotBusy(s, i)) s.SlotWorkPoints[i] = s.SlotWorkPointsDraft[i];
        // PlayerPace comes from whichever option is ticked, and stays unchanged when none is.
        for (int k = 0; k < 3; ++k)
            if (ctl("Option1", k).value) s.PlayerPace = k + 1;
        unloadMe();
    } else if (c.is("Command1")) {
        // Nothing is copied, so SlotWorkPoints and PlayerPace keep their values, and the next Load
        // rebuilds the drafts from them.
        unloadMe();
    }
}

// Runs on both close paths. Clearing HoldButton stops a press cut off by the closing from moving
// points the next time the window opens.
void ScheduleWindow::Unload() {
    auto& s = state();
    ApplyWorkPace(s, 0);
    s.HoldButton = 0;
    s.WinMainReshow = 1;
}

ProductionProgressWindow::ProductionProgressWindow(Game& game) : Form(game, FormId::ProductionProgress) {
    caption = "漫画的完成度";
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    minButton = true;
    setSize(4920, 2070);
    // The header label uses index 6 for the same reason as in the schedule window.
    HeaderBar(*this, 0, 4, 4, 314, "== 制作中漫画的完成度 ==", 6);
    for (int i = 0; i < kSlotCount; ++i) {
        const int y = 24 + i * 17;
        // Rows are 17 pixels apart from y = 24, and everything starts hidden until the first
        // rebuild.
        add(ControlKind::Label, "Label3", i).atPx(4, y, 140, 13).clear().hidden();
        add(ControlKind::Label, "Label4", i).atPx(146, y, 48, 13).clear().sized(9, true).hidden();
        add(ControlKind::Label, "Label1", i).atPx(196, y, 40, 13).clear().hidden();
        add(ControlKind::Shape, "Shape10", i).atPx(238, y + 2, 50, 10).back(colors::White).hidden().filled =
            true;
        ctl("Shape10", i).borderColor = kBarFrame;
        add(ControlKind::Shape, "Shape", i).atPx(238, y + 2, 0, 10).back(kBarGreen).hidden().filled = true;
        add(ControlKind::Label, "Label2", i).atPx(289, y, 29, 13).clear().aligned(Align::Right).hidden();
    }
    add(ControlKind::Timer, "Timer1").every(100);
}

void ProductionProgressWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    // Index 6 of WinOpen, WinRebuild and WinRefresh is this window's. Raising the rebuild makes
    // the first tick set the rows and captions.
    s.WinOpen[6] = 1;
    s.WinRebuild[6] = 1;
}

void ProductionProgressWindow::Unload() {
    // Only the open flag drops; a pending rebuild or refresh waits for the next opening.
    state().WinOpen[6] = 0;
}

void ProductionProgressWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    // A rebuild sets row visibility by progress not 0 and always chains into a refresh. A refresh
    // alone rewrites captions and bars. SetUpWorkSlot and the finished-comic title window also
    // raise WinRebuild[6].
    if (s.WinRebuild[6] == 1) {
        s.WinRebuild[6] = 0;
        s.WinRefresh[6] = 1;
        for (int i = 0; i < kSlotCount; ++i) {
            const bool busy = s.SlotProgress[i] != 0;
            for (const char* name : {"Label3", "Label4", "Label1", "Label2", "Shape10", "Shape"})
                ctl(name, i).visible = busy;
        }
    }
    if (s.WinRefresh[6] != 1) return;
    s.WinRefresh[6] = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        if (!SlotBusy(s, i)) continue;
        // Past its work needed, a comic reads as finished; days left of -1 reads as no limit.
        ctl("Label1", i).caption = s.SlotProgress[i] > s.SlotWorkNeeded[i] ? "完成" : "制作中";
        ctl("Label4", i).caption =
            s.SlotDaysLeft[i] == -1 ? "无期限" : "余" + std::to_string(s.SlotDaysLeft[i]) + "日";
        const int p = SlotPercent(s, i);
        ctl("Label2", i).caption = std::to_string(p) + "%";
        ctl("Label3", i).caption = SlotRowTitle(s, i);
        SetBar(*this, "Shape10", "Shape", i, p / 100.0);
    }
}

} // namespace ink
