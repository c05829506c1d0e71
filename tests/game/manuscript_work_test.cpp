#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "clock/manuscript_work.h"
#include "core/shell.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// A comic in production slot `slot`.
void Busy(GameState& s, int slot, double progress, double needed, int workPoints, int kind = 0,
          int days = -1) {
    s.SlotProgress[slot] = progress;
    s.SlotWorkNeeded[slot] = needed;
    s.SlotWorkPoints[slot] = workPoints;
    s.SlotKind[slot] = kind;
    s.SlotDaysLeft[slot] = days;
}

struct Titled {
    int hour;
    bool activityStopped;
    bool clockPaused;
    int slot;
};

} // namespace

// Two comics finish in the noon hour: the activity stops, "漫画完成了。" shows, and the title window
// opens for each in turn although the activity has already stopped. The experience of the first
// raises the level: its window opens inside the title window, and the ticks that come once it has
// closed (its close restarted the main timer) do not run the step again.
TEST(ManuscriptWork, FinishedComicsGoToTheTitleWindowAtTheHourTheyFinish) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockHour = 9, s.ClockMinute = 30;
    // Whatever the draws: the first title's 22..25 passes level 2 (30), the three gains before noon
    // (22..25, 22..25, 24..29) pass level 3 (80).
    s.PlayerExperience = 12;
    s.PlayerWorkPoints = 30;
    s.PlayerStamina = 20;
    Busy(s, 0, 0.1, 5, 20);                      // +2 an hour: 2.1, 4.1, 6.1 at 12:00
    Busy(s, 1, 4.0, 6, 10, /*commission*/ 3, 4); // +1 an hour: 5, 6, 7 at 12:00
    s.SlotMagazine[1] = 6;

    std::vector<Titled> titled;
    std::vector<std::string> levelPages;
    t.player.when(FormId::LevelUp, [&](Form& f) {
        while (t.game.windows().isLoaded(FormId::LevelUp)) {
            levelPages.push_back(f.ctl("Label1", 2).caption);
            f.click("Command1");
        }
    });
    // The windows that take a titled comic on: the next step of a new comic, the delivery of a
    // commissioned one-shot.
    std::vector<FormId> handedTo;
    t.player.when(FormId::NewComic, [&](Form& f) {
        handedTo.push_back(FormId::NewComic);
        f.unloadMe();
    });
    t.player.when(FormId::Delivery, [&](Form& f) {
        handedTo.push_back(FormId::Delivery);
        f.unloadMe();
    });
    const char* titles[] = {"第一部", "第二部"};
    t.player.when(FormId::FinishedComicTitle, [&](Form& f) {
        titled.push_back({s.ClockHour, s.ActivityKind == 0, !ClockRunning(t.game), s.SlotJustFinished});
        if (titled.size() == 1) {
            // The level-up window has come and gone inside this one, restarting the timer.
            EXPECT_TRUE(ClockRunning(t.game));
            const auto before = std::make_tuple(s.ClockHour, s.ClockMinute, s.ClockSubTicks);
            for (int i = 0; i < 5; ++i) MainFrameOf(t).tick();
            EXPECT_EQ(std::make_tuple(s.ClockHour, s.ClockMinute, s.ClockSubTicks), before);
            f.click("Command1"); // no title yet
            EXPECT_TRUE(t.game.windows().isLoaded(FormId::FinishedComicTitle));
        } else {
            f.setText("Text1", "第一部"); // taken by the first comic
            f.click("Command1");
            EXPECT_TRUE(t.game.windows().isLoaded(FormId::FinishedComicTitle));
        }
        f.setText("Text1", titles[titled.size() - 1]);
        f.click("Command1");
    });
    RunUntil(t, 12, 0);

    ASSERT_EQ(titled.size(), 2u);
    EXPECT_EQ(titled[0].hour, 12);
    EXPECT_TRUE(titled[0].activityStopped);
    EXPECT_EQ(titled[0].slot, 0);
    EXPECT_EQ(titled[1].hour, 12);
    EXPECT_EQ(titled[1].slot, 1);
    EXPECT_EQ(t.player.messages(),
              (std::vector<std::string>{"漫画完成了。", "请决定漫画的标题。", "漫画完成了。",
                                        "请选择其他的名称，这个名称已经被之前的漫画使用过了。"}));
    // The titled comic's experience, then the delivered one-shot's, each with its level-up.
    ASSERT_GE(levelPages.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(levelPages.begin(), levelPages.begin() + 4),
              (std::vector<std::string>{"等级提升到2级了。", "体力上限提升至24了。",
                                        "知识点数的上限提升至25了。", "等级提升到3级了。"}));

    EXPECT_EQ(s.ComicCount, 2);
    EXPECT_EQ(s.ComicTitle[0], "第一部");
    EXPECT_EQ(s.ComicState[0], 1);
    EXPECT_EQ(s.ComicStartDate[0], "70/07/03");
    EXPECT_EQ(s.ComicTitle[1], "第二部");
    EXPECT_EQ(s.ComicState[1], 5); // a commission is delivered
    EXPECT_EQ(s.ComicCommissionMagazine[1], 6);
    EXPECT_EQ(s.SlotProgress[0], 0);
    EXPECT_EQ(s.SlotProgress[1], 0);
    EXPECT_EQ(s.PlayerWorkPointsFree, 30);
    EXPECT_NEAR(s.PlayerStamina, 20 + 3 * 0.08, 1e-9); // three worked hours at pace 2
    // The activity has stopped: the clock stands still.
    for (int i = 0; i < 10; ++i) MainFrameOf(t).tick();
    EXPECT_EQ(s.ClockHour, 12);
    EXPECT_EQ(s.ClockMinute, 0);
}

