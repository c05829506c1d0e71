// stand-in until the timed activities are built: an activity's end only ends the activity and closes
// its progress window, and a training course below its skill's cap earns its experience; no gains,
// wage or results window follow yet.
#include "activities/activities_step.h"

#include "clock/experience.h"
#include "core/game.h"
#include "ui/windows.h"

namespace ink {

namespace {
void EndActivity(Game& game, FormId progressWindow) {
    auto& s = game.state();
    s.ClockMinutesPerStep = 0;
    s.ActivityKind = 0;
    s.ActivityStatus = "停止中";
    game.windows().unload(progressWindow);
}
} // namespace

void FinishOuting(Game& game) {
    EndActivity(game, FormId::OutingProgress);
}
void FinishSideJob(Game& game) {
    EndActivity(game, FormId::JobProgress);
}
void FinishTraining(Game& game) {
    auto& s = game.state();
    s.ClockMinutesPerStep = 0;
    s.ActivityKind = 0;
    bool belowCap = false;
    switch (s.TrainingChosenKind) {
    case 6:
        belowCap = s.SkillCulture < s.SkillCultureCap;
        break;
    case 7:
        belowCap = s.SkillIdea < s.SkillIdeaCap;
        break;
    case 8:
        belowCap = s.SkillKnowledge < s.SkillKnowledgeCap;
        break;
    case 9:
        belowCap = s.SkillCreativity < s.SkillCreativityCap;
        break;
    case 10:
        belowCap = s.SkillDrawing < s.SkillDrawingCap;
        break;
    default:
        break;
    }
    if (belowCap) GainExperience(game, EXP_TRAINING);
    EndActivity(game, FormId::TrainingProgress);
}

} // namespace ink
