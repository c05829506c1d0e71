/*
 * Tests the gains window and the gain list behind it. The fixture starts a running game with an
 * empty list, add fills the list slot by slot, and show scripts the player for the Gains window
 * before ShowGains opens it. Each test's lambda drives ticks and clicks while the window is up,
 * and the assertions after show see the state that closing left. Knowledge mode writes the themes
 * only on closing, while skill mode raises the skill on each counting tick. The last tests cover
 * the ten-entry limit and big rises announced from AppendKnowledgeGain.
 */
#include <gtest/gtest.h>

#include "activities/gains.h"
#include "core/shell.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct GainsFixture : ::testing::Test {
    ScriptedGame t;
    GameState& s = t.game.state();
    void SetUp() override {
        StartRunningGame(t);
        ClearGainList(t.game);
        s.GainCount = 0;
    }
    // Fills slot GainCount with the target and amount, then counts it.
    void add(int target, double amount) {
        s.GainTarget[s.GainCount] = Value(target);
        s.GainAmount[s.GainCount] = amount;
        ++s.GainCount;
    }
    // Opens the gains window and hands it to `play` while it is open.
    void show(GainMode mode, std::function<void(Form&)> play) {
        // The handler is registered first because the window opens, is played and closes inside
        // ShowGains.
        t.player.once(FormId::Gains, std::move(play));
        ShowGains(t.game, mode);
    }
};

} // namespace

TEST_F(GainsFixture, CountsIntoTheDraftOneAPointPerTickAndStopsAtTheCap) {
    s.ThemeKnowledgeCap = 15;
    s.ThemeKnowledge[3] = 14;
    add(3, 4);
    show(GAIN_MODE_KNOWLEDGE, [&](Form& f) {
        EXPECT_EQ(f.caption, "知识点数提升");
        EXPECT_EQ(f.ctl("Label1", 0).caption, "== 知识点数提升了 ==");
        EXPECT_EQ(f.ctl("Label5", 0).caption, s.ThemeName[3]);
        EXPECT_EQ(f.ctl("Label6", 0).caption, "+4");
        EXPECT_EQ(f.ctl("Label7", 0).caption, "14/15");
        EXPECT_FALSE(f.ctl("Label5", 1).visible);
        for (int i = 0; i < 4; ++i) f.tick(); // the first second: nothing moves
        EXPECT_EQ(f.ctl("Label6", 0).caption, "+4");
        EXPECT_TRUE(t.player.sounds.empty());
        std::vector<std::string> gains;
        // From the fifth tick one point is counted per tick: the draft goes from 14 to 15 on the
        // first counting tick and stays at the cap, while the shown gain drops 3, 2, 1, 0 and then
        // stays at +0.
        for (int i = 0; i < 5; ++i) {
            f.tick();
            gains.push_back(f.ctl("Label6", 0).caption);
            EXPECT_EQ(f.ctl("Label7", 0).caption, "15/15");
        }
        EXPECT_EQ(gains, (std::vector<std::string>{"+3", "+2", "+1", "+0", "+0"}));
        EXPECT_EQ(f.ctl("Shape4", 0).width, f.ctl("Shape3", 0).width);
        // There is one sound per counted point, four here, even though three of those points were
        // lost to the cap.
        EXPECT_EQ(t.player.sounds.size(), 4u);
        EXPECT_EQ(s.ThemeKnowledge[3], 14); // only closing writes the knowledge
        f.click("Command1");
    });
    // Closing writes min(14 + 4, 15) = 15, empties the list, sets WinRebuild[29] and leaves the
    // clock running.
    EXPECT_EQ(s.ThemeKnowledge[3], 15);
    EXPECT_EQ(s.GainCount, 0);
    EXPECT_EQ(s.WinRebuild[29], 1);
    EXPECT_TRUE(ClockRunning(t.game));
}

TEST_F(GainsFixture, ClosingAtOnceCommitsEverythingWithinTheCaps) {
    s.ThemeKnowledgeCap = 15;
    s.ThemeKnowledge[0] = 10, s.ThemeKnowledge[5] = 2;
    add(0, 10);
    add(5, 3);
    show(GAIN_MODE_KNOWLEDGE, [](Form& f) { f.click("Command1"); });
    // Without a single tick, closing still commits each entry within the cap: min(10 + 10, 15) =
    // 15 and 2 + 3 = 5, with no sound.
    EXPECT_EQ(s.ThemeKnowledge[0], 15);
    EXPECT_EQ(s.ThemeKnowledge[5], 5);
    EXPECT_TRUE(t.player.sounds.empty());
}

