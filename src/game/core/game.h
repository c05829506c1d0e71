#pragma once
// One game: its state, its random generator, its windows and the desktop that shows them.
// Several games can live side by side.
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "state/random.h"
#include "ui/form_id.h"

namespace ink {

class Desktop;
class Game;
class Windows;

// What the subsystems ask of the main frame above them. The frame fills these in when it builds
// the game's windows (InstallFrame), so that every include points down.
struct FrameHooks {
    // The way back to the title screen; `leaving` is unloaded before the other windows.
    void (*returnToTitle)(Game&, FormId leaving) = nullptr;
    // Enables or disables a toolbar button, in the tool window as well.
    void (*setToolButtonEnabled)(Game&, int index, bool enabled) = nullptr;
    // The two halves of starting a game around the showing of the scene and status windows.
    void (*startGameFrame)(Game&) = nullptr;
    void (*placeGameStart)(Game&) = nullptr;
    // The settings methods and the settings menu's check marks.
    void (*changeToolStyle)(Game&) = nullptr;
    void (*changeKoukaon)(Game&) = nullptr;
    void (*changeKingaku)(Game&) = nullptr;
    void (*markSettings)(Game&) = nullptr;
};

class Game {
  public:
    // Without a desktop the game shows nothing (for tests of the rules alone).
    explicit Game(Desktop* desktop = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }
    // A second state, made on first use and kept: a load reads its file into it before anything of
    // the running game changes, without allocating a whole state each time.
    GameState& spareState();
    // Memory for a save file's bytes, kept likewise: a save puts its file together here and a load
    // reads its file here, into memory that earlier saves and loads already touched. Its size is its
    // room, not the length of a file.
    std::string& fileBuffer() { return fileBuffer_; }
    Windows& windows() { return *windows_; }
    Desktop& desktop() { return *desktop_; }
    void setDesktop(Desktop& d) { desktop_ = &d; }

    // One draw in [0, 1). Values queued by scriptRnd() are handed out first.
    double Rnd() {
        if (!scripted_.empty()) [[unlikely]]
            return nextScripted();
        return random_.next();
    }
    void seedRnd(uint64_t seed) { random_.seed(seed); }
    // For loops that draw many numbers: while no scripted values wait, such a loop may draw from a
    // copy of the generator and put the copy back before anything else draws.
    bool rndScripted() const { return !scripted_.empty(); }
    Random& generator() { return random_; }
    void scriptRnd(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }

    // True while the game step runs. A main-timer tick that arrives from a dialog's event loop
    // while the step is under way must not run the step again.
    bool stepRunning = false;

    // Filled in by the main frame when the game is built.
    FrameHooks frame;

  private:
    double nextScripted();

    std::unique_ptr<GameState> state_;
    std::unique_ptr<GameState> spare_;
    std::string fileBuffer_;
    std::unique_ptr<Windows> windows_;
    std::unique_ptr<Desktop> nullDesktop_;
    Desktop* desktop_;
    Random random_;
    std::deque<double> scripted_;
};

// Built by the main frame above every subsystem: registers how to build every window of the game
// and fills in the game's frame hooks. The game calls it once, when it is built.
void InstallFrame(Game& game);

// The whole part of a number, towards minus infinity.
inline int64_t Int(double d) {
    return static_cast<int64_t>(std::floor(d));
}

} // namespace ink