TEST(ManuscriptWork, StaminaFollowsSleepAndThePaceOfWork) {
    Game game;
    auto& s = game.state();
    s.GameRunning = 1;
    s.PlayerStaminaCap = 25;
    struct Case {
        int activity, life, awake, pace;
        bool busy;
        double before, after;
    };
    const Case cases[] = {
        {2, 3, 0, 3, true, 10, 10.3}, // asleep at home
        {2, 2, 1, 3, true, 10, 9.7},  // pace 3 costs 0.3 a worked hour
        {2, 2, 1, 1, true, 10, 10.1},   {2, 2, 1, 2, true, 10, 10.08},
        {2, 1, 1, 3, false, 10, 10.08}, // awake with nothing to work on
        {2, 2, 1, 3, true, 0.2, 0},     // never below 0
        {2, 3, 0, 2, false, 24.9, 25},  // never above the cap
        {2, 3, 0, 2, false, 25, 24},    // a cap lowered to 24 cuts it at the next hour
        {1, 3, 0, 2, false, 10, 10},    // away from home nothing changes...
        {3, 1, 1, 2, true, 30, 25},     // ...but the cap
    };
    for (const auto& c : cases) {
        s.ActivityKind = c.activity;
        s.ActivityTimeAdvance = c.activity == 2 ? 1 : 0;
        s.PlayerLifeState = c.life;
        s.PlayerAwake = c.awake;
        s.PlayerPace = c.pace;
        s.PlayerStamina = c.before;
        s.PlayerStaminaCap = c.before == 25 ? 24 : 25;
        Busy(s, 0, c.busy ? 1 : 0, 1000, 10);
        RestWhileAsleep(s);
        WorkOnManuscripts(game);
        EXPECT_NEAR(s.PlayerStamina, c.after, 1e-9) << c.activity << " " << c.pace << " " << c.before;
    }
    // A finished serial installment waits for its deadline: it does not grow and counts as no work.
    s.ActivityKind = 2, s.ActivityTimeAdvance = 1, s.PlayerAwake = 1, s.PlayerPace = 3, s.PlayerStamina = 10;
    s.PlayerStaminaCap = 25;
    Busy(s, 0, 12, 10, 10, /*serial*/ 6, 3);
    WorkOnManuscripts(game);
    EXPECT_EQ(s.SlotProgress[0], 12);
    EXPECT_NEAR(s.PlayerStamina, 10.08, 1e-9);
}

// The warning comes once per fall to 5 or below; exhaustion at a whole part of 0.
TEST(ManuscriptWork, StaminaWarningAndExhaustionThresholds) {
    struct Case {
        double stamina;
        int warned;
        bool warning, gameOver;
        int warnedAfter;
    };
    const Case cases[] = {
        {5.99, 0, true, false, 1}, {5.99, 1, false, false, 1}, {6.0, 1, false, false, 0},
        {1.0, 1, false, false, 1}, {0.99, 1, false, true, 1},  {0.5, 0, true, true, 1},
    };
    for (const auto& c : cases) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        s.PlayerStamina = c.stamina;
        s.PlayerStaminaWarned = c.warned;
        std::vector<int> windows;
        t.player.when(FormId::ConversationBox, [&](Form& f) {
            windows.push_back(21);
            EXPECT_EQ(f.caption, "警告");
            EXPECT_EQ(t.player.shown().back().text, "  现存体力很低，这很危险。请注意身体。");
            ReadThrough(f);
        });
        t.player.when(FormId::GameOver, [&](Form& f) {
            windows.push_back(51);
            EXPECT_EQ(f.ctl("Text1").caption,
                      "你接连多日强迫持续工作，结果导致过劳死亡了。\r\n很遗憾，游戏结束了。");
            f.click("Command1");
        });
        CheckStamina(t.game);
        std::vector<int> want;
        if (c.warning) want.push_back(21);
        if (c.gameOver) want.push_back(51);
        EXPECT_EQ(windows, want) << c.stamina;
        EXPECT_EQ(s.GameRunning, c.gameOver ? 0 : 1) << c.stamina;
        if (!c.gameOver) {
            EXPECT_EQ(s.PlayerStaminaWarned, c.warnedAfter) << c.stamina;
        }
    }
}

