#include <gtest/gtest.h>

#include <memory>

#include "clock/calendar.h"
#include "clock/work_state.h"
#include "frame/menu_commands.h"
#include "production/comic_records.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

TEST(Calendar, MonthLengthsWithEveryFourthYearALeapYear) {
    Game game;
    auto& s = game.state();
    struct Case {
        int year, month, days, monthAfter;
    };
    const Case cases[] = {
        {1970, 1, 31, 1},
        {1970, 2, 28, 2},
        {1970, 3, 31, 3},
        {1970, 4, 30, 4},
        {1970, 5, 31, 5},
        {1970, 6, 30, 6},
        {1970, 7, 31, 7},
        {1970, 8, 31, 8},
        {1970, 9, 30, 9},
        {1970, 10, 31, 10},
        {1970, 11, 30, 11},
        {1970, 12, 31, 12},
        {1972, 2, 29, 2},
        {1971, 2, 28, 2},
        {2000, 2, 29, 2},
        {1900, 2, 29, 2}, // no century rule
        // A deadline in "month 13" or "14" is counted in January or February; the caller's month follows.
        {1970, 13, 31, 1},
        {1972, 14, 29, 2},
        {1970, 0, 0, 0},
        {1970, 25, 0, 13},
    };
    for (const auto& c : cases) {
        s.ClockYear = c.year;
        int32_t month = c.month;
        EXPECT_EQ(DaysInMonth(s, month), c.days) << c.year << "/" << c.month;
        EXPECT_EQ(month, c.monthAfter) << c.year << "/" << c.month;
    }
}

TEST(Calendar, DateTextsPadMonthAndDay) {
    struct Case {
        int year, month, day, style;
        const char* text;
    };
    const Case cases[] = {
        {1970, 7, 3, 2, "70/07/03"},   {1970, 7, 3, 1, "1970/07/03"}, {1970, 12, 5, 2, "70/12/05"},
        {1971, 11, 30, 0, "71/11/30"}, {2005, 1, 9, 2, "05/01/09"},   {1999, 10, 10, 1, "1999/10/10"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDate(c.year, c.month, c.day, c.style), c.text);
}

// The day, weekday, month and year turn at the clock step that takes 23:30 to midnight.
TEST(Calendar, MidnightTurnsTheDayTheWeekdayTheMonthAndTheYear) {
    struct Case {
        int year, month, day, weekday, toYear, toMonth, toDay, toWeekday;
    };
    const Case cases[] = {
        {1970, 1, 31, 6, 1970, 2, 1, 0},                                   // Saturday is followed by Sunday
        {1970, 2, 28, 3, 1970, 3, 1, 4},                                   // 1970 is no leap year
        {1972, 2, 28, 1, 1972, 2, 29, 2},                                  // 1972 is
        {1972, 2, 29, 2, 1972, 3, 1, 3},  {1970, 2, 29, 0, 1970, 3, 1, 1}, // a game started on 29 February of
                                                                           // 1970
        {1970, 4, 30, 4, 1970, 5, 1, 5},  {1970, 6, 15, 1, 1970, 6, 16, 2}, {1970, 12, 31, 4, 1971, 1, 1, 5},
        {9998, 12, 31, 3, 9999, 1, 1, 4}, {9999, 12, 31, 5, 9999, 1, 1, 6}, // the last year comes round again
    };
    for (const auto& c : cases) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        AdvanceTimeAtHome(s);
        s.ClockYear = c.year, s.ClockMonth = c.month, s.ClockDay = c.day, s.ClockWeekday = c.weekday;
        s.ClockHour = 23, s.ClockMinute = 30;
        TickToNextClockStep(t);
        EXPECT_EQ(s.ClockHour, 0);
        EXPECT_EQ(s.ClockMinute, 0);
        EXPECT_EQ(s.ClockYear, c.toYear) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(s.ClockMonth, c.toMonth) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(s.ClockDay, c.toDay) << c.year << "/" << c.month << "/" << c.day;
        EXPECT_EQ(s.ClockWeekday, c.toWeekday) << c.year << "/" << c.month << "/" << c.day;
    }
}

