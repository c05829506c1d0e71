#pragma once
// Helpers for tests that let game time pass: a running game on the real main frame, and ticks of
// its main timer.
#include <gtest/gtest.h>

#include "frame/main_window.h"
#include "studio/figure_walk.h"
#include "support/scripted_desktop.h"
#include "ui/windows.h"

namespace ink::testing {

// Lets the studio figures walk to where they stand still (the player at the desk), so that the
// ticks that follow count toward the clock.
inline void SettleStudioFigures(GameState& s, int limit = 200) {
    for (int n = 0; n < limit; ++n) {
        UpdateStudioCharacters(s);
        if (s.CharacterWalking == 0) return;
    }
    ADD_FAILURE() << "the studio figures never stood still";
}

// Starts a game as the name window does, on the main frame and with the scripted clock `now`.
inline void StartRunningGame(ScriptedGame& t, DateTime now = DateTime{2026, 7, 3, 5, 13, 5, 0, 0}) {
    t.player.clock = now;
    StartProgram(t.game);
    ResetGameState(t.game.state());
    GameOn(t.game);
    t.game.state().PlayerName = "太郎";
    SettleStudioFigures(t.game.state());
}

// The content tables are built once per game: a running game holds each of them once.
inline void ExpectTablesOfOneNewGame(const GameState& s) {
    EXPECT_EQ(s.ThemeCount, 97);
    EXPECT_EQ(s.NovelCount, 39);
    EXPECT_EQ(s.ExistingWorkCount, 34);
    EXPECT_EQ(s.JobCount, 22);
    EXPECT_EQ(s.MagazineCount, 10);
}

inline Form& MainFrameOf(ScriptedGame& t) {
    return *t.game.windows().find(FormId::MainFrame);
}

// What the advance-time command sets before its window opens.
inline void AdvanceTimeAtHome(GameState& s) {
    s.ActivityKind = 2;
    s.ClockMinutesPerStep = 30;
    s.ActivityTimeAdvance = 1;
}

// Fires the main timer until a clock step has run (the sub-tick count starts again), at most
// `limit` ticks. Returns the ticks fired.
// A figure crossing the studio holds the clock, so a step may take some dozens of ticks.
inline int TickToNextClockStep(ScriptedGame& t, int limit = 100) {
    Form& main = MainFrameOf(t);
    for (int n = 1; n <= limit; ++n) {
        main.tick();
        // A tick in which somebody walked did not count; one that counted and left the count at 0
        // ran a clock step.
        const auto& s = t.game.state();
        if (s.ClockSubTicks == 0 && s.CharacterWalking == 0) return n;
    }
    ADD_FAILURE() << "no clock step in " << limit << " ticks";
    return limit;
}

// Runs clock steps until the clock reads hour:minute (at most `limit` steps).
inline void RunUntil(ScriptedGame& t, int hour, int minute, int limit = 200) {
    auto& s = t.game.state();
    for (int n = 0; n < limit; ++n) {
        if (s.ClockHour == hour && s.ClockMinute == minute) return;
        TickToNextClockStep(t);
    }
    ADD_FAILURE() << "the clock never read " << hour << ":" << minute;
}

// Reads a conversation box to its end, line by line.
inline void ReadThrough(Form& box) {
    Windows& windows = box.game().windows();
    for (int guard = 0; guard < 200; ++guard) {
        box.click("Command1");
        if (!windows.isLoaded(box.id())) return;
        box.tick();
    }
    ADD_FAILURE() << "the conversation never ended";
}

} // namespace ink::testing
