/*
 * Shows an accident notice that pauses the clock: Load reads WinMode[20] and copies one of two
 * hidden pictures into the visible frame with a matching caption, and Command1 unloads the form.
 */
#include "studio/accident_window.h"

#include "core/game.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

AccidentWindow::AccidentWindow(Game& game) : Form(game, FormId::Accident) {
    caption = "发生事故";
    setSize(4320, 1815);
    pausesClock = true;
    add(ControlKind::Image, "Image2").atPx(8, 8, 56, 58).framed();
    add(ControlKind::PictureBox, "Picture1").atPx(72, 8, 200, 58).back(colors::White).framed();
    add(ControlKind::Label, "Label1").in("Picture1").atPx(4, 4, 192, 50).clear().wrap();
    add(ControlKind::Button, "Command1").at(1560, 1080, 1095, 375).text("关闭").defaultButton();
    // The two pictures wait out of sight.
    add(ControlKind::Image, "Image1", 0).atPx(0, 200, 56, 58).pic("Graphic/AccidentFire.bmp").hidden();
    add(ControlKind::Image, "Image1", 1).atPx(64, 200, 56, 58).pic("Graphic/AccidentInk.bmp").hidden();
}

void AccidentWindow::Load() {
    // With the close box removed, Command1 is the button that closes the notice.
    RemoveCloseBox(*this);
    // 0 takes the ink picture from Image1(1) and 1 takes the fire picture from Image1(0); any
    // other value leaves the frame and the label empty.
    switch (state().WinMode[20]) {
    case 0:
        ctl("Image2").picture = ctl("Image1", 1).picture;
        ctl("Label1").caption = "  墨水泼洒到原稿上了。完成时间大幅延迟了。";
        break;
    case 1:
        ctl("Image2").picture = ctl("Image1", 0).picture;
        ctl("Label1").caption = "  火灾烧着了原稿。完成时间大幅延迟了。";
        break;
    default:
        break;
    }
}

void AccidentWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink
