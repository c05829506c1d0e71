#pragma once
// The commands behind the menu items that are not the main frame's own, and the commands that the
// menus share with the toolbar and the tool window.
#include <string>

#include "ui/form_id.h"

namespace ink {

class Game;

// Runs the command of the menu item with that name; a name without a command does nothing.
void RunMenuCommand(Game& game, const std::string& item);

// Opens a child window of the main frame; chosen again while it is the active child it minimises,
// while it is minimised it comes back, otherwise it takes the focus.
void ToggleChildWindow(Game& game, FormId child);
// True when an outing, a side job or a training course runs: the refusal has then been shown.
bool CheckActivityBusy(Game& game);
// Ends the advancing of time, if it ran, and opens an activity's chooser, unless another activity
// runs.
void OpenActivityChooser(Game& game, FormId chooser);
// Lets time pass at home with the working window open, unless another activity runs.
void StartAdvanceTime(Game& game);

// Puts every check mark of the settings menu on the value in force: after a new game or a load the
// state decides, whatever the marks showed before.
void MarkSettings(Game& game);

} // namespace ink
