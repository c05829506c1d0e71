#pragma once
// The main frame: title screen, the start and end of a game, the settings methods and the main
// timer's tick.
#include <string>

#include "core/game.h"
#include "ui/form.h"

namespace ink {

class MainFrame : public Form {
  public:
    explicit MainFrame(Game& game);
    void Load() override;
    bool QueryUnload() override;
    void Unload() override;
    void Timer(Control& c) override;
    void MenuClick(MenuItem& m) override;
    // The toolbar's buttons.
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void MouseUp(Control& c, const MouseArgs& a) override;
    void MouseMove(Control& c, const MouseArgs& a) override;
};

// Opens the program: loads and shows the main frame on the title screen.
void StartProgram(Game& game);

// Starts a game on the cleared state: set-up, the game's windows and the clock.
void GameOn(Game& game);
// The two halves of GameOn around the showing of the scene and status windows, which a load
// shows only after the file has been read. The first: the frame, the set-up, the caption, the
// timer, the tool style and the game menus.
void StartGameFrame(Game& game);
// The second: the rival series, the player's asset-ranking name and the studio figures.
void PlaceGameStart(Game& game);
// Shows the title screen over whatever state there is.
void ResetGame(Game& game);
// The way back to the title screen from the game-over window, the ending and the tutorial's end.
// `leaving` is the window that performs it: it is unloaded before the other windows.
void ReturnToTitle(Game& game, FormId leaving);

// The settings methods: each applies its setting and moves its menu's check mark.
void GameSpeedChange(Game& game);
void ChangeKoukaon(Game& game);
void ChangeKingaku(Game& game);
void ChangeToolStyle(Game& game);

// The caption while time runs: "Inkmoor 1970年7月3日星期五下午 1时5分".
std::string DateCaption(const GameState& s);
// The title screen's status hint.
extern const char* const kTitleHint;

} // namespace ink
