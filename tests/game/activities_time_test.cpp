/*
 * Tests the timed activities: the step length and the time texts, the refusal of commands while an
 * away activity runs, and the advance-time window's clock and drawing animation. It also covers
 * outings and side jobs that run to their own end through stops and deadline talks, and the
 * progress windows' bar, text and shared placement. OutingRow and GoOut pick a destination from
 * the activity table by name and start it through the MSanpo command with a scripted chooser.
 * TickToNextClockStep then moves the clock one step at a time until the activity ends.
 */
#include <gtest/gtest.h>

#include "activities/activities_step.h"
#include "activities/activity.h"
#include "activities/activity_windows.h"
#include "clock/manuscript_work.h"
#include "core/shell.h"
#include "frame/menu_commands.h"
#include "production/work_slots.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// The row of the activity table with that name.
int OutingRow(const GameState& s, const std::string& name) {
    // This is a linear search by name; an unknown name fails the test and falls back to row 0 so
    // the test can go on.
    for (int r = 0; r < s.OutingCount; ++r)
        if (s.OutingName[r] == name) return r;
    ADD_FAILURE() << name;
    return 0;
}

// Starts an outing to the row's destination, leaving the chooser with "确定".
void GoOut(ScriptedGame& t, int row) {
    // The chooser is scripted before the menu command, because the command opens the chooser and
    // returns only after the choice is made.
    t.player.once(FormId::OutingChooser, [row](Form& f) {
        f.select("Combo1", row, 0);
        f.click("Command1");
    });
    RunMenuCommand(t.game, "MSanpo");
}

} // namespace

TEST(TimedActivities, MinutesPerStepAndDurationText) {
    const std::pair<int, int> steps[] = {{1, 3},    {60, 3},   {61, 5},   {120, 5},  {121, 10}, {240, 10},
                                         {241, 15}, {480, 15}, {481, 20}, {600, 20}, {601, 25}, {5000, 25}};
    // Each upper bound is inclusive: 60 still takes 3 minutes and 61 takes 5, while anything above
    // 600 takes 25.
    for (auto [length, step] : steps) EXPECT_EQ(TimeStepForDuration(length), step) << length;

    // Under an hour, and for negative values, the text gives only minutes. Up to 1440 inclusive it
    // gives hours and minutes. Beyond that it gives days and hours with the minutes dropped; for
    // example 3000 = 2 × 1440 + 120 gives 2日2小时.
    const std::pair<int, const char*> texts[] = {{0, "0分"},         {59, "59分"},      {-1, "-1分"},
                                                 {60, "1小时0分"},   {125, "2小时5分"}, {1440, "24小时0分"},
                                                 {1500, "1日1小时"}, {3000, "2日2小时"}};
    for (auto [m, text] : texts) EXPECT_EQ(FormatDuration(m), text) << m;

    // The text is twelve-hour, so hour 12 reads as afternoon 0, not 12.
    EXPECT_EQ(HourText(12), "下午 0");
    EXPECT_EQ(HourText(0), "上午 0");
    EXPECT_EQ(HourText(23), "下午 11");
}

TEST(TimedActivities, EveryCommandIsRefusedWhileAnAwayActivityRuns) {
    const std::pair<int, const char*> cases[] = {
        {1, "现在行动中。"}, {3, "现在打工中。"}, {4, "现在修行中。"}};
    // Each kind is tried against all four activity commands in a fresh game. Each command must
    // give exactly that kind's one message and leave the kind, the step length and the clock
    // untouched.
    for (auto [kind, text] : cases) {
        for (const char* item : {"MSigotosuru", "MSanpo", "MArubaito", "MSyugyou"}) {
            ScriptedGame t;
            StartRunningGame(t);
            auto& s = t.game.state();
            s.ActivityKind = kind;
            s.ClockMinutesPerStep = 5;
            RunMenuCommand(t.game, item);
            EXPECT_EQ(t.player.messages(), std::vector<std::string>{text}) << item;
            EXPECT_EQ(s.ActivityKind, kind);
            EXPECT_EQ(s.ClockMinutesPerStep, 5);
            EXPECT_TRUE(ClockRunning(t.game));
        }
    }
}

