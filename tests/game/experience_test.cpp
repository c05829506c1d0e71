/*
 * Tests how experience is gained and how level-ups play out. GainExperience adds a random gain
 * chosen by kind. Reaching the current level's threshold raises the level and some caps, and
 * queues lines that a modal level-up window shows one page at a time while the clock is stopped.
 * PageReader clicks through that window and records each page and its button, and CapsOf takes a
 * snapshot of all seven caps so they can be compared in one expectation. The last test drives a
 * training course through a main-frame tick, where experience is paid only below the skill's cap.
 */
#include <gtest/gtest.h>

#include "clock/experience.h"
#include "core/shell.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// The defaulted equality compares all seven caps, so one EXPECT_EQ shows every cap that changed or
// did not.
struct Caps {
    double stamina, theme;
    float drawing, culture, idea, knowledge, creativity;
    bool operator==(const Caps&) const = default;
};

// The order of the values must match Caps' field order: stamina, theme knowledge, then the five
// skills.
Caps CapsOf(const GameState& s) {
    return {s.PlayerStaminaCap, s.ThemeKnowledgeCap, s.SkillDrawingCap,   s.SkillCultureCap,
            s.SkillIdeaCap,     s.SkillKnowledgeCap, s.SkillCreativityCap};
}

// Reads every page of the level-up window, recording the button before each click.
struct PageReader {
    // Each entry of pages has the entry of buttons at the same index, taken before the click that
    // leaves that page.
    std::vector<std::string> pages, buttons;
    int windows = 0;
    void operator()(Form& f) {
        ++windows;
        // Each click either turns the page or closes the window, so the loop ends once the last
        // page's button unloads it.
        while (f.game().windows().isLoaded(FormId::LevelUp)) {
            pages.push_back(f.ctl("Label1", 2).caption);
            buttons.push_back(f.ctl("Command1").caption);
            f.click("Command1");
        }
    }
};

} // namespace

// Each threshold, reached exactly, raises the level once with its lines and caps; one point short
// raises nothing.
TEST(Experience, LevelUpsAtEachThresholdWithTheirLines) {
    // The level before the gain, and the experience total at which it rises.
    struct Case {
        int level, threshold;
        std::vector<std::string> lines;
        Caps caps;
    };
    // The caps of a freshly started game; a gain one point short must leave them all as they are.
    const Caps start{25, 15, 20, 24, 22, 24, 20};
    // From level 7 on, the pages hold only cap lines and no level line; cap pairs such as stamina
    // at 24 and at 25 show that a cap is set to the stated value, not added to.
    const Case cases[] = {
        {1,
         30,
         {"等级提升到2级了。", "体力上限提升至24了。", "知识点数的上限提升至25了。"},
         {24, 25, 20, 24, 22, 24, 20}},
        {2,
         80,
         {"等级提升到3级了。", "画功点数的上限提升至26了。", "创造力点数的上限提升至28了。",
          "教养点数的上限提升至30了。"},
         {25, 15, 26, 30, 22, 24, 28}},
        {3,
         130,
         {"等级提升到4级了。", "知识点数的上限提升至32了。", "体力上限提升至27了。",
          "构思力点数的上限提升至28了。", "知识点数的上限提升至32了。"},
         {27, 32, 20, 24, 28, 32, 20}},
        {4,
         170,
         {"等级提升到5级了。", "构思力点数的上限提升至32了。", "画功点数的上限提升至34了。",
          "创造力点数的上限提升至35了。"},
         {25, 15, 34, 24, 32, 24, 35}},
        {5,
         220,
         {"等级提升到6级了。", "知识点数的上限提升至41了。", "构思力点数的上限提升至34了。",
          "知识点数的上限提升至37了。", "创造力点数的上限提升至37了。", "画功点数的上限提升至38了。",
          "教养点数的上限提升至35了。"},
         {25, 41, 38, 35, 34, 37, 37}},
        {6,
         275,
         {"等级提升到7级了。", "体力上限提升至29了。", "构思力点数的上限提升至38了。",
          "教养点数的上限提升至40了。"},
         {29, 15, 20, 40, 38, 24, 20}},
        {7,
         360,
         {"知识点数的上限提升至45了。", "画功点数的上限提升至41了。", "创造力点数的上限提升至44了。"},
         {25, 45, 41, 24, 22, 24, 44}},
        {8,
         500,
         {"知识点数的上限提升至60了。", "画功点数的上限提升至50了。", "创造力点数的上限提升至50了。"},
         {25, 60, 50, 24, 22, 24, 50}},
        {9,
         700,
         {"画功点数的上限提升至50了。", "构思力点数的上限提升至50了。", "教养点数的上限提升至50了。"},
         {25, 15, 50, 50, 50, 24, 20}},
    };
    for (const auto& c : cases) {
        for (int shortBy : {1, 0}) {
            ScriptedGame t;
            StartRunningGame(t);
            auto& s = t.game.state();
            s.PlayerLevel = c.level;
            // A gain of 22 then lands exactly on the threshold or one point below it; for level 1,
            // 8 + 22 = 30 levels up, while 7 + 22 = 29 does not.
            s.PlayerExperience = c.threshold - 22 - shortBy;
            s.SkillDrawing = 3, s.PlayerStamina = 25;
            PageReader reader;
            t.player.when(FormId::LevelUp, [&](Form& f) {
                EXPECT_FALSE(ClockRunning(t.game));
                EXPECT_EQ(f.caption, "升级");
                reader(f);
            });
            t.game.scriptRnd({0.0}); // a finished comic's least gain, 22
            GainExperience(t.game, EXP_FINISHED_COMIC);
            EXPECT_EQ(s.PlayerLastExpGain, 22);
            EXPECT_EQ(s.PlayerExperience, c.threshold - shortBy);
            if (shortBy) {
                EXPECT_EQ(s.PlayerLevel, c.level);
                EXPECT_EQ(reader.windows, 0);
                EXPECT_EQ(CapsOf(s), start) << c.level;
                continue;
            }
            EXPECT_EQ(s.PlayerLevel, c.level + 1);
            EXPECT_EQ(reader.windows, 1);
            EXPECT_EQ(reader.pages, c.lines) << c.level;
            // Every page but the last offers the continue button; the last one offers the close
            // button.
            std::vector<std::string> buttons(c.lines.size(), "继续 >>");
            buttons.back() = "关闭";
            EXPECT_EQ(reader.buttons, buttons) << c.level;
            EXPECT_EQ(CapsOf(s), c.caps) << c.level;
            // Current values stay; the queue is empty again.
            EXPECT_EQ(s.SkillDrawing, 3);
            EXPECT_EQ(s.PlayerStamina, 25);
            EXPECT_EQ(s.LevelUpMsgCount, 0);
            EXPECT_EQ(s.LevelUpMsgPage, 0);
            EXPECT_TRUE(ClockRunning(t.game));
            EXPECT_EQ(s.WinRefresh[29], 1);
            EXPECT_EQ(s.WinRefresh[4], 1);
        }
    }
}

