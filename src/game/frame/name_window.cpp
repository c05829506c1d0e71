/*
 * Builds the new-game name dialog and starts a game from the typed name. The constructor lays out
 * the controls and caps the text box at ranges::kNameChars. Click checks the name, then tears down
 * every window, resets the state and calls GameOn. Only after that does it write the name, so
 * neither the reset nor GameOn can overwrite it.
 */
#include "frame/name_window.h"

#include "core/savable_text.h"
#include "core/shell.h"
#include "frame/main_window.h"
#include "ui/windows.h"

namespace ink {

NameWindow::NameWindow(Game& game) : Form(game, FormId::NewGameName) {
    caption = "新开始游戏";
    setSize(3000, 2295);
    pausesClock = true;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 2670, 330);
    add(ControlKind::Label, "Label3")
        .at(120, 165, 2670, 255)
        .text("== 开始新游戏 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::PictureBox, "Picture1").at(120, 570, 480, 480).pic("Graphic/IconPen.bmp");
    // The name label stands over the box, so that the box shows all nine characters of a name.
    add(ControlKind::Shape, "Shape1", 1).at(720, 570, 615, 270);
    add(ControlKind::Label, "Label2", 0)
        .at(720, 600, 615, 240)
        .text("姓名")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::TextBox, "Text1").at(720, 870, 2070, 315);
    add(ControlKind::Button, "Command1").at(360, 1320, 1095, 375).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").at(1560, 1320, 1095, 375).text("取消").cancelButton();
    ctl("Text1").maxLength = ranges::kNameChars;
    // Both header shapes, index 0 behind the title and index 1 behind the name caption, get the
    // same filled blue.
    for (int i : {0, 1}) {
        ctl("Shape1", i).filled = true;
        ctl("Shape1", i).backColor = colors::HeaderBlue;
    }
}

void NameWindow::Load() {
    RemoveCloseBox(*this);
}

void NameWindow::Click(Control& c) {
    Game& g = game();
    if (c.is("Command2")) {
        unloadMe();
        return;
    }
    if (!c.is("Command1")) return;
    auto& s = state();
    const std::string name = ctl("Text1").caption;
    // An empty or unsavable name is refused with a message, and the window stays open for another
    // try.
    if (name.empty()) {
        ShowMessage(g, "请输入姓名。", s.GameTitle);
        return;
    }
    if (!SavableText(name)) {
        ShowMessage(g, kUnsavableName, s.GameTitle);
        return;
    }
    // This window unloads itself first, then every other form goes, and the state is reset before
    // GameOn builds the new game on it.
    unloadMe();
    UnloadAllForms(g);
    ResetGameState(s);
    GameOn(g);
    s.PlayerName = name;
    s.PlayerName2.clear();
    // Index 4 is the status window's refresh flag, which its timer polls. Setting it makes that
    // window show the new name.
    s.WinRefresh[4] = 1;
    ResumeClock(g);
    // Only a tutorial waiting at step 1 advances, to step 2, with its loaded flag and message
    // count zeroed.
    if (s.TutorialStep == 1) {
        s.TutorialStep = 2;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
}

} // namespace ink
