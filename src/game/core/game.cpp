#include "core/game.h"

namespace ink {

Game::Game() : state_(std::make_unique<GameState>()) {}
Game::~Game() = default;

double Game::Rnd() {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    return random_.next();
}

} // namespace ink
