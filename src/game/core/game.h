#pragma once
// One game: its state and its random generator. Several games can live side by side.
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>

#include "state/game_state.h"
#include "state/random.h"

namespace ink {

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }

    // One draw in [0, 1). Values queued by scriptRnd() are handed out first.
    double Rnd();
    void seedRnd(uint64_t seed) { random_.seed(seed); }
    void scriptRnd(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }

private:
    std::unique_ptr<GameState> state_;
    Random random_;
    std::deque<double> scripted_;
};

// The whole part of a number, towards minus infinity.
inline int64_t Int(double d) { return static_cast<int64_t>(std::floor(d)); }

} // namespace ink
