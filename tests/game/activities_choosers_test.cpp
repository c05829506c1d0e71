/*
 * Tests the three choosers, for outings, side jobs and training, and what each activity does when
 * it ends. Every test drives a ScriptedGame: callbacks keyed by form are set with once or when
 * before the menu command or Finish call that opens those windows, and scriptRnd queues the values
 * that later random draws return. A marker draw queued last and read back with Rnd() shows exactly
 * how many draws the code under test used. The Activities fixture starts a running game in SetUp,
 * while the table tests build a fresh ScriptedGame for each case so that no state carries over
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include "activities/activities_step.h"
#include "activities/gains.h"
#include "activities/outings.h"
#include "activities/side_jobs.h"
#include "core/money.h"
#include "core/shell.h"
#include "frame/menu_commands.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct Activities : ::testing::Test {
    ScriptedGame t;
    // s refers into t's game, so it has to be declared after t, since members are initialised in
    // declaration order.
    GameState& s = t.game.state();
    void SetUp() override { StartRunningGame(t); }

    // Finds an outing row by its name. An unknown name fails the test but returns row 0, so the
    // caller carries on.
    int row(const std::string& name) {
        for (int r = 0; r < s.OutingCount; ++r)
            if (s.OutingName[r] == name) return r;
        ADD_FAILURE() << name;
        return 0;
    }
    // Opens a chooser through its menu item and lets `play` act in it.
    void choose(const char* item, FormId chooser, std::function<void(Form&)> play) {
        // The callback is queued before RunMenuCommand, because the chooser opens as a modal
        // window inside that call.
        t.player.once(chooser, std::move(play));
        RunMenuCommand(t.game, item);
    }
    // Every theme below the cap except those listed, which stand at it.
    void themesBelowCap() {
        // Sets every theme row's knowledge to 0, so any raise at an activity's end shows as a
        // positive value.
        for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = 0;
    }
    // The theme rows that the results list names.
    std::vector<int> gainedRows() {
        std::vector<int> rows;
        // number() of each GainTarget gives its theme row, in the order the gains were entered.
        for (int i = 0; i < s.GainCount; ++i) rows.push_back(static_cast<int>(s.GainTarget[i].number()));
        return rows;
    }
    void scriptMany(double v, int n) {
        // Queues n draws that all return v.
        for (int i = 0; i < n; ++i) t.game.scriptRnd({v});
    }
};

} // namespace

// ---- outings --------------------------------------------------------------------------------

TEST_F(Activities, ChooserListsTakeTheMouseOnlyAndDropOpenOnTheFocus) {
    // For each chooser, focusing Combo1 must drop its list open exactly once, recorded as
    // "number:Combo1(0)". The down arrow and 'a' must both be discarded and return 0, leaving the
    // row as it was, and together they add two beeps.
    const struct {
        const char* item;
        FormId chooser;
    } cases[] = {{"MSanpo", FormId::OutingChooser},
                 {"MArubaito", FormId::JobChooser},
                 {"MSyugyou", FormId::TrainingChooser}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        t.player.droppedDown.clear();
        const int beeps = t.player.beeps;
        choose(c.item, c.chooser, [&](Form& f) {
            f.focus("Combo1", 0);
            const int row = f.ctl("Combo1", 0).listIndex;
            EXPECT_EQ(f.keyDown("Combo1", 40, 0, 0), 0) << "the down arrow is discarded";
            EXPECT_EQ(f.keyPress("Combo1", 'a', 0), 0);
            EXPECT_EQ(f.ctl("Combo1", 0).listIndex, row);
            // Command2 leaves the chooser without starting anything, so RunMenuCommand returns.
            f.click("Command2");
        });
        EXPECT_EQ(t.player.droppedDown,
                  std::vector<std::string>{std::to_string(formNumber(c.chooser)) + ":Combo1(0)"});
        EXPECT_EQ(t.player.beeps, beeps + 2);
    }
}

TEST_F(Activities, OutingMoneyCheck) {
    const int walk = row("散步");
    // With money at -1, the walk is refused with "钱不够。" and no activity kind is set.
    s.PlayerMoney = -1;
    choose("MSanpo", FormId::OutingChooser, [&](Form& f) {
        f.select("Combo1", walk, 0);
        f.click("Command1");
        EXPECT_EQ(t.player.messages(), std::vector<std::string>{"钱不够。"});
        EXPECT_EQ(s.ActivityKind, 0);
        f.click("Command2");
    });
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::OutingProgress));

    s.PlayerMoney = 1000; // exactly the books' cost
    choose("MSanpo", FormId::OutingChooser, [&](Form& f) {
        f.select("Combo1", row("买书读"), 0);
        f.click("Command1");
    });
    // 1000 - 1000 leaves exactly 0, so the check lets money equal to the cost through.
    EXPECT_EQ(s.PlayerMoney, 0);
    EXPECT_EQ(s.ActivityKind, ACTIVITY_OUTING);
    EXPECT_EQ(s.ActivityStatus, "正读着书");
    EXPECT_EQ(s.ActivityTitle, "读书中");
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::OutingProgress));
    EXPECT_TRUE(ClockRunning(t.game));
}

// Each case picks a destination and possibly one Option1 button, checks the time and cost labels,
// and then checks the money taken, ClockMinutesPerStep and, where given, OutingOption. For
// example, 去购物 with button 36 shows "1小时0分", costs 65000 and sets step 3 and option 3. Without a
// button, the preset shows "20分" and costs 1240.
TEST_F(Activities, OutingOptionsSetTimeCostAndSubChoice) {
    struct Case {
        const char* destination;
        int button; // -1: the preset only
        const char* time;
        int64_t cost;
        int step;
        int option; // -1: unchanged
    };
    const Case cases[] = {
        {"去购物", 36, "1小时0分", 65000, 3, 3},    {"去购物", -1, "20分", 1240, 3, 1},
        {"去赛马", 13, "3小时0分", 20000, 10, -1},  {"去玩柏青哥", 4, "2小时0分", 20000, 5, -1},
        {"去玩柏青哥", -1, "30分", 2000, 3, -1},    {"买书读", 3, "1小时0分", 1000, 3, -1},
        {"散步", 11, "1小时0分", 0, 3, -1},         {"去电玩中心", 17, "1小时30分", 2000, 5, -1},
        {"去社会参观", 29, "2小时0分", 3600, 5, 2}, {"去博物馆", 34, "1小时30分", 2500, 5, 2},
    };
    for (const Case& c : cases) {
        ScriptedGame g;
        StartRunningGame(g);
        auto& st = g.game.state();
        // 1000000 covers every cost in the table, so no case runs into the money check.
        // OutingOption starts at 77, so a case that should set it cannot pass by leaving it
        // unchanged.
        st.PlayerMoney = 1000000;
        st.OutingOption = 77;
        g.player.once(FormId::OutingChooser, [&](Form& f) {
            for (int r = 0; r < st.OutingCount; ++r)
                if (st.OutingName[r] == c.destination) f.select("Combo1", r, 0);
            if (c.button >= 0) f.click("Option1", c.button);
            EXPECT_EQ(f.ctl("Label1", 1).caption, c.time) << c.destination << c.button;
            EXPECT_EQ(f.ctl("Label1", 3).caption, FormatMoney(st, c.cost) + "円");
            f.click("Command1");
        });
        RunMenuCommand(g.game, "MSanpo");
        EXPECT_EQ(st.PlayerMoney, 1000000 - c.cost) << c.destination << c.button;
        EXPECT_EQ(st.ClockMinutesPerStep, c.step) << c.destination << c.button;
        if (c.option >= 0) {
            EXPECT_EQ(st.OutingOption, c.option) << c.destination << c.button;
        }
    }
}

// The social visit after "电视台" raises only the themes 25 and 68, in theme-row order.
TEST_F(Activities, OutingGainsFollowTheSubChoice) {
    themesBelowCap();
    // The end state of an outing is set directly, so FinishOuting runs without the chooser.
    s.ActivityKind = ACTIVITY_OUTING, s.ClockMinutesPerStep = 5, s.ActivityMinutesLeft = 0;
    s.OutingChosenId = 6, s.OutingOption = 2;
    scriptMany(0.99, 400); // every chance hits, no big rise, 4 points
    t.player.once(FormId::Gains, [](Form& f) { f.click("Command1"); });
    std::vector<int> expected;
    for (int k = 0; k < s.ThemeCount; ++k)
        if (s.ThemeId[k] == 25 || s.ThemeId[k] == 68) expected.push_back(k);
    // Only the rows whose ThemeId is 25 or 68 may reach 4. raised counts every row above 0, so a
    // raise on any other row also fails the count.
    FinishOuting(t.game);
    for (int k : expected) EXPECT_EQ(s.ThemeKnowledge[k], 4) << k;
    int raised = 0;
    for (int k = 0; k < s.ThemeCount; ++k) raised += s.ThemeKnowledge[k] > 0;
    EXPECT_EQ(raised, static_cast<int>(expected.size()));
    EXPECT_EQ(s.ActivityKind, 0);
    EXPECT_EQ(s.ActivityStatus, "停止中");

    EXPECT_FALSE(OutingRaisesTheme(5, 5, 36)); // the cinema with no film chosen
    EXPECT_TRUE(OutingRaisesTheme(8, 3, 22));  // racing raises the gambling themes whatever was spent
}

// A walk draws one chance per theme below the cap; at most ten gains enter, in row order.
TEST_F(Activities, AWalkDrawsOncePerThemeAndKeepsTenGains) {
    themesBelowCap();
    s.OutingChosenId = 1;
    // The queue holds 10 × 3 draws for the first ten rows and one draw for each remaining row. The
    // 0.777 that Rnd() reads afterwards proves that exactly that many were used.
    for (int i = 0; i < 10; ++i) t.game.scriptRnd({0.0, 0.5, 0.0}); // hit, no big rise, 1 point
    scriptMany(0.0, s.ThemeCount - 10);
    t.game.scriptRnd({0.777});
    t.player.once(FormId::Gains, [&](Form& f) {
        EXPECT_EQ(gainedRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        f.click("Command1");
    });
    FinishOuting(t.game);
    EXPECT_EQ(t.game.Rnd(), 0.777);

    // With every theme at its cap nothing is drawn and the window says so.
    for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = s.ThemeKnowledgeCap;
    // With every theme at its cap no draw is used, so 0.123 is still the next value.
    t.game.scriptRnd({0.123});
    t.player.once(FormId::Gains, [](Form& f) {
        EXPECT_EQ(f.ctl("Label1", 0).caption, "点数没有提升。");
        f.click("Command1");
    });
    FinishOuting(t.game);
    EXPECT_EQ(t.game.Rnd(), 0.123);
}

// ---- side jobs ------------------------------------------------------------------------------

TEST_F(Activities, SideJobStaminaCheckAndStart) {
    // Job 0 shows a stamina cost of -4点. With exactly 4 stamina, Command3 is refused, so stamina
    // equal to the cost is not enough.
    s.PlayerStamina = 4;
    choose("MArubaito", FormId::JobChooser, [&](Form& f) {
        EXPECT_EQ(f.ctl("Combo1", 0).listIndex, 0);
        EXPECT_EQ(f.ctl("Label1", 3).caption, "5小时0分");
        EXPECT_EQ(f.ctl("Label1", 5).caption, FormatMoney(s, 3900) + "円");
        EXPECT_EQ(f.ctl("Label1", 6).caption, "-4点");
        EXPECT_EQ(f.ctl("Label10", 0).caption, "4/" + numberText(s.PlayerStaminaCap));
        f.click("Command3");
        EXPECT_EQ(t.player.messages(), std::vector<std::string>{"体力点数不足。"});
        EXPECT_EQ(s.PlayerStamina, 4);
        f.click("Command2");
    });
    EXPECT_EQ(s.ActivityKind, 0);
    const int64_t money = s.PlayerMoney;
    s.PlayerStamina = 4.5;
    choose("MArubaito", FormId::JobChooser, [&](Form& f) {
        f.select("Combo1", 6, 0); // 职业介绍所, 420 minutes
        f.click("Command3");
    });
    // The job at row 6 took 2 stamina, so 4.5 leaves 2.5.
    EXPECT_DOUBLE_EQ(s.PlayerStamina, 2.5);
    EXPECT_EQ(s.PlayerMoney, money); // a job costs no money
    EXPECT_EQ(s.ActivityKind, ACTIVITY_SIDE_JOB);
    EXPECT_EQ(s.ClockMinutesPerStep, 15);
    EXPECT_EQ(s.JobWage, 30000);
    EXPECT_EQ(s.ActivityStatus, "在职业介绍所打工中");
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::JobProgress));
}

// Both cases end job 10. Draws of 0.99 enter gains, so the Gains window comes before JobFinished.
// Draws of 0.2 show only JobFinished. The Gains callback finds the money unchanged, so the wage is
// paid only after the gains.
TEST_F(Activities, SideJobEndShowsGainsThenPaysTheWage) {
    struct Case {
        int job;
        double draw; // every draw of the end
        bool gains;
    };
    for (const Case c : {Case{10, 0.99, true}, Case{10, 0.2, false}}) {
        ScriptedGame g;
        StartRunningGame(g);
        auto& st = g.game.state();
        for (int k = 0; k < st.ThemeCount; ++k) st.ThemeKnowledge[k] = 0;
        st.ActivityKind = ACTIVITY_SIDE_JOB, st.ClockMinutesPerStep = 10, st.ActivityMinutesLeft = 0;
        st.ActivityMinutesTotal = 180;
        st.JobChosenId = c.job, st.JobWage = 10000;
        // JobProgress is shown modeless, so the callbacks can check that it is still behind Gains
        // and gone by the time JobFinished opens.
        g.game.windows().showModeless(FormId::JobProgress);
        for (int i = 0; i < 400; ++i) g.game.scriptRnd({c.draw});
        const int64_t money = st.PlayerMoney;
        g.player.when(FormId::Gains, [&](Form& f) {
            EXPECT_TRUE(g.game.windows().isLoaded(FormId::JobProgress)); // still shown behind it
            EXPECT_EQ(st.PlayerMoney, money);
            f.click("Command1");
        });
        g.player.when(FormId::JobFinished, [&](Form& f) {
            EXPECT_FALSE(g.game.windows().isLoaded(FormId::JobProgress));
            EXPECT_EQ(f.ctl("Label1", 1).caption, FormatMoney(st, 10000) + "円");
            EXPECT_EQ(f.ctl("Label1", 3).caption, "3小时0分");
            f.click("Command1");
        });
        FinishSideJob(g.game);
        std::vector<int> order;
        // shown() records every window opened, so order holds their numbers in the order they
        // appeared.
        for (const auto& w : g.player.shown()) order.push_back(w.number);
        EXPECT_EQ(order, (c.gains ? std::vector<int>{27, 34} : std::vector<int>{34})) << c.draw;
        EXPECT_EQ(st.PlayerMoney, money + 10000);
        EXPECT_EQ(g.player.sounds.back(), "Sound/Gold.wav");
        EXPECT_EQ(st.ActivityKind, 0);
        EXPECT_EQ(st.ActivityStatus, "停止中");
        // The ramen shop raises its three themes: sushi, ramen and cooking.
        if (c.gains) {
            for (int k = 0; k < st.ThemeCount; ++k)
                EXPECT_EQ(st.ThemeKnowledge[k] > 0, JobRaisesTheme(10, st.ThemeId[k])) << k;
        }
    }
}

TEST_F(Activities, ThemeFortyTwoStandsOnTwoRows) {
    // Every theme except id 42 is set to its cap. Job 6's end must then enter two gains for id 42,
    // one for each of its rows.
    for (int k = 0; k < s.ThemeCount; ++k) s.ThemeKnowledge[k] = s.ThemeId[k] == 42 ? 0 : s.ThemeKnowledgeCap;
    s.JobChosenId = 6;
    scriptMany(0.99, 400);
    int rows42 = 0;
    t.player.once(FormId::Gains, [&](Form& f) {
        for (int r : gainedRows()) rows42 += s.ThemeId[r] == 42;
        f.click("Command1");
    });
    t.player.once(FormId::JobFinished, [](Form& f) { f.click("Command1"); });
    FinishSideJob(t.game);
    EXPECT_EQ(rows42, 2);
}

// ---- training -------------------------------------------------------------------------------

TEST_F(Activities, TrainingChecksMoneyFirstThenStamina) {
    struct Case {
        int64_t money;
        double stamina;
        const char* message; // nullptr: the course starts
    };
    // Money is checked before stamina: 2999 with 20 stamina still gets the money message, and 3000
    // with 5 gets the stamina message. 3000 with 5.5 starts the course, since the stamina cost is
    // 5.
    const Case cases[] = {{2999, 1, "钱不够。"},
                          {2999, 20, "钱不够。"},
                          {3000, 5, "体力点数不足。"},
                          {3000, 5.5, nullptr},
                          {10000, 20, nullptr}};
    for (const Case& c : cases) {
        ScriptedGame g;
        StartRunningGame(g);
        auto& st = g.game.state();
        st.PlayerMoney = c.money, st.PlayerStamina = c.stamina;
        g.player.once(FormId::TrainingChooser, [&](Form& f) {
            EXPECT_EQ(f.ctl("Label1", 2).caption, "进行教养的修行，教养能够得到提升。");
            EXPECT_EQ(f.ctl("Label1", 1).caption, "10小时0分");
            EXPECT_EQ(f.ctl("Label1", 3).caption, FormatMoney(st, 3000) + "円");
            EXPECT_EQ(f.ctl("Label1", 6).caption, "-5点");
            f.click("Command3");
            if (c.message) {
                EXPECT_EQ(g.player.messages(), std::vector<std::string>{c.message})
                    << c.money << " " << c.stamina;
                f.click("Command2");
            }
        });
        RunMenuCommand(g.game, "MSyugyou");
        if (c.message) {
            EXPECT_EQ(st.PlayerMoney, c.money);
            EXPECT_EQ(st.PlayerStamina, c.stamina);
            EXPECT_EQ(st.ActivityKind, 0);
        } else {
            EXPECT_EQ(st.PlayerMoney, c.money - 3000);
            EXPECT_DOUBLE_EQ(st.PlayerStamina, c.stamina - 5);
            EXPECT_EQ(st.ActivityKind, ACTIVITY_TRAINING);
            EXPECT_EQ(st.ClockMinutesPerStep, 20);
            EXPECT_EQ(st.TrainingChosenKind, 6);
            EXPECT_EQ(st.ActivityTitle, "教养修行中");
        }
    }
}

// For the second case, 9 plus 6 points would be 15, which is limited to the cap of 10. The third
// case gives 3 + 2 = 5. In the fourth, the 0.2 draw misses the skill chance, so only experience is
// gained. At the cap, no draw is made at all.
TEST_F(Activities, TrainingEndGivesExperienceAndSometimesTheSkill) {
    struct Case {
        float skill, cap;
        std::initializer_list<double> draws; // experience, skill chance, amount
        float after;
        bool experience;
    };
    const Case cases[] = {
        {10, 10, {}, 10, false},             // at the cap: nothing
        {9, 10, {0.0, 0.9, 0.99}, 10, true}, // 6 points, limited to the cap
        {3, 20, {0.0, 0.9, 0.0}, 5, true},   // 2 points
        {3, 20, {0.0, 0.2}, 3, true},        // experience only
    };
    for (const Case& c : cases) {
        ScriptedGame g;
        StartRunningGame(g);
        auto& st = g.game.state();
        st.TrainingChosenKind = 8; // knowledge: the skill, not the themes
        st.SkillKnowledge = c.skill, st.SkillKnowledgeCap = c.cap;
        st.ActivityKind = ACTIVITY_TRAINING, st.ClockMinutesPerStep = 20, st.ActivityMinutesLeft = 0;
        g.game.scriptRnd(c.draws);
        // The marker that Rnd() must return after FinishTraining.
        g.game.scriptRnd({0.4242});
        const int64_t experience = st.PlayerExperience;
        g.player.when(FormId::LevelUp, [&](Form& f) {
            // Clicks up to 20 times while LevelUp is still loaded, so several level-ups in a row
            // are passed through.
            for (int i = 0; i < 20 && g.game.windows().isLoaded(FormId::LevelUp); ++i) f.click("Command1");
        });
        g.player.when(FormId::Gains, [&](Form& f) {
            EXPECT_EQ(f.ctl("Label1", 0).caption, c.after > c.skill ? "== 点数提升了 ==" : "点数没有提升。");
            f.click("Command1");
        });
        FinishTraining(g.game);
        EXPECT_EQ(st.SkillKnowledge, c.after) << c.skill;
        EXPECT_EQ(st.PlayerExperience > experience, c.experience) << c.skill;
        EXPECT_EQ(g.game.Rnd(), 0.4242) << c.skill; // no draw beyond those listed
        EXPECT_EQ(st.ActivityStatus, "停止中");
        EXPECT_EQ(st.ActivityKind, 0);
    }
}