// A window that a month's last midnight opens (here a film's last cinema day) finds the status
// window and the progress window behind it reading the 1st of the next month, never a day the month
// lacks; the night goes on from that same date.
TEST(Calendar, WindowsOfAMonthsLastMidnightReadTheNextMonthsFirstDay) {
    struct Case {
        int year, month, day, toYear, toMonth;
    };
    const Case cases[] = {
        {1970, 1, 31, 1970, 2}, {1971, 2, 28, 1971, 3},  {1972, 2, 29, 1972, 3},
        {1970, 4, 30, 1970, 5}, {1970, 12, 31, 1971, 1}, {9999, 12, 31, 9999, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "/" << c.month << "/" << c.day);
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        s.ComicCount = 1, s.ComicTitle[0] = "星之海";
        s.ComicFilmState[0] = FILM_STATE_MADE, s.ComicFilmDays[0] = 21;
        RunMenuCommand(t.game, "MSigotosuru");
        Form* working = t.game.windows().find(FormId::AdvanceTime);
        Form* status = t.game.windows().find(FormId::Status);
        ASSERT_TRUE(working && status);
        s.ClockYear = c.year, s.ClockMonth = c.month, s.ClockDay = c.day, s.ClockHour = 23,
        s.ClockMinute = 30;
        auto dateOn = [](Form& f) {
            return f.ctl("Label2", 4).caption + "年" + f.ctl("Label2", 5).caption + "月" +
                   f.ctl("Label2", 6).caption + "日";
        };
        std::vector<std::string> seen;
        t.player.when(FormId::ConversationBox, [&](Form& f) {
            EXPECT_NE(s.TalkQueue[0].find("星之海的电影放映结束了。"), std::string::npos) << s.TalkQueue[0];
            status->tick(), working->tick(); // their timers go on under the conversation
            seen.push_back(dateOn(*status) + " " + dateOn(*working));
            ReadThrough(f);
        });
        TickToNextClockStep(t);
        const std::string first = std::to_string(c.toYear) + "年" + std::to_string(c.toMonth) + "月1日";
        EXPECT_EQ(seen, std::vector<std::string>{first + " " + first});
        EXPECT_EQ(s.ClockYear * 10000 + s.ClockMonth * 100 + s.ClockDay,
                  c.toYear * 10000 + c.toMonth * 100 + 1);
        EXPECT_EQ(s.ClockHour, 0);
    }
}

// The dates a save may hold: every day of the calendar, and the 29 February that a game started on
// that day holds in 1970 until its first midnight; no month 0, day 0 or day past the month's last.
TEST(Calendar, TheDatesTheCalendarReads) {
    struct Case {
        int year, month, day;
        bool read;
    };
    const Case cases[] = {
        {1970, 1, 1, true},   {1970, 12, 31, true}, {9999, 12, 31, true}, {0, 1, 1, true},
        {1970, 2, 29, true},  {1972, 2, 29, true},  {1971, 2, 29, false}, {9999, 2, 29, false},
        {1972, 2, 30, false}, {1970, 4, 30, true},  {1970, 4, 31, false}, {1970, 0, 15, false},
        {1970, 13, 1, false}, {1970, 12, 0, false}, {1970, 1, 32, false}, {1970, -1, 1, false},
    };
    auto s = std::make_unique<GameState>(); // far too large for the stack
    for (const auto& c : cases) {
        s->ClockYear = c.year, s->ClockMonth = c.month, s->ClockDay = c.day;
        EXPECT_EQ(CalendarGives(*s), c.read) << c.year << "/" << c.month << "/" << c.day;
    }
}

// Day 28 is seen in every month: the vote's announcement comes right after the day turn, and a
// 28-day February turns at the following midnight.
TEST(Calendar, TheTwentyEighthComesBeforeTheMonthTurns) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockYear = 1970, s.ClockMonth = 2, s.ClockDay = 27, s.ClockHour = 23, s.ClockMinute = 30;
    int announced = 0;
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        ++announced;
        EXPECT_EQ(f.caption, "报告");
        EXPECT_EQ(s.ClockMonth, 2);
        EXPECT_EQ(s.ClockDay, 28);
        ReadThrough(f);
    });
    t.player.when(FormId::PopularityVote, [](Form& f) { f.click("Command1"); });
    TickToNextClockStep(t);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(s.ClockDay, 28);
    RunUntil(t, 23, 30, 60);
    EXPECT_EQ(s.ClockDay, 28);
    TickToNextClockStep(t);
    EXPECT_EQ(s.ClockMonth, 3);
    EXPECT_EQ(s.ClockDay, 1);
    EXPECT_EQ(announced, 1);
}

TEST(Clock, HoursTurnWithTheSurplusMinutesDropped) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    // An outing of 600 minutes at 25 minutes a step: :00, :25, :50, then the next hour at :00.
    s.ActivityKind = 1, s.ClockMinutesPerStep = 25, s.ActivityMinutesLeft = 600, s.ActivityMinutesTotal = 600;
    s.ClockHour = 10, s.ClockMinute = 0;
    std::vector<std::pair<int, int>> readings;
    for (int step = 0; step < 6; ++step) {
        TickToNextClockStep(t);
        readings.emplace_back(s.ClockHour, s.ClockMinute);
    }
    const std::vector<std::pair<int, int>> want{{10, 25}, {10, 50}, {11, 0}, {11, 25}, {11, 50}, {12, 0}};
    EXPECT_EQ(readings, want);
    EXPECT_EQ(s.ActivityMinutesLeft, 600 - 6 * 25); // the activity loses the dropped minutes too
    EXPECT_EQ(s.ActivityKind, 1);
}

