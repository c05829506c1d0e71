#include "activities/tutorial.h"

#include "activities/activity.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "ui/utf8.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr int kLastStep = 12;

// The commands that the running tutorial keeps out of reach: a new game, another tutorial, saving
// and loading.
void setTutorialLocks(Game& game, bool enabled) {
    Form* main = game.windows().find(FormId::MainFrame);
    if (!main) return;
    for (const char* item : {"MNewGame", "MChuutoRiaru", "MLoadGame"}) main->menuItem(item).enabled = enabled;
    // Saving belongs to a running game only.
    main->menuItem("MSaveGame").enabled = enabled && game.state().GameRunning == 1;
    game.frame.setToolButtonEnabled(game, 0, enabled);
    game.frame.setToolButtonEnabled(game, 33, enabled);
}

std::string lineAt(const GameState& s, int i) {
    return i >= 0 && i < static_cast<int>(s.TutorialMsg.size()) ? s.TutorialMsg[i] : std::string();
}

} // namespace

void AdvanceTutorialStep(Game& game, int from, bool clearLines) {
    auto& s = game.state();
    if (s.TutorialStep != from) return;
    s.TutorialStep = from + 1;
    s.TutorialStepLoaded = 0;
    if (clearLines) s.TutorialMsgCount = 0;
}

std::vector<const char*> TutorialLines(int step) {
    switch (step) {
    case 1:
        return {"  开始新游戏。请决定在游戏中使用的姓名。"};
    case 2:
        return {"  为了创作新的漫画，需要不断累积知识点数。", "请选择菜单[行动] - [打工]。"};
    case 3:
        return {"  请选择自己想打工的兼职工作。"};
    case 4:
        return {"  打工结束后，将会获得知识点数，所以请反复多次进行该操作。",
                "当点数累积到一定程度后，请选择菜单中的[创作新漫画]。"};
    case 5:
        return {"  这次请选择[原创故事]。"};
    case 6:
        return {"  决定想使用的设定内容，然后继续决定要使用的点数。"};
    case 7:
        return {"  请设定画漫画需要使用的工作点数。点数分配的越多越能尽早完成。"};
    case 8:
        return {"  请选择[推进时间]。", "等待漫画的完成。选择[漫画完成度]可以查看漫画的创作进度。"};
    case 9:
        return {"  给完成的漫画命名。"};
    case 10:
        return {"  现在请选择[寄到出版社]。"};
    case 11:
        return {"  请决定想要寄到的出版社。"};
    default:
        return {};
    }
}

// ---- the guide ------------------------------------------------------------------------------

TutorialGuideWindow::TutorialGuideWindow(Game& game) : Form(game, FormId::TutorialGuide) {
    caption = "教学模式";
    setSize(3000, 1500);
    closePolicy = ClosePolicy::Removed;
    placement = Placement::Explicit;
    backColor = bgr(0xC0C0C0);
    add(ControlKind::PictureBox, "Picture1").atPx(2, 2, 132, 66).pic("Graphic/Bubble.bmp", true);
    // Rows of eight characters, as in the conversation box: a ninth would run onto the bubble's edge.
    add(ControlKind::Label, "Label1", 0).in("Picture1").atPx(6, 5, 97, 56).wrap().clear();
    add(ControlKind::Image, "Image1", 0).atPx(138, 2, 56, 44).framed().pic("Graphic/FaceGuide1.bmp", true);
    add(ControlKind::Image, "Image1", 1).atPx(400, 400, 61, 61).pic("Graphic/FaceGuide1.bmp").hidden();
    add(ControlKind::Image, "Image1", 2).atPx(470, 400, 61, 61).pic("Graphic/FaceGuide2.bmp").hidden();
    add(ControlKind::Button, "Command1").atPx(138, 48, 56, 20).sized(8);
    add(ControlKind::Timer, "Timer1").every(100);
}

void TutorialGuideWindow::Load() {
    auto& s = state();
    // Over the main window's lower right corner, inside its sizable frame's edge and above its
    // status line, so that the line stays readable.
    if (Form* main = game().windows().find(FormId::MainFrame)) {
        constexpr int kFrameEdge = 4;
        const Control* status = main->find("Picture2");
        const int statusLine = status && status->visible && status->dock == Dock::Bottom ? status->height : 0;
        top = main->top + main->outerHeight - tw(1500) - statusLine - kFrameEdge;
        left = main->left + main->outerWidth - tw(3000) - kFrameEdge;
    }
    if (s.TutorialMsgCount == 1) ctl("Command1").caption.clear();
    if (s.TutorialMsgCount > 1) ctl("Command1").caption = "继续 >>";
    s.SpeechShownChars = 0;
    s.SpeechText = lineAt(s, s.TutorialMsgIndex);
    RemoveCloseBox(*this);
}

