/*
 * Runs a training course from choice to end. The chooser lists the TrainingName rows and shows the
 * selected row's description, fee, length and stamina cost. On start it charges stamina and money,
 * writes the running activity into the shared state and opens the TrainingProgress window.
 * FinishTraining later maps the TrainingChosenKind stored by pick through TrainedSkill, grants
 * experience and perhaps a skill gain, then shows the gains.
 */
#include "activities/training.h"

#include <algorithm>

#include "activities/activities_step.h"
#include "activities/activity.h"
#include "activities/gains.h"
#include "activities/side_jobs.h"
#include "clock/experience.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {
// A row is usable only when it is below both TrainingCount and the size of TrainingName, so a
// count larger than the loaded names never indexes past them; Load stops listing at the first row
// that fails.
bool validRow(const GameState& s, int r) {
    return r >= 0 && r < s.TrainingCount && r < static_cast<int>(s.TrainingName.size());
}
} // namespace

// Kinds 6 to 10 map to skills. Every other kind yields -1, including the 0 that Load resets
// TrainingChosenKind to, and FinishTraining reads -1 as no skill to raise.
int TrainedSkill(int kind) {
    switch (kind) {
    case 6:
        return SKILL_CULTURE;
    case 7:
        return SKILL_IDEA;
    case 8:
        return SKILL_KNOWLEDGE;
    case 9:
        return SKILL_CREATIVITY;
    case 10:
        return SKILL_DRAWING;
    default:
        return -1;
    }
}

TrainingChooserWindow::TrainingChooserWindow(Game& game) : ActivityListChooser(game, FormId::TrainingChooser) {
    caption = "进行修行";
    setSize(3690, 3015);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3345, "== 要进行哪项修行？ ==");
    add(ControlKind::Label, "Label2", 0).atPx(8, 34, 64, 13).text("要做什么？").clear();
    add(ControlKind::ComboBox, "Combo1", 0).atPx(76, 30, 156, 20).dropDownList = true;
    add(ControlKind::Image, "Image1", 0)
        .atPx(10, 58, 56, 56)
        .framed()
        .pic("Graphic/ProgressTraining.bmp", true);
    add(ControlKind::PictureBox, "Picture1").atPx(74, 58, 160, 56).back(colors::White).framed();
    add(ControlKind::Label, "Label1", 2).in("Picture1").atPx(4, 4, 150, 46).wrap().clear();
    AddStaminaRow(*this, 10, 120);
    add(ControlKind::Label, "Label2", 3).atPx(10, 138, 30, 13).text("费用").clear();
    add(ControlKind::Label, "Label1", 3).atPx(40, 138, 76, 13).clear();
    add(ControlKind::Label, "Label2", 1).atPx(122, 138, 30, 13).text("时间").clear();
    add(ControlKind::Label, "Label1", 1).atPx(152, 138, 84, 13).clear();
    add(ControlKind::Button, "Command3").atPx(40, 160, 73, 24).text("修行").defaultButton();
    add(ControlKind::Button, "Command2").atPx(133, 160, 73, 24).text("取消").cancelButton();
}

// The previous choice is cleared before row 0 is selected, so a chooser opened on an empty list
// leaves kind, cost and minutes at 0.
void TrainingChooserWindow::Load() {
    auto& s = state();
    Control& list = ctl("Combo1", 0);
    list.items.clear();
    for (int r = 0; validRow(s, r); ++r) list.items.push_back(s.TrainingName[r]);
    s.TrainingStarted = 0;
    s.TrainingAnimFrame = 0;
    s.TrainingChosenKind = 0;
    s.ActivityCost = 0;
    s.ActivityMinutesLeft = 0;
    if (!list.items.empty()) {
        list.listIndex = 0;
        list.caption = list.items[0];
        pick(0);
    }
    ShowStamina(*this);
}

void TrainingChooserWindow::pick(int r) {
    auto& s = state();
    if (!validRow(s, r)) return;
    s.TrainingStarted = 0;
    s.TrainingChosenRow = r;
    s.TrainingChosenKind = s.TrainingKind[r];
    ctl("Label1", 2).caption = s.TrainingDescription[r];
    ctl("Label1", 1).caption = FormatDuration(s.TrainingMinutes[r]);
    ctl("Label1", 3).caption = FormatMoney(s, s.TrainingCost[r]) + "円";
    ctl("Label1", 6).caption = "-" + numberText(s.TrainingStamina[r]) + "点";
}

void TrainingChooserWindow::start() {
    Game& g = game();
    auto& s = state();
    const int r = ctl("Combo1", 0).listIndex;
    if (!validRow(s, r)) return;
    // The fee may take money down to exactly 0, but stamina must stay above 0. With 10 stamina, a
    // course costing 10 is refused and one costing 9 leaves 1.
    if (s.PlayerMoney - s.TrainingCost[r] < 0) {
        ShowMessage(g, "钱不够。", s.GameTitle);
        return;
    }
    if (s.PlayerStamina - s.TrainingStamina[r] <= 0) {
        ShowMessage(g, "体力点数不足。", s.GameTitle);
        return;
    }
    s.PlayerStamina = std::min(s.PlayerStamina - s.TrainingStamina[r], ranges::kWide);
    s.WinRefresh[4] = 1;
    s.TrainingStarted = 1;
    s.ActivityKind = ACTIVITY_TRAINING;
    s.ActivityStatus = s.TrainingStatusText[r];
    s.ActivityTitle = s.TrainingTitleText[r];
    s.ActivityMinutesLeft = s.TrainingMinutes[r];
    s.ActivityMinutesTotal = s.ActivityMinutesLeft;
    // The clock step is set from the total minutes, and the fee is paid only after both checks
    // have passed.
    SetTimeStepForDuration(g, s.ActivityMinutesTotal);
    AddMoney(g, -s.TrainingCost[r]);
    unloadMe();
    g.windows().showModeless(FormId::TrainingProgress);
}

void TrainingChooserWindow::Unload() {
    state().WinMainReshow = 1;
}

void FinishTraining(Game& game) {
    auto& s = game.state();
    s.ClockMinutesPerStep = 0;
    s.ActivityKind = ACTIVITY_NONE;
    const int skill = TrainedSkill(s.TrainingChosenKind);
    // A skill already at its cap gives neither experience nor a gain.
    if (skill >= 0 && *SkillValue(s, skill) < *SkillCap(s, skill)) {
        GainExperience(game, EXP_TRAINING);
        // A level-up window can end the game (the ending): nothing more to show then.
        if (s.GameRunning != 1) return;
        // In one draw out of two, and only while GainCount is at most 9, this adds a gain of
        // Int(Rnd*5)+2. That is 2 to 6 when Rnd draws from [0, 1).
        if (Int(game.Rnd() * 2) != 0 && s.GainCount <= 9)
            AppendSkillGain(game, skill, static_cast<int>(Int(game.Rnd() * 5)) + 2);
    }
    s.ActivityStatus = "停止中";
    game.windows().unload(FormId::TrainingProgress);
    ShowGains(game, GAIN_MODE_SKILL);
}

} // namespace ink
