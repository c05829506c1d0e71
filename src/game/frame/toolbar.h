#pragma once
// The picture buttons: the toolbar strip across the top of the main frame and the tool window.
// Each button runs the command of a menu item; hovering it describes it in the status line.
#include <array>
#include <string>

#include "ui/form.h"

namespace ink {

struct ToolButton {
    int index;          // BSave(index); index + 1 and index + 2 hold its up and pressed pictures
    const char* tip;    // tool tip
    const char* status; // status line text while hovered
    const char* item;   // the menu item whose command it runs
};

// The 21 buttons by index 0, 3, ..., 60.
extern const std::array<ToolButton, 21> kToolButtons;
// The button of that index; null for any other index.
const ToolButton* FindToolButton(int index);

// The button pictures, drawn at 23 x 22 pixels.
std::string ToolPictureUp(int index);
std::string ToolPictureDown(int index);

// Puts the buttons and their picture holders into the main frame's top strip `Picture1`.
void AddToolbarButtons(Form& main);

// A button's events, for the toolbar and the tool window alike: hovering sets the status line,
// the left mouse button shows the pressed and then the up picture, a click runs the command.
void ToolButtonMouseMove(Game& game, Control& button);
void ToolButtonMouseDown(Game& game, Control& button, const MouseArgs& a);
void ToolButtonMouseUp(Game& game, Control& button, const MouseArgs& a);
void ToolButtonClick(Game& game, Control& button);

// Enables or disables a button on the toolbar and, when it is open, in the tool window.
void SetToolButtonEnabled(Game& game, int index, bool enabled);

// "工具窗口": the buttons in a small child window of the main frame, without help.
class ToolWindow : public Form {
  public:
    explicit ToolWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void MouseUp(Control& c, const MouseArgs& a) override;
    void MouseMove(Control& c, const MouseArgs& a) override;
};

} // namespace ink
