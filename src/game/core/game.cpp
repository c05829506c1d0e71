/*
 * Builds a game's owned parts and hands out scripted draws in queue order.
 */
#include "core/game.h"

#include "ui/form.h"
#include "ui/null_desktop.h"
#include "ui/windows.h"

namespace ink {

// nullDesktop_ is declared before desktop_, so it already exists when desktop_ falls back to it;
// InstallFrame runs last, after the windows exist.
Game::Game(Desktop* desktop)
    : state_(std::make_unique<GameState>()), windows_(std::make_unique<Windows>(*this)),
      nullDesktop_(std::make_unique<NullDesktop>()), desktop_(desktop ? desktop : nullDesktop_.get()) {
    InstallFrame(*this);
}

Game::~Game() = default;

GameState& Game::spareState() {
    if (!spare_) spare_ = std::make_unique<GameState>();
    return *spare_;
}

// Takes the oldest scripted value; Rnd calls this only when the queue is not empty.
double Game::nextScripted() {
    const double v = scripted_.front();
    scripted_.pop_front();
    return v;
}

} // namespace ink
