#include "core/game.h"

#include "core/form_registry.h"
#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace ink {

namespace {
// A desktop that shows nothing: windows load and unload, modal shows return at once.
class NullDesktop final : public Desktop {
public:
    void showModal(Form&) override {}
    void showModeless(Form&) override {}
    void close(Form&) override {}
    void playSound(const std::string&) override {}
    std::optional<std::string> chooseOpenFile(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const std::string&, const std::string&) override { return {}; }
    void showHelp() override {}
    void openUrl(const std::string&) override {}
    double displayColourCount() override { return 16777216.0; }
    void beep() override {}
    DateTime now() override { return {}; }
    void activateMain() override {}
    void quit() override {}
};
} // namespace

Game::Game(Desktop* desktop)
    : state_(std::make_unique<GameState>()), windows_(std::make_unique<Windows>(*this)),
      nullDesktop_(std::make_unique<NullDesktop>()), desktop_(desktop ? desktop : nullDesktop_.get()) {
    RegisterAllForms(*windows_);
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
