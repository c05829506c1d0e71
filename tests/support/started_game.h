#pragma once
// A game started from the name window, as the player starts one, with the save and load commands
// driven through the main window's menu.
#include <filesystem>
#include <string>
#include <vector>

#include "frame/main_window.h"
#include "support/scripted_desktop.h"
#include "ui/windows.h"

namespace ink::testing {

struct StartedGame {
    ScriptedGame t;
    explicit StartedGame(const std::string& name = "阿明") {
        StartProgram(t.game);
        t.player.once(FormId::NewGameName, [name](Form& f) {
            f.setText("Text1", name);
            f.click("Command1");
        });
        main().menuClick("MNewGame");
    }
    GameState& s() { return t.game.state(); }
    Form& main() { return *t.game.windows().find(FormId::MainFrame); }
    // Saves through the menu; returns the messages the save showed.
    std::vector<std::string> save(const std::filesystem::path& file) {
        t.player.clearShown();
        t.player.saveFiles = {file.string()};
        main().menuClick("MSaveGame");
        return t.player.messages();
    }
    // Loads through the menu; returns the messages the load showed.
    std::vector<std::string> load(const std::filesystem::path& file) {
        t.player.clearShown();
        t.player.openFiles = {file.string()};
        main().menuClick("MLoadGame");
        return t.player.messages();
    }
};

} // namespace ink::testing