TEST(Experience, GainsByKindAndTheFinalLevel) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    struct Case {
        int kind;
        double rnd;
        int gain;
    };
    // With the draw between 0 and 0.999, the gain ranges are kind 1: 22–25, kind 2: 24–29, kind 3:
    // 7–12, kind 4: 2–7; an unknown kind gains 0.
    const Case cases[] = {{1, 0.0, 22},   {1, 0.999, 25}, {2, 0.0, 24},  {2, 0.999, 29}, {3, 0.0, 7},
                          {3, 0.999, 12}, {4, 0.0, 2},    {4, 0.999, 7}, {9, 0.5, 0}};
    s.PlayerLevel = 10;
    // This running total starts high enough that no gain can be mistaken for a level change.
    int64_t total = 1000;
    for (const auto& c : cases) {
        s.PlayerExperience = total;
        t.game.scriptRnd({c.rnd});
        GainExperience(t.game, c.kind);
        EXPECT_EQ(s.PlayerLastExpGain, c.gain) << c.kind;
        total += c.gain;
        EXPECT_EQ(s.PlayerExperience, total);
        if (c.kind == 9) {
            EXPECT_EQ(t.game.Rnd(), 0.5); // an unknown kind draws nothing
        }
    }
    EXPECT_EQ(s.PlayerLevel, 10); // final: no window, no further level
    EXPECT_TRUE(t.player.shown().empty());

    // A new player's first comic at its best, 25 points, stays at level 1.
    s.PlayerLevel = 1, s.PlayerExperience = 0;
    t.game.scriptRnd({0.999});
    GainExperience(t.game, EXP_FINISHED_COMIC);
    EXPECT_EQ(s.PlayerLevel, 1);
}

TEST(Experience, OneQueuedLineClosesAtTheFirstClick) {
    ScriptedGame t;
    StartRunningGame(t);
    QueueLevelUpLine(t.game, "等级提升到2级了。");
    PageReader reader;
    t.player.when(FormId::LevelUp, [&](Form& f) { reader(f); });
    t.game.windows().showModal(FormId::LevelUp);
    EXPECT_EQ(reader.buttons, std::vector<std::string>{"关闭"});
    EXPECT_EQ(t.game.state().LevelUpMsgCount, 0);
    // The window is loaded again only to check that a close request is refused; it is unloaded so
    // it does not stay behind.
    Form& f = t.game.windows().load(FormId::LevelUp);
    EXPECT_FALSE(f.requestClose()); // only its button closes it
    t.game.windows().unload(FormId::LevelUp);
}

// A training course that ends below its skill's cap earns 2 to 7 points; one at the cap earns none.
TEST(Experience, TrainingEndsWithExperienceOnlyBelowTheCap) {
    for (bool atCap : {false, true}) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        // With 5 minutes left, 5 minutes per step and one tick per step, a single tick ends the
        // course.
        s.ActivityKind = 4, s.ClockMinutesPerStep = 5, s.ActivityMinutesLeft = 5;
        s.TrainingChosenKind = 7; // the idea skill
        s.SkillIdea = atCap ? s.SkillIdeaCap : s.SkillIdeaCap - 1;
        s.ClockTicksPerStep = 1;
        t.game.scriptRnd({0.5, 0.5, 0.999});
        t.player.when(FormId::Gains, [](Form& f) { f.click("Command1"); });
        MainFrameOf(t).tick();
        EXPECT_EQ(s.ActivityKind, 0);
        // 7 can only come from the last scripted draw, 0.999, at the top of kind 4's range of 2 to
        // 7.
        EXPECT_EQ(s.PlayerExperience, atCap ? 0 : 7);
    }
}
