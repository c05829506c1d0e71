#include <gtest/gtest.h>

#include "activities/tutorial.h"
#include "core/shell.h"
#include "frame/menu_commands.h"
#include "support/game_step_support.h"
#include "ui/utf8.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct Tutorial : ::testing::Test {
    ScriptedGame t;
    GameState& s = t.game.state();
    Form* guide = nullptr;
    void SetUp() override {
        StartProgram(t.game);
        t.player.once(FormId::TutorialStart, [](Form& f) { f.click("Command1"); });
        t.player.once(FormId::NewGameName, [](Form& f) {
            f.setText("Text1", "学生");
            f.click("Command1");
        });
        MainFrameOf(t).menuClick("MChuutoRiaru");
        guide = t.game.windows().find(FormId::TutorialGuide);
    }
    void typeOut() {
        for (int i = 0; i < 80; ++i) guide->tick();
    }
};

} // namespace

TEST_F(Tutorial, TheGuideStandsInsideTheMainWindowAboveItsStatusLine) {
    ASSERT_NE(guide, nullptr);
    Form& main = MainFrameOf(t);
    const Control& status = main.ctl("Picture2");
    EXPECT_GE(guide->left, main.left);
    EXPECT_LE(guide->left + guide->outerWidth, main.left + main.outerWidth);
    EXPECT_GE(guide->top, main.top);
    EXPECT_LE(guide->top + guide->outerHeight, main.top + main.outerHeight - status.height)
        << "the status line stays visible";
}

TEST_F(Tutorial, TheGuideTypesEachStepsLines) {
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(s.TutorialStep, 2);
    EXPECT_EQ(s.TutorialActive, 1);
    guide->tick(); // loads step 2's two lines
    EXPECT_EQ(s.TutorialMsgCount, 2);
    const std::string first = TutorialLines(2)[0];
    guide->tick();
    EXPECT_EQ(guide->ctl("Label1", 0).caption, Utf8Prefix(first, 1));
    // While typing the button completes the line on the next tick.
    guide->click("Command1");
    guide->tick();
    EXPECT_EQ(guide->ctl("Label1", 0).caption, first);
    // The continue caption blinks only once the first line is complete: five ticks on, six off.
    std::string blink;
    for (int i = 0; i < 11; ++i) {
        guide->tick();
        blink += guide->ctl("Command1").caption.empty() ? '.' : 'C';
    }
    EXPECT_EQ(blink, "CCCCC......");
    guide->click("Command1");
    EXPECT_EQ(s.TutorialMsgIndex, 1);
    EXPECT_EQ(guide->ctl("Command1").caption, "");
    typeOut();
    EXPECT_EQ(guide->ctl("Label1", 0).caption, TutorialLines(2)[1]);
    guide->click("Command1"); // the last line, complete: nothing
    EXPECT_EQ(s.TutorialMsgIndex, 1);
    EXPECT_EQ(guide->ctl("Label1", 0).caption, TutorialLines(2)[1]);
}

TEST_F(Tutorial, StepsAdvanceOnlyInOrder) {
    // Opening the side-job chooser is enough for step 3, even when cancelled.
    t.player.once(FormId::JobChooser, [](Form& f) { f.click("Command2"); });
    RunMenuCommand(t.game, "MArubaito");
    EXPECT_EQ(s.TutorialStep, 3);
    EXPECT_EQ(s.TutorialStepLoaded, 0);
    guide->tick();
    EXPECT_EQ(s.TutorialMsg[0], TutorialLines(3)[0]);

    // A job refused for stamina does not move on; a started one does.
    s.PlayerStamina = 1;
    t.player.once(FormId::JobChooser, [&](Form& f) {
        f.click("Command3");
        EXPECT_EQ(s.TutorialStep, 3);
        s.PlayerStamina = 20;
        f.click("Command3");
    });
    RunMenuCommand(t.game, "MArubaito");
    EXPECT_EQ(s.TutorialStep, 4);
    EXPECT_EQ(s.TutorialMsgCount, 0);

    AdvanceTutorialStep(t.game, 7, true); // out of order: nothing
    EXPECT_EQ(s.TutorialStep, 4);
    EXPECT_TRUE(TutorialLines(0).empty());
    EXPECT_TRUE(TutorialLines(12).empty());
    for (int step = 1; step <= 11; ++step)
        EXPECT_EQ(TutorialLines(step).size(), step == 2 || step == 4 || step == 8 ? 2u : 1u);
}

TEST_F(Tutorial, TheLastStepReturnsToTheTitleScreen) {
    s.TutorialStep = 12;
    t.player.once(FormId::TutorialStart, [&](Form& f) {
        EXPECT_EQ(f.caption, "教学模式结束");
        EXPECT_EQ(f.ctl("Command1").caption, "结束");
        EXPECT_FALSE(t.game.windows().isLoaded(FormId::TutorialGuide));
        EXPECT_EQ(s.TutorialActive, 0);
        EXPECT_TRUE(MainFrameOf(t).menuItem("MNewGame").enabled);
        f.click("Command1");
    });
    MainFrameOf(t).tick();
    EXPECT_EQ(s.GameRunning, 0);
    EXPECT_EQ(s.TutorialStep, 0);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::Status));
    EXPECT_TRUE(MainFrameOf(t).menuItem("MChuutoRiaru").enabled);
}

// A guide whose tutorial was left another way (a loaded ordinary game has no step) closes and gives
// the locked commands back.
TEST_F(Tutorial, AGuideWithoutAStepClosesItself) {
    s.TutorialStep = 0;
    guide->tick();
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::TutorialGuide));
    EXPECT_EQ(s.TutorialActive, 0);
    for (const char* item : {"MNewGame", "MChuutoRiaru", "MSaveGame", "MLoadGame"})
        EXPECT_TRUE(MainFrameOf(t).menuItem(item).enabled) << item;
}
