#include "clock/game_end.h"

#include "core/dialog_header.h"
#include "core/game.h"
#include "core/shell.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

// The second line holds the whole word "顶峰" rather than breaking inside it.
const char* const kEndingText = "恭喜!您获得了所有出版社的漫画奖，\r\n"
                                "站在了「Inkmoor」漫画界的顶峰。\r\n"
                                "未来的漫画家人生将前途无限。\r\n"
                                "\r\n"
                                "至此游戏顺利通关了。\r\n"
                                "\r\n"
                                "\r\n"
                                "\r\n"
                                "                    结束\r\n";

namespace {

// The viewing box of the ending and the text's start inside it, in pixels.
constexpr int kViewHeightPx = 105;  // 1575 twips
constexpr int kTextStartTopPx = 96; // 1440 twips
constexpr int kTextHeightPx = 161;  // 2415 twips

// The way back to the title screen from either window.
void BackToTitle(Game& game, FormId leaving) {
    game.frame.returnToTitle(game, leaving);
    // A tutorial game that ends here takes the tutorial with it: its guide would otherwise stay on
    // the title screen and its step run on into the next game.
    auto& s = game.state();
    game.windows().unload(FormId::TutorialGuide);
    s.TutorialActive = 0;
    s.TutorialStep = 0;
}

} // namespace

std::string GameOverText(int reason) {
    switch (reason) {
    case GAMEOVER_PLAGIARISM:
        return "关于你剽窃他人作品一事，漫画界决定终身禁登你的作品。\r\n从此以后，没有人再在公开场合看到过你"
               "。";
    case GAMEOVER_UNLICENSED_NOVEL:
        return "关于你没获授权漫画化他人小说一事，漫画界决定终身禁登你的作品。\r\n"
               "从此以后，你成为漫画家的梦想彻底破灭了。";
    case GAMEOVER_OVERWORK:
        return "你接连多日强迫持续工作，结果导致过劳死亡了。\r\n很遗憾，游戏结束了。";
    default:
        return {};
    }
}

void ShowGameOver(Game& game, int reason) {
    game.state().GameOverReason = reason;
    game.windows().showModal(FormId::GameOver);
}

void ShowEnding(Game& game) {
    game.windows().showModal(FormId::Ending);
}

GameOverWindow::GameOverWindow(Game& game) : Form(game, FormId::GameOver) {
    caption = "游戏结束";
    setSize(4695, 2430);
    pausesClock = true;
    AddDialogHeader(*this, 4335, "== 游戏结束 ==");
    add(ControlKind::TextBox, "Text1").at(120, 570, 4335, 855);
    add(ControlKind::Button, "Command1").at(1740, 1560, 1095, 375).text("再见").defaultButton();
    Control& text = ctl("Text1");
    text.multiLine = true;
    text.wordWrap = true;
    text.locked = true; // typing only beeps: no caret, nothing to edit
}

void GameOverWindow::Load() {
    RemoveCloseBox(*this);
    ctl("Text1").caption = GameOverText(state().GameOverReason);
}

void GameOverWindow::KeyPress(Control& c, int& key) {
    if (!c.is("Text1")) return;
    key = 0;
    game().desktop().beep();
}

void GameOverWindow::Click(Control& c) {
    if (c.is("Command1")) BackToTitle(game(), id());
}

EndingWindow::EndingWindow(Game& game) : Form(game, FormId::Ending) {
    caption = "结尾";
    setSize(4560, 3105);
    pausesClock = true;
    AddDialogHeader(*this, 4200, "== 游戏通关啦 ==");
    add(ControlKind::PictureBox, "Picture1").at(120, 570, 4200, 1575).back(colors::White).framed();
    add(ControlKind::TextBox, "Text1")
        .in("Picture1")
        .atPx(8, kTextStartTopPx, 264, kTextHeightPx)
        .text(kEndingText);
    add(ControlKind::Button, "Command1").at(1740, 2280, 1095, 375).text("关闭").defaultButton().disabled();
    add(ControlKind::Timer, "Timer1").every(100);
    ctl("Picture1").height = kViewHeightPx;
    Control& text = ctl("Text1");
    text.multiLine = true;
    text.locked = true;
    text.border = false;
}

void EndingWindow::Load() {
    backColor = DialogBackColour(game());
    RemoveCloseBox(*this);
}

void EndingWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    Control& text = ctl("Text1");
    --text.top;
    if (text.top + text.height <= 0) ctl("Command1").enabled = true;
}

void EndingWindow::Click(Control& c) {
    if (c.is("Command1")) BackToTitle(game(), id());
}

} // namespace ink
