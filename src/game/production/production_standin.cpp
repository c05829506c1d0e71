// stand-in until comic creation and production is built.
#include "production/production_standin.h"

#include "clock/work_state.h"
#include "core/game.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

// Recounts the busy slots 0..5 (progress above 0) into SlotActiveCount before checking the limit
// of six.
void BeginNewComic(Game& game) {
    auto& s = game.state();
    s.SlotActiveCount = 0;
    for (int slot = 0; slot <= 5; ++slot)
        if (s.SlotProgress[slot] > 0) ++s.SlotActiveCount;
    if (s.SlotActiveCount >= 6) {
        ShowMessage(game, "同时可制作的漫画数量是6部。", s.GameTitle);
        return;
    }
    // Tutorial step 4 moves to 5, with the step's load flag and message count reset.
    if (s.TutorialStep == 4) {
        s.TutorialStep = 5;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    // SetUpWorkSlot reads WinMode[5] as the creation mode, and 0 is a new comic.
    s.WinMode[5] = 0;
    game.windows().showModal(FormId::KindChooser);
}

void ScheduleWindow::Load() {
    // The preview starts from the committed pace.
    state().PlayerPacePreview = state().PlayerPace;
}

void ScheduleWindow::Unload() {
    ApplyWorkPace(state(), 0);
    state().WinMainReshow = 1;
}

} // namespace ink