// A commissioned one-shot due today is extended once at 22:00, and given away at 22:00 the next day.
TEST(ManuscriptWork, CommissionDeadlineIsExtendedOnceThenLost) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockHour = 23, s.ClockMinute = 30;
    s.PlayerWorkPoints = 40;
    s.MagazinePublisherName[3] = "星辰社";
    Busy(s, 2, 1, 100, 6, /*commission*/ 3, 1);
    s.SlotMagazine[2] = 3;
    Busy(s, 4, 1, 100, 9);
    std::vector<std::string> talks;
    std::vector<int> activity;
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        EXPECT_EQ(f.caption, "担当 报告");
        talks.push_back(t.player.shown().back().text);
        activity.push_back(s.ActivityKind);
        ReadThrough(f);
    });
    TickToNextClockStep(t); // midnight: one day left becomes none
    EXPECT_EQ(s.SlotDaysLeft[2], 0);
    RunUntil(t, 22, 0);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0], "  今天截稿的星辰社的短篇原稿，还没完成吧。\n"
                        "没办法，最多只能将截稿日期延长一天，所以请在明天之前完成吧。\n"
                        "请注意，明天将是最后的期限，赶紧努力吧。");
    EXPECT_EQ(activity[0], 0); // the activity was stopped before the talk
    EXPECT_EQ(s.ActivityKind, 0);
    EXPECT_EQ(s.SlotExtensions[2], 1);
    EXPECT_EQ(s.SlotDaysLeft[2], 1);

    AdvanceTimeAtHome(s);
    RunUntil(t, 21, 30, 100);
    EXPECT_EQ(talks.size(), 1u);
    TickToNextClockStep(t);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1], "  特意延长了截稿日期，结果还是没能完成啊······\n"
                        "算了，已经恳请其他老师代劳了，遵守截稿期限是最基本的诚信问题。\n"
                        "今后请多注意。");
    EXPECT_EQ(s.ActivityKind, 2); // the time goes on advancing
    EXPECT_EQ(s.SlotProgress[2], 0);
    EXPECT_EQ(s.SlotWorkPoints[2], 0);
    EXPECT_EQ(s.SlotExtensions[2], 0);
    EXPECT_EQ(s.WinRebuild[6], 1);
    EXPECT_EQ(s.WinRebuild[11], 1);
    EXPECT_EQ(s.PlayerWorkPointsFree, 40 - 9);
}

// One chance in 100 a day; the copier turns the loss of half into a loss of a fifth; at least 0.1
// is left.
TEST(ManuscriptWork, AccidentsWithAndWithoutTheCopier) {
    struct Case {
        double roll, kind;
        bool copier;
        double before, after;
        const char* text;
    };
    const Case cases[] = {
        {0.005, 0.2, false, 0.15, 0.1, "  墨水泼洒到原稿上了。完成时间大幅延迟了。"},
        {0.009, 0.7, false, 40, 20, "  火灾烧着了原稿。完成时间大幅延迟了。"},
        {0.0, 0.1, true, 100, 80, "  墨水泼洒到原稿上了。完成时间大幅延迟了。"},
        {0.0, 0.9, true, 0.11, 0.1, "  火灾烧着了原稿。完成时间大幅延迟了。"},
        {0.01, 0.0, false, 40, 40, nullptr}, // no accident
    };
    for (const auto& c : cases) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        Busy(s, 3, c.before, 1000, 5);
        s.EquipmentOwned[0] = c.copier ? 1 : 0;
        std::vector<std::string> shown;
        t.player.when(FormId::Accident, [&](Form& f) {
            EXPECT_FALSE(ClockRunning(t.game));
            shown.push_back(f.ctl("Label1").caption);
            f.click("Command1");
        });
        t.player.when(FormId::ConversationBox, [&](Form& f) {
            EXPECT_EQ(f.caption, "担当 报告");
            shown.push_back(t.player.shown().back().text);
            ReadThrough(f);
        });
        t.game.scriptRnd({c.roll, c.kind});
        RollManuscriptAccident(t.game, 3);
        EXPECT_NEAR(s.SlotProgress[3], c.after, 1e-12) << c.before;
        std::vector<std::string> want;
        if (c.text) want.push_back(c.text);
        if (c.text && c.copier) want.push_back("  因为有复印机，所以似乎没受到多大损失。");
        EXPECT_EQ(shown, want) << c.before;
    }
}

