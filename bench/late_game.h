#pragma once
// The games the benchmarks measure: a late game reached by playing one, and a game with every
// table at its capacity.
#include <cstdint>
#include <memory>

#include "core/game.h"
#include "ui/null_desktop.h"

namespace ink::bench {

// A desktop whose player answers every modal window the way a steady player does: makes own
// stories, titles what is finished and mails it to the magazines, takes every offer (serials,
// commissions, deals), delivers installments, hires assistants, goes out, works and trains. A window
// it does not know gets its default button, then its first button, and is closed if it stays.
class AutoPlayer : public NullDesktop {
  public:
    void showModal(Form& form) override;
    DateTime now() override { return DateTime{2026, 7, 1, 3, 0, 0, 0, 0}; }
    std::optional<std::string> chooseOpenFile(const std::string&, const std::string&) override {
        return openFile;
    }
    std::optional<std::string> chooseSaveFile(const std::string&, const std::string&) override {
        return saveFile;
    }

    // When set, every modal window is closed at once (the measured ticks).
    bool closeEverything = false;
    std::optional<std::string> openFile, saveFile;
    int64_t windowsShown = 0;
    int64_t shownById[kFormCount] = {}; // modal windows by number

  private:
    int depth_ = 0;
    int titles_ = 0;
};

// What the scripted player did, for the benchmark's own counters.
struct PlayReport {
    int64_t ticks = 0;
    int years = 0;
};

// Starts a game on the game's own new-game path and plays it for `years` game years: every morning
// the player starts a comic when a slot is free and knowledge allows, mails what is finished, moves
// to the studio and hires assistants once money allows, and now and then goes out, works or trains;
// the rest of the day time advances at the fastest speed. Every procedure the game runs on the way
// (serials and their volumes, media deals) comes from the game itself.
PlayReport PlayLateGame(Game& game, AutoPlayer& player, int years, uint64_t seed);

// A running game whose every table is full: every comic a serial with all its volumes on sale, the
// whole market and asset ranking, a full event queue whose entries are not yet due, six comics in
// progress that stay unfinished.
void FillEveryTable(Game& game);

// Fires the main frame's timer once (the game step with it); returns whether the timer was on.
bool TickMainTimer(Game& game);

} // namespace ink::bench

namespace ink::bench {
// The late game of this run (played on first use), for the benchmarks that continue it.
Game& LateGameForBenchmarks();
} // namespace ink::bench
