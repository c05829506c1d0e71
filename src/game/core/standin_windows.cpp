// stand-in until every subsystem's windows are built.
#include "core/standin_windows.h"

#include "core/game.h"
#include "core/shell.h"

namespace ink {

namespace {
// One notice text, shown by both window kinds.
constexpr const char* kNotYet = "这个窗口的内容还在制作中。";
}

// Command1 is the only way out, since the frame's Close is removed; pausesClock holds the game
// clock while the dialog is shown.
StandInDialog::StandInDialog(Game& game, FormId id, std::string title) : Form(game, id) {
    caption = std::move(title);
    setSize(4200, 1950);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    // Shape1 and Label3 share one rectangle, giving a blue bar with the caption centred on it in
    // white.
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3855, 255).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 120, 3855, 255)
        .text("== " + caption + " ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Label, "Label1").at(120, 540, 3855, 480).text(kNotYet).aligned(Align::Center).wrap();
    add(ControlKind::Button, "Command1")
        .at(1320, 1080, 1455, 375)
        .text("关闭")
        .defaultButton()
        .cancelButton();
}

void StandInDialog::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

// A child of the main frame that stays loaded on close, and can be resized and minimised.
StandInChild::StandInChild(Game& game, FormId id, std::string title) : Form(game, id) {
    caption = std::move(title);
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    border = BorderStyle::Sizable;
    minButton = true;
    outerWidth = tw(4200) + 6;
    outerHeight = tw(1500) + 25;
    add(ControlKind::Label, "Label1").at(120, 120, 3855, 480).text(kNotYet).aligned(Align::Center).wrap();
    add(ControlKind::Timer, "Timer1").every(100);
}

// Load and Unload set and clear WinOpen at this window's own number, so the flag follows exactly
// the loaded lifetime.
void StandInChild::Load() {
    backColor = DialogBackColour(game());
    state().WinOpen[number()] = 1;
}

void StandInChild::Unload() {
    state().WinOpen[number()] = 0;
}

// Each tick clears the refresh and rebuild flags for this window's number without drawing
// anything.
void StandInChild::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    state().WinRefresh[number()] = 0;
    state().WinRebuild[number()] = 0;
}

} // namespace ink