// A serial installment's deadline reaching 0 at midnight queues its event for 18:00; with the queue
// full the deadline waits a day and is queued as soon as an entry is free, never lost.
TEST(ManuscriptWork, SerialDeadlinesGetTheirEventEvenFromAFullQueue) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockHour = 23, s.ClockMinute = 30;
    Busy(s, 1, 2, 10, 1, /*serial*/ 6, 1);
    Busy(s, 5, 2, 10, 1, /*serial*/ 6, 2);
    for (int k = 0; k < kEventCapacity; ++k) s.EventType[k] = EVENT_ANIME_ENDED, s.EventDaysLeft[k] = 30;
    s.EventType[9] = EVENT_FREE;
    // The unfinished installment's deadline stops the time at home; it goes on after the talk.
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        ReadThrough(f);
        AdvanceTimeAtHome(s);
    });
    TickToNextClockStep(t);
    EXPECT_EQ(s.EventType[9], EVENT_INSTALLMENT_DEADLINE);
    EXPECT_EQ(s.EventDaysLeft[9], 0);
    EXPECT_EQ(s.EventTarget[9], 1);
    EXPECT_EQ(s.SlotDaysLeft[1], 0);
    EXPECT_EQ(s.SlotDaysLeft[5], 1);
    RunUntil(t, 18, 30);
    EXPECT_EQ(s.EventType[9], EVENT_FREE); // it fired at 18:00
    s.SlotDaysLeft[1] = 30;                // the missed installment's extension, put out of the way

    // Full again: slot 5, due tonight, keeps one day.
    s.EventType[9] = EVENT_ANIME_ENDED, s.EventDaysLeft[9] = 30;
    RunUntil(t, 23, 30);
    TickToNextClockStep(t);
    EXPECT_EQ(s.SlotDaysLeft[5], 1);
    EXPECT_EQ(FindFreeEvent(s), kNoFreeEvent);
    s.EventType[40] = EVENT_FREE;
    RunUntil(t, 23, 30);
    TickToNextClockStep(t);
    EXPECT_EQ(s.SlotDaysLeft[5], 0);
    EXPECT_EQ(s.EventType[40], EVENT_INSTALLMENT_DEADLINE);
    EXPECT_EQ(s.EventTarget[40], 5);
}

// A loaded file may hold a deadline already past with nothing waiting for it: a serial at or below 0
// days without its event in the queue, a commission below 0. Neither waits for ever: the serial's
// deadline is queued at the next midnight, once, and the commission is due at its hour.
TEST(ManuscriptWork, DeadlinesPastWithNothingWaitingFallDue) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockHour = 23, s.ClockMinute = 30;
    Busy(s, 1, 2, 10, 1, /*serial*/ 6, 0);
    Busy(s, 2, 2, 10, 1, /*serial*/ 6, -5);
    Busy(s, 3, 2, 10, 1, /*serial*/ 6, 0); // at its deadline, with the event waiting
    s.EventType[0] = EVENT_INSTALLMENT_DEADLINE, s.EventDaysLeft[0] = 0, s.EventTarget[0] = 3;
    Busy(s, 4, 2, 10, 1, /*commission*/ 3, -3);
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        ReadThrough(f);
        AdvanceTimeAtHome(s);
    });
    TickToNextClockStep(t);
    std::vector<int> queued;
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_INSTALLMENT_DEADLINE) queued.push_back(s.EventTarget[k]);
    EXPECT_EQ(queued, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(s.SlotDaysLeft[1], 0);
    EXPECT_EQ(s.SlotDaysLeft[2], 0);
    RunUntil(t, 22, 30);
    EXPECT_EQ(s.SlotExtensions[4], 1);
    EXPECT_EQ(s.SlotDaysLeft[4], 1);
    for (int slot : {1, 2, 3}) EXPECT_GE(s.SlotDaysLeft[slot], 1) << slot; // each deadline was handled
}
