#include "core/game.h"

#include "ui/form.h"
#include "ui/null_desktop.h"
#include "ui/windows.h"

namespace ink {

Game::Game(Desktop* desktop)
    : state_(std::make_unique<GameState>()), windows_(std::make_unique<Windows>(*this)),
      nullDesktop_(std::make_unique<NullDesktop>()), desktop_(desktop ? desktop : nullDesktop_.get()) {
    InstallFrame(*this);
}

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