TEST(AdvanceTimeWindow, ShowsTheClockAndAnimatesOnlyWhileDrawing) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    RunMenuCommand(t.game, "MSigotosuru");
    Form& w = *t.game.windows().find(FormId::AdvanceTime);
    const std::pair<int, const char*> hours[] = {
        {12, "下午 0"}, {0, "上午 0"}, {23, "下午 11"}, {9, "上午 9"}};
    // Label2 row 8 is refreshed from ClockHour on every tick.
    for (auto [hour, text] : hours) {
        s.ClockHour = hour;
        w.tick();
        EXPECT_EQ(w.ctl("Label2", 8).caption, text);
    }

    const std::string rest = w.ctl("Image1", 5).picture;
    // Asleep, or no comic in progress: the resting picture, the counter stands.
    s.PlayerAwake = 0;
    s.SlotProgress[0] = 3;
    w.tick();
    EXPECT_EQ(w.ctl("Picture2").picture, rest);
    EXPECT_EQ(s.ActivityAnimFrame, 0);
    s.PlayerAwake = 1;
    s.SlotProgress[0] = 0;
    w.tick();
    EXPECT_EQ(w.ctl("Picture2").picture, rest);
    EXPECT_EQ(s.ActivityAnimFrame, 0);

    // Drawing: frames 0..4 on the odd ticks, the resting picture on the eleventh, then again.
    s.SlotProgress[0] = 3;
    std::vector<std::string> seen;
    // Over twelve ticks while drawing, ticks 1 and 2 both show frame 0, tick 9 shows frame 4, tick
    // 11 shows the resting picture, and tick 12 shows frame 0 again, leaving the counter at 1.
    for (int i = 1; i <= 12; ++i) {
        w.tick();
        seen.push_back(w.ctl("Picture2").picture);
    }
    EXPECT_EQ(seen[0], w.ctl("Image1", 0).picture);
    EXPECT_EQ(seen[1], w.ctl("Image1", 0).picture);
    EXPECT_EQ(seen[8], w.ctl("Image1", 4).picture);
    EXPECT_EQ(seen[10], rest);
    EXPECT_EQ(seen[11], w.ctl("Image1", 0).picture);
    EXPECT_EQ(s.ActivityAnimFrame, 1);
}

// A 20-minute trip to the corner shop runs at 3 minutes a step: seven steps, ending at -1.
TEST(TimedActivities, AShortOutingEndsAfterSevenStepsBelowZero) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    // Every theme is at its cap, so the single gains window has nothing to count.
    for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = s.ThemeKnowledgeCap; // nothing to gain
    GoOut(t, OutingRow(s, "去购物"));
    ASSERT_EQ(s.ActivityKind, ACTIVITY_OUTING);
    EXPECT_EQ(s.ActivityMinutesTotal, 20);
    EXPECT_EQ(s.ClockMinutesPerStep, 3);
    int gains = 0;
    t.player.when(FormId::Gains, [&](Form& f) {
        ++gains;
        EXPECT_EQ(f.ctl("Label1", 0).caption, "点数没有提升。");
        f.click("Command1");
    });
    int steps = 0;
    // The 20-step bound only stops a loop that would otherwise never end. Twenty minutes at 3 a
    // step go 20, 17, …, 2, -1, so the outing ends on the seventh step because it ends below zero,
    // not at zero.
    while (s.ActivityKind == ACTIVITY_OUTING && steps < 20) {
        TickToNextClockStep(t, 200);
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(s.ActivityMinutesLeft, -1);
    EXPECT_EQ(gains, 1);
    EXPECT_EQ(s.ActivityStatus, "停止中");
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::OutingProgress));
    EXPECT_EQ(s.ActivityWindowOpen, 0);
    // Time stands still afterwards.
    const int minute = s.ClockMinute;
    // Main-frame ticks with no activity leave the minute where it was.
    for (int i = 0; i < 10; ++i) MainFrameOf(t).tick();
    EXPECT_EQ(s.ClockMinute, minute);
}

// The game step's deadline talks and the novel chooser stop the advancing of time; an outing, which
// no command can interrupt either, runs on to its own end: its window closes and its gains come.
TEST(TimedActivities, AnOutingRunsOnThroughAStopAndEndsAsItsOwn) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = s.ThemeKnowledgeCap; // nothing to gain
    GoOut(t, OutingRow(s, "去购物"));
    ASSERT_EQ(s.ActivityKind, ACTIVITY_OUTING);
    TickToNextClockStep(t, 200);
    // After one step, StopActivity leaves the outing, its step length and its window as they were.
    StopActivity(t.game);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_OUTING);
    EXPECT_EQ(s.ClockMinutesPerStep, 3);
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::OutingProgress));
    int gains = 0;
    t.player.when(FormId::Gains, [&](Form& f) {
        ++gains;
        f.click("Command1");
    });
    // Running the outing out still opens the gains window once and unloads the progress window.
    for (int steps = 0; s.ActivityKind == ACTIVITY_OUTING && steps < 20; ++steps) TickToNextClockStep(t, 200);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_NONE);
    EXPECT_EQ(gains, 1);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::OutingProgress));

    // Advancing time at home is stopped, and its window closes.
    StartAdvanceTime(t.game);
    ASSERT_TRUE(t.game.windows().isLoaded(FormId::AdvanceTime));
    // For advancing time at home, the same call clears the kind and ActivityTimeAdvance and
    // unloads the window.
    StopActivity(t.game);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_NONE);
    EXPECT_EQ(s.ActivityTimeAdvance, 0);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::AdvanceTime));
}