TEST_F(GainsFixture, SkillModeRaisesTheSkillTickByTick) {
    s.SkillIdea = 9, s.SkillIdeaCap = 10;
    s.SkillDrawing = 1, s.SkillDrawingCap = 20;
    add(SKILL_IDEA, 3);
    add(SKILL_DRAWING, 2);
    add(7, 2); // no such skill: shown without a name, changes nothing
    show(GAIN_MODE_SKILL, [&](Form& f) {
        EXPECT_EQ(f.caption, "点数提升");
        EXPECT_EQ(f.ctl("Label1", 0).caption, "== 点数提升了 ==");
        EXPECT_EQ(f.ctl("Label5", 0).caption, "构思力");
        EXPECT_EQ(f.ctl("Label5", 1).caption, "画功");
        EXPECT_EQ(f.ctl("Label5", 2).caption, "");
        // Unlike knowledge mode, the skill itself moves on each counting tick: after the four idle
        // ticks and one more, idea goes from 9 to 10 and drawing from 1 to 2.
        for (int i = 0; i < 5; ++i) f.tick();
        EXPECT_EQ(s.SkillIdea, 10);
        EXPECT_EQ(s.SkillDrawing, 2);
        s.WinRefresh[4] = 0;
        f.tick();
        EXPECT_EQ(s.SkillIdea, 10); // the surplus is lost
        EXPECT_EQ(s.SkillDrawing, 3);
        EXPECT_EQ(s.WinRefresh[4], 1);
        EXPECT_EQ(f.ctl("Label7", 1).caption, "3/20");
        f.click("Command1");
    });
    // Closing does not add the gains a second time; the values stay the ones the ticks wrote.
    EXPECT_EQ(s.SkillIdea, 10);
    EXPECT_EQ(s.SkillDrawing, 3);
}

TEST_F(GainsFixture, AnEmptyListAndAFullOne) {
    show(GAIN_MODE_SKILL, [](Form& f) {
        EXPECT_EQ(f.ctl("Label1", 0).caption, "点数没有提升。");
        EXPECT_FALSE(f.ctl("Label5", 0).visible);
        EXPECT_EQ(f.ctl("VScroll1").max, 0);
        f.click("Command1");
    });
    // A cleared entry counted by a damaged save names no theme and raises nothing.
    s.GainCount = 1;
    s.ThemeKnowledge[0] = 0;
    show(GAIN_MODE_KNOWLEDGE, [](Form& f) {
        EXPECT_EQ(f.ctl("Label5", 0).caption, "");
        f.click("Command1");
    });
    EXPECT_EQ(s.ThemeKnowledge[0], 0);
    ClearGainList(t.game);
    for (int k = 0; k < 10; ++k) add(k, 1);
    show(GAIN_MODE_KNOWLEDGE, [](Form& f) {
        // With ten rows the scroll range is 77, and a scroll value of 30 moves Picture2 up by 30.
        EXPECT_EQ(f.ctl("VScroll1").max, 8 + 150 - 81);
        f.scrollTo("VScroll1", 30);
        EXPECT_EQ(f.ctl("Picture2").top, -30);
        f.click("Command1");
    });
    // An eleventh entry is refused, big rise or not.
    for (int k = 0; k < 10; ++k) add(k, 1);
    t.game.scriptRnd({0.0, 0.5});
    AppendKnowledgeGain(t.game, 20, 2, 4);
    AppendSkillGain(t.game, SKILL_IDEA, 3);
    EXPECT_EQ(s.GainCount, 10);
    // The first scripted value is still next, so the refusal comes before any draw is made.
    EXPECT_EQ(t.game.Rnd(), 0.0); // no draw was made
    s.GainCount = 0;
}

TEST_F(GainsFixture, ABigRiseIsAnnouncedAtOnce) {
    std::vector<std::string> notices;
    t.player.when(FormId::BigRise, [&](Form& f) {
        notices.push_back(f.ctl("Label1", 1).caption);
        f.click("Command1");
    });
    // Four draws serve three appends. The regular rise takes 0.7 for its amount within 2..4. Both
    // big rises are stored as 10 whatever their range, and each opens a BigRise notice while it is
    // being appended.
    t.game.scriptRnd({0.05, 0.95, 0.7, 0.0});
    AppendKnowledgeGain(t.game, 4, 2, 4); // big: 10
    AppendKnowledgeGain(t.game, 6, 2, 4); // regular: Int(0.7 * 3) + 2 = 4
    AppendKnowledgeGain(t.game, 9, 3, 7); // big
    EXPECT_EQ(notices, (std::vector<std::string>{s.ThemeName[4] + "的点数大幅提升",
                                                 s.ThemeName[9] + "的点数大幅提升"}));
    ASSERT_EQ(s.GainCount, 3);
    EXPECT_EQ(s.GainAmount[0], 10);
    EXPECT_EQ(s.GainAmount[1], 4);
    EXPECT_EQ(s.GainAmount[2], 10);
    EXPECT_EQ(s.GainTarget[1].number(), 6);
    s.GainCount = 0;
}
