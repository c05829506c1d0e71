#pragma once
// The two ends of a game: the game-over window and the ending. Both take the game back to the title
// screen before the call that showed them returns; whoever opened one does nothing further.
#include <string>

#include "ui/form.h"

namespace ink {

// GameOverReason
inline constexpr int GAMEOVER_PLAGIARISM = 0;
inline constexpr int GAMEOVER_UNLICENSED_NOVEL = 1;
inline constexpr int GAMEOVER_OVERWORK = 2;

// Sets GameOverReason and shows the game-over window; returns on the title screen.
void ShowGameOver(Game& game, int reason);
// Shows the ending; returns on the title screen.
void ShowEnding(Game& game);

// The two lines of the game-over window for a reason, CR LF between them; empty for an unknown one.
std::string GameOverText(int reason);
// The ending's text as it scrolls through its box.
extern const char* const kEndingText;

// "游戏结束": the reason in a text box that typing cannot change, and "再见".
class GameOverWindow : public Form {
  public:
    explicit GameOverWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void KeyPress(Control& c, int& key) override;
};

// "结尾": the text scrolls up a pixel every 100 ms; "关闭" can be pressed once it has passed through.
class EndingWindow : public Form {
  public:
    explicit EndingWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void Timer(Control& c) override;
};

} // namespace ink
