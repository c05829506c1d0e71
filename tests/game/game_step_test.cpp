#include <gtest/gtest.h>

#include "clock/game_step.h"
#include "core/shell.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {
// Any dialog that pauses the clock while it is open, as the step's windows open them inside their
// own (the level-up window inside the finished comic's title window, say).
class PausingDialog : public Form {
  public:
    explicit PausingDialog(Game& g) : Form(g, FormId::Unused22) {
        caption = "内层";
        pausesClock = true;
        add(ControlKind::Button, "Command1").text("关闭");
    }
    void Click(Control&) override { unloadMe(); }
};
} // namespace

// The popularity vote's announcement opens at the day turn to the 28th, inside the step. A dialog
// opened and closed inside it restarts the main timer (the pauses are not counted); the ticks that
// then arrive must not run the step again, nor draw from the generator.
TEST(GameStep, TicksFromInsideItsOwnDialogsDoNotRunTheStepAgain) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    AdvanceTimeAtHome(s);
    s.ClockMonth = 7, s.ClockDay = 27, s.ClockHour = 23, s.ClockMinute = 30;
    t.game.windows().registerForm(FormId::Unused22,
                                  [](Game& g) { return std::make_unique<PausingDialog>(g); });
    t.player.when(FormId::Unused22, [](Form& f) { f.click("Command1"); });
    t.player.when(FormId::PopularityVote, [](Form& f) { f.click("Command1"); });

    int boxes = 0;
    t.player.when(FormId::ConversationBox, [&](Form& box) {
        ++boxes;
        EXPECT_FALSE(ClockRunning(t.game));
        t.game.windows().showModal(FormId::Unused22);
        ASSERT_TRUE(ClockRunning(t.game)); // the inner dialog's close restarted the timer

        const auto before =
            std::make_tuple(s.ClockDay, s.ClockHour, s.ClockMinute, s.ClockSubTicks, s.ClockMonth);
        t.game.scriptRnd({0.25});
        for (int i = 0; i < 5; ++i) MainFrameOf(t).tick();
        for (int i = 0; i < 5; ++i) GameTick(t.game);
        EXPECT_EQ(std::make_tuple(s.ClockDay, s.ClockHour, s.ClockMinute, s.ClockSubTicks, s.ClockMonth),
                  before);
        EXPECT_EQ(t.game.Rnd(), 0.25); // nothing was drawn
        ReadThrough(box);
    });
    TickToNextClockStep(t);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(s.ClockDay, 28);
    EXPECT_FALSE(t.game.stepRunning);
    // Afterwards the step runs as before.
    TickToNextClockStep(t);
    EXPECT_EQ(s.ClockMinute, 30);
    EXPECT_EQ(boxes, 1);
}
