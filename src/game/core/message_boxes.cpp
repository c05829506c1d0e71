/*
 * Builds the two small modal dialogs: a notice with one button and a yes/no question, both
 * captioned with the game title when loaded. The notice's only button is marked both default and
 * cancel button. The question box writes the pressed button's index to WinYesNoAnswer, 0 for yes
 * and 1 for no, before it unloads.
 */
#include "core/message_boxes.h"

#include "core/game.h"

namespace ink {

MessageBoxForm::MessageBoxForm(Game& game) : Form(game, FormId::MessageBox) {
    setSize(4995, 1290);
    closePolicy = ClosePolicy::NoControlBox;
    add(ControlKind::Image, "Image1").at(180, 150, 480, 480).pic("Graphic/IconInfo.bmp");
    add(ControlKind::Label, "Label1").at(780, 150, 4095, 375).aligned(Align::Center).wrap();
    add(ControlKind::Button, "Command1", 0).at(1905, 600, 1095, 315).text("确定").defaultButton().cancelButton();
}

void MessageBoxForm::Load() { caption = state().GameTitle; }

void MessageBoxForm::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

YesNoBox::YesNoBox(Game& game) : Form(game, FormId::YesNoBox) {
    setSize(4920, 1335);
    closePolicy = ClosePolicy::NoControlBox;
    add(ControlKind::Image, "Image1").at(180, 150, 480, 480).pic("Graphic/IconQuestion.bmp");
    add(ControlKind::Label, "Label1").at(960, 120, 3615, 375).aligned(Align::Center).wrap();
    add(ControlKind::Button, "Command1", 0).at(1320, 600, 1095, 330).text("是(&Y)").defaultButton();
    add(ControlKind::Button, "Command1", 1).at(2580, 600, 1095, 330).text("否(&N)");
}

void YesNoBox::Load() { caption = state().GameTitle; }

// The plain Y and N keys answer as well as Alt+Y and Alt+N.
void YesNoBox::KeyPress(Control&, int& key) {
    // Maps Y or y to button 0 and N or n to button 1; any other key gives -1 and is left alone.
    const int answer = key == 'Y' || key == 'y' ? 0 : key == 'N' || key == 'n' ? 1 : -1;
    if (answer < 0) return;
    // The key is cleared and the answer goes through click, the same path a button press takes, so
    // WinYesNoAnswer is set the same way.
    key = 0;
    click("Command1", answer);
}

void YesNoBox::Click(Control& c) {
    if (!c.is("Command1")) return;
    state().WinYesNoAnswer = c.index;
    unloadMe();
}

} // namespace ink
