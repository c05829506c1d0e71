#pragma once
// A desktop that shows nothing: windows load and unload, modal shows return at once. A game made
// without a desktop uses it; tests and benchmarks derive from it to override what they need.
#include "ui/desktop.h"

namespace ink {

class NullDesktop : public Desktop {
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

} // namespace ink