// A side job that a commission's first missed deadline finds running goes on after the editor's
// talk, and its end pays the wage.
TEST(TimedActivities, ASideJobRunsOnThroughADeadlineTalkAndPaysItsWage) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = s.ThemeKnowledgeCap; // nothing to gain
    // Stamina is set to full so that the job chooser's start is not refused.
    s.PlayerStamina = s.PlayerStaminaCap;
    t.player.once(FormId::JobChooser, [](Form& f) { f.click("Command3"); });
    RunMenuCommand(t.game, "MArubaito");
    ASSERT_EQ(s.ActivityKind, ACTIVITY_SIDE_JOB);
    const int64_t wage = s.JobWage;
    const int64_t money = s.PlayerMoney;
    // The commission in slot 0 is unfinished and has no days left and no extension, so
    // CheckCommissionDeadlines below holds exactly one talk.
    s.SlotProgress[0] = 5, s.SlotWorkNeeded[0] = 100, s.SlotKind[0] = SLOT_KIND_COMMISSION;
    s.SlotDaysLeft[0] = 0, s.SlotExtensions[0] = 0;
    s.ClockHour = 22;
    int talks = 0;
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        ++talks;
        ReadThrough(f);
    });
    CheckCommissionDeadlines(t.game);
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_SIDE_JOB);
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::JobProgress));
    int paid = 0;
    t.player.when(FormId::JobFinished, [&](Form& f) {
        ++paid;
        f.click("Command1");
    });
    // The loop runs up to 40 steps of up to 400 ticks each to run the job out; its end pays the
    // wage once.
    for (int steps = 0; s.ActivityKind == ACTIVITY_SIDE_JOB && steps < 40; ++steps)
        TickToNextClockStep(t, 400);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_NONE);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(s.PlayerMoney, money + wage);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::JobProgress));
}

TEST(ProgressWindows, BarAndTextFollowTheMinutesLeft) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    GoOut(t, OutingRow(s, "去看电影")); // 120 minutes
    Form& w = *t.game.windows().find(FormId::OutingProgress);
    EXPECT_EQ(w.caption, "鉴赏中");
    EXPECT_EQ(w.ctl("Label1", 0).caption, "正在鉴赏电影");
    EXPECT_EQ(w.ctl("Shape", 0).width, 65);
    EXPECT_EQ(w.ctl("Label2", 0).caption, "2小时0分");
    EXPECT_EQ(s.ActivityWindowOpen, 1);
    TickToNextClockStep(t, 200);
    w.tick();
    // The 120-minute film runs at 5 minutes a step, so one step leaves 115 and the bar shrinks to
    // 65 × 115 / 120 = 62 in integer arithmetic.
    EXPECT_EQ(w.ctl("Shape", 0).width, 65 * 115 / 120);
    EXPECT_EQ(w.ctl("Label2", 0).caption, "1小时55分");
    EXPECT_EQ(w.ctl("Label2", 4).caption, std::to_string(s.ClockYear));
    // A value below zero draws no bar, while the text still shows it.
    s.ActivityMinutesLeft = -1;
    w.tick();
    EXPECT_EQ(w.ctl("Shape", 0).width, 0);
    EXPECT_EQ(w.ctl("Label2", 0).caption, "-1分");

    EXPECT_EQ(RemainingBarWidth(5, 0, 65), 0); // a damaged total draws nothing
    // Minutes left above the total are held to the full width, so 500 of 100 gives 65.
    EXPECT_EQ(RemainingBarWidth(500, 100, 65), 65);
}

// The four activity windows share one place: where the player left the last one.
TEST(ProgressWindows, ShareTheRememberedPlace) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    // The first load has no remembered place and centres on the main window; moving the window and
    // unloading it records the place for the others.
    EXPECT_EQ(t.game.windows().load(FormId::JobProgress).placement, Placement::CenterOnMain);
    Form& job = *t.game.windows().find(FormId::JobProgress);
    job.left = 40, job.top = 70;
    t.game.windows().unload(FormId::JobProgress);
    for (FormId id : {FormId::OutingProgress, FormId::TrainingProgress, FormId::AdvanceTime}) {
        Form& f = t.game.windows().load(id);
        EXPECT_EQ(f.placement, Placement::Explicit) << formNumber(id);
        EXPECT_EQ(f.left, 40);
        EXPECT_EQ(f.top, 70);
        t.game.windows().unload(id);
    }
    // A place of exactly 0, 0 counts as none.
    s.WinTop[31] = 0, s.WinLeft[31] = 0;
    EXPECT_EQ(t.game.windows().load(FormId::TrainingProgress).placement, Placement::CenterOnMain);
}
