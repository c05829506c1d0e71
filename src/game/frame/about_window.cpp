/*
 * Builds the About window, which shows GameTitle and GameVersion from GameState, opens the maker's
 * page on a click and counts presses on its icon. The counts live in GameState and are reset on
 * each Load. When they reach exactly three left presses and two other presses, the hidden
 * CheatWindow opens modally. CheatWindow's buttons either close both windows and show the ending,
 * or raise every theme's knowledge.
 */
#include "frame/about_window.h"

#include "core/game.h"
#include "core/maker_info.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

AboutWindow::AboutWindow(Game& game) : Form(game, FormId::About) {
    caption = "版本信息";
    outerWidth = tw(3960) + 6;
    outerHeight = tw(2025) + 25;
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    minButton = true;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3735, 255).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 120, 3735, 255)
        .text("== 版本信息 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Image, "Image1").at(120, 480, 540, 540).pic("Graphic/AboutIcon.bmp").framed();
    add(ControlKind::PictureBox, "Picture1").at(720, 510, 3135, 495).back(colors::White);
    add(ControlKind::Label, "Label1", 1)
        .in("Picture1")
        .at(0, 90, 3105, 315)
        .back(colors::White)
        .aligned(Align::Center)
        .sized(14, true);
    add(ControlKind::Label, "Label1", 2).at(120, 1080, 2055, 255).text(kMakerWebLabel).fore(bgr(0xFF0000));
    ctl("Label1", 2).font.underline = true;
    add(ControlKind::Label, "Label1", 3).at(2280, 1080, 1215, 255).text(kMakerLine).sized(9, true);
    add(ControlKind::Image, "Image2").at(3600, 1080, 225, 405).pic("Graphic/AboutMark.bmp");
    add(ControlKind::Label, "Label1", 4).at(120, 1320, 3375, 255).sized(9, true).aligned(Align::Center);
    add(ControlKind::Button, "Command1").at(120, 1560, 3735, 375).text("去 Pelbrook 的网站");
}

// Shape1 gets its header colour here, again on every load, rather than in the constructor.
void AboutWindow::Load() {
    auto& s = state();
    for (auto& c : controls())
        if (c.is("Shape1")) c.backColor = colors::HeaderBlue;
    ctl("Label1", 4).caption = "Version " + s.GameVersion;
    ctl("Label1", 1).caption = s.GameTitle;
    // Counters restart on every load, so presses from an earlier opening never count.
    s.AboutIconClicks = 0;
    s.AboutOtherClicks = 0;
}

void AboutWindow::Click(Control& c) {
    // Command1, a Label1 control or Image2 opens the page; presses on Image1 go to MouseDown
    // instead.
    if (c.is("Command1") || c.is("Label1") || c.is("Image2")) game().desktop().openUrl(kMakerWebAddress);
}

void AboutWindow::MouseDown(Control& c, const MouseArgs& a) {
    if (!c.is("Image1")) return;
    auto& s = state();
    // Button 1 counts as a left press; every other button counts toward the second counter.
    if (a.button == 1)
        ++s.AboutIconClicks;
    else
        ++s.AboutOtherClicks;
    // The test is for equality, so only the exact pair opens it: left, other, left, other, left
    // reaches 3 and 2 and opens it, while a fourth left press first makes 4 and it cannot open
    // until the next Load.
    if (s.AboutIconClicks == kHiddenIconPresses && s.AboutOtherClicks == kHiddenOtherPresses)
        game().windows().showModal(FormId::Cheat);
}

CheatWindow::CheatWindow(Game& game) : Form(game, FormId::Cheat) {
    caption = "秘技(墨野)窗口";
    outerWidth = tw(2400) + 6;
    outerHeight = tw(1065) + 25;
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Button, "Command1").at(120, 120, 2175, 375).text("看结尾");
    add(ControlKind::Button, "Command2").at(120, 600, 2175, 375).text("知识点满了");
}

void CheatWindow::Click(Control& c) {
    Game& g = game();
    auto& s = state();
    if (c.is("Command1")) {
        // Both windows are unloaded before the ending is shown modally, so neither stays behind
        // it.
        unloadMe();
        g.windows().unload(FormId::About);
        g.windows().showModal(FormId::Ending);
    } else if (c.is("Command2")) {
        // Bounded by ThemeCount and by the array size, whichever is smaller; each row's knowledge
        // becomes 99.
        for (int row = 0; row < s.ThemeCount && row < static_cast<int>(s.ThemeKnowledge.size()); ++row)
            s.ThemeKnowledge[row] = 99;
    }
}

} // namespace ink
