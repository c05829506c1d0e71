// stand-in until the main window is built: both methods only show a setting in the window (timer
// interval, check marks), and no game state changes, so there is nothing to do here yet.
#include "core/main_window.h"

namespace ink {

void GameSpeedChange(Game&) {}

void ChangeKoukaon(Game&) {}

} // namespace ink
