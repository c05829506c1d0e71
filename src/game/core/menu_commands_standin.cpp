// stand-in until the menu commands are built: the windows menu opens the scene and status windows,
// every other command does nothing yet.
#include "core/menu_commands.h"

#include "core/game.h"
#include "ui/windows.h"

namespace ink {

void RunMenuCommand(Game& game, const std::string& item) {
    if (item == "MVisualWindow") game.windows().showModeless(FormId::Scene);
    else if (item == "MInfo2") game.windows().showModeless(FormId::Status);
}

} // namespace ink