// A guide left open after its tutorial was left some other way (a loaded game that is no tutorial
// game) closes and gives the player back the commands it locked.
void TutorialGuideWindow::leaveIfOver() {
    auto& s = state();
    s.TutorialActive = 0;
    setTutorialLocks(game(), true);
    unloadMe();
}

void TutorialGuideWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    if (s.TutorialStep <= 0 || s.TutorialStep > kLastStep) {
        leaveIfOver();
        return;
    }
    // 1. The continue caption blinks while a finished line has a further one after it.
    if (SpeechLineComplete(s) && s.TutorialMsgCount - 1 != s.TutorialMsgIndex) {
        ++s.TutorialMsgBlink;
        if (s.TutorialMsgBlink == 1) ctl("Command1").caption = "继续 >>";
        if (s.TutorialMsgBlink == 6) ctl("Command1").caption.clear();
        if (s.TutorialMsgBlink >= 11) s.TutorialMsgBlink = 0;
    }
    // 2, 3. Typing.
    const int face = AdvanceSpeechTyping(s);
    ctl("Image1", 0).picture = ctl("Image1", face == 2 ? 2 : 1).picture;
    ctl("Label1", 0).caption = SpeechShownText(s);
    // 4. A new step's lines.
    if (s.TutorialStepLoaded == 0) {
        s.TutorialStepLoaded = 1;
        s.TutorialMsgCount = 0;
        s.TutorialMsgIndex = 0;
        for (const char* line : TutorialLines(s.TutorialStep)) QueueTutorialLine(game(), line);
        s.SpeechShownChars = 0;
        s.SpeechText = lineAt(s, s.TutorialMsgIndex);
    }
}

void TutorialGuideWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    auto& s = state();
    const int length = Utf8Length(s.SpeechText);
    if (s.SpeechShownChars <= length) {
        s.SpeechShownChars = length;
        return;
    }
    if (s.TutorialMsgIndex < s.TutorialMsgCount - 1) {
        s.SpeechShownChars = 0;
        ++s.TutorialMsgIndex;
        s.SpeechText = lineAt(s, s.TutorialMsgIndex);
        if (s.TutorialMsgIndex == s.TutorialMsgCount - 1) ctl("Command1").caption.clear();
    }
}

// ---- the start and end window ---------------------------------------------------------------

TutorialWindow::TutorialWindow(Game& game) : Form(game, FormId::TutorialStart) {
    setSize(4800, 2460);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 4455, "");
    add(ControlKind::Label, "Label2", 0).at(120, 570, 4455, 1020).back(colors::White).framed().wrap();
    add(ControlKind::Button, "Command1").at(1680, 1695, 1455, 375).defaultButton();
}

void TutorialWindow::Load() {
    auto& s = state();
    ending_ = s.TutorialActive != 0;
    if (ending_) {
        game().windows().unload(FormId::TutorialGuide);
        s.TutorialActive = 0;
        caption = "教学模式结束";
        ctl("Label1", 0).caption = "== 教学模式结束 ==";
        ctl("Label2", 0).caption =
            "到这里为止，教学模式结束。运用目前学到的知识，这次请选择普通模式进行游戏。";
        ctl("Command1").caption = "结束";
        setTutorialLocks(game(), true);
    } else {
        s.TutorialActive = 1;
        s.TutorialStep = 0;
        caption = "教学模式开始";
        ctl("Label1", 0).caption = "== 教学模式开始 ==";
        ctl("Label2", 0).caption =
            "启动教学模式后，将从创作新漫画开始，直到将完成的漫画送至出版社为止，将对这一流程进行"
            "说明。推荐初次接触本游戏的玩家选择该模式。";
        ctl("Command1").caption = "开始";
    }
}

void TutorialWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    Windows& w = g.windows();
    w.unload(FormId::TutorialGuide);
    if (ending_) {
        unloadMe();
        s.TutorialStep = 0;
        g.frame.returnToTitle(g, FormId::TutorialStart);
        return;
    }
    unloadMe();
    s.WinCaptionRefresh = 1;
    s.TutorialStep = 1;
    s.TutorialStepLoaded = 0;
    w.showModeless(FormId::TutorialGuide);
    w.showModal(FormId::NewGameName);
    // The name window moves a confirmed tutorial game on to its second step. Cancelled, no
    // tutorial game began: the guide goes and the commands stay as they were.
    if (s.TutorialStep == 2) {
        setTutorialLocks(g, false);
    } else {
        w.unload(FormId::TutorialGuide);
        s.TutorialActive = 0;
        s.TutorialStep = 0;
    }
}

} // namespace ink