TEST(Clock, AnOutingEndsAfterItsMinutesAndTheClockThenStandsStill) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ActivityKind = 1, s.ClockMinutesPerStep = 20, s.ActivityMinutesLeft = 600, s.ActivityMinutesTotal = 600;
    s.ClockHour = 10, s.ClockMinute = 0;
    t.player.when(FormId::BigRise, [](Form& f) { f.click("Command1"); });
    t.player.when(FormId::Gains, [](Form& f) { f.click("Command1"); });
    int steps = 0;
    while (s.ActivityKind == 1 && steps < 100) {
        TickToNextClockStep(t);
        ++steps;
    }
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(s.ClockMinutesPerStep, 0);
    EXPECT_EQ(s.ClockHour, 20);
    EXPECT_EQ(s.ClockMinute, 0);
    // Idle: further ticks leave the clock alone.
    for (int i = 0; i < 10; ++i) MainFrameOf(t).tick();
    EXPECT_EQ(s.ClockHour, 20);
    EXPECT_EQ(s.ClockMinute, 0);
    EXPECT_EQ(s.ClockSubTicks, 0);
}

TEST(Clock, AClockStepTakesThreeTicksUntilTheWorkStateIsKnownThenTwoAwakeAndOneAsleep) {
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 7, 3, 5, 21, 0, 0, 0});
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    EXPECT_EQ(TickToNextClockStep(t), 3); // 21:30
    EXPECT_EQ(TickToNextClockStep(t), 3); // 22:00: the hour turn decides the work state
    EXPECT_EQ(s.PlayerAwake, 1);
    EXPECT_EQ(TickToNextClockStep(t), 2); // 22:30
    EXPECT_EQ(TickToNextClockStep(t), 2); // 23:00: pace 2 sleeps from 23:00
    EXPECT_EQ(s.PlayerLifeState, LIFE_SLEEPING);
    EXPECT_EQ(s.ActivityStatus, "睡觉中");
    EXPECT_EQ(TickToNextClockStep(t), 18 + 1); // time waits while the player walks to bed
    EXPECT_EQ(TickToNextClockStep(t), 1);
}

TEST(Clock, NoActivityNoTime) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    const int hour = s.ClockHour, minute = s.ClockMinute;
    for (int i = 0; i < 50; ++i) MainFrameOf(t).tick();
    EXPECT_EQ(s.ClockHour, hour);
    EXPECT_EQ(s.ClockMinute, minute);
    EXPECT_EQ(s.ClockSubTicks, 0);
    EXPECT_EQ(MainFrameOf(t).caption, "Inkmoor Version1.20"); // no clock step asked for a new caption
}

TEST(WorkState, WakingHoursByPace) {
    Game game;
    auto& s = game.state();
    struct Case {
        int pace;
        std::vector<int> awake;
    };
    const Case cases[] = {
        {1, {11, 12, 13, 14, 15, 16, 17, 18}},
        {2, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {3, {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {0, {}},
        {4, {}},
    };
    for (const auto& c : cases) {
        for (int hour = 0; hour <= 24; ++hour) {
            s.PlayerPace = c.pace;
            s.PlayerWorkInterval = 12;
            s.ClockSubTicks = 0;
            s.ClockHour = hour;
            s.PlayerLifeState = 0;
            s.ActivityStatus = "停止中";
            UpdateWorkState(s);
            const bool awake = std::find(c.awake.begin(), c.awake.end(), hour) != c.awake.end();
            EXPECT_EQ(s.PlayerAwake, awake ? 1 : 0) << "pace " << c.pace << " hour " << hour;
            EXPECT_EQ(s.ClockTicksPerStep, awake ? 2 : 1) << "pace " << c.pace << " hour " << hour;
            if (c.pace < 1 || c.pace > 3) { // an unknown pace keeps the texts
                EXPECT_EQ(s.ActivityStatus, "停止中");
                EXPECT_EQ(s.PlayerLifeState, 0);
            }
        }
    }
}

TEST(WorkState, StatusFollowsTheComicsInProgress) {
    Game game;
    auto& s = game.state();
    s.PlayerPace = 2, s.PlayerWorkInterval = 12, s.ClockHour = 10;
    UpdateWorkState(s);
    EXPECT_EQ(s.ActivityStatus, "生活中");
    EXPECT_EQ(s.ActivityTitle, "没有工作");
    EXPECT_EQ(s.PlayerLifeState, LIFE_LIVING);
    s.SlotProgress[4] = 0.1;
    s.SlotProgress[6] = 5; // beyond the six slots: not counted
    UpdateWorkState(s);
    EXPECT_EQ(s.SlotActiveCount, 1);
    EXPECT_EQ(s.ActivityStatus, "工作中");
    EXPECT_EQ(s.ActivityTitle, "正在工作");
    EXPECT_EQ(s.PlayerLifeState, LIFE_WORKING);
    // In the middle of a clock step only the next step is made a one-tick step.
    s.ClockSubTicks = 1;
    UpdateWorkState(s);
    EXPECT_EQ(s.PlayerAwake, 0);
    EXPECT_EQ(s.ClockTicksPerStep, 1);
    EXPECT_EQ(s.ActivityStatus, "工作中");
    // A damaged save without an interval does not divide by zero.
    s.PlayerWorkInterval = 0;
    s.ClockSubTicks = 0;
    UpdateWorkState(s);
    EXPECT_EQ(s.PlayerAwake, 1);
}
