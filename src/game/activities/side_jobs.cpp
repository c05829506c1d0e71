/*
 * Runs side jobs. The chooser shows each job's time, wage and stamina cost. start takes the
 * stamina and hands over to the progress window. FinishSideJob rolls knowledge gains from
 * kJobRules, and the wage window then pays out. Job rows come from the game state by list
 * position, while the rules are keyed by the job id read from JobId. The wage is stored in JobWage
 * when a job is picked and added to money in the wage window's Load.
 */
#include "activities/side_jobs.h"

#include <algorithm>
#include <vector>

#include "activities/activities_step.h"
#include "activities/activity.h"
#include "activities/gains.h"
#include "activities/tutorial.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Job id n uses kJobRules[n - 2]. Its amount runs from base to base + span - 1, so {4, 1} gives
// 1..4 and {5, 3} gives 3..7.
struct JobRule {
    std::vector<int> themes;
    int span; // amount Int(Rnd * span) + base
    int base;
};

// Jobs 2..22, by job id - 2.
const JobRule kJobRules[21] = {
    {{25, 26, 63}, 3, 2},
    {{14, 15, 16, 49, 81}, 3, 2},
    {{14, 15, 16, 49}, 3, 2},
    {{27, 30, 31, 36, 57, 58, 63, 64, 65, 71}, 3, 2},
    {{4, 5, 6, 7, 11, 12, 13, 19, 20, 27, 29, 32, 33, 37, 38, 39, 42, 54, 59, 60, 66, 67, 68, 74, 95}, 3, 2},
    {{2, 3, 4, 8, 10, 21, 24, 25, 28, 32, 34, 42, 48, 51}, 3, 2},
    {{4, 5, 12, 13, 18, 27, 30, 32, 34, 41, 52, 53, 74}, 5, 3},
    {{0, 1, 80}, 3, 2},
    {{21, 82, 83}, 3, 2},
    {{4, 6, 7, 34, 84}, 3, 2},
    {{33, 38, 39, 41, 50, 52, 53, 95}, 3, 2},
    {{2, 73, 85, 86}, 3, 2},
    {{19, 20, 33, 38, 39, 47, 59, 66, 67, 68}, 3, 2},
    {{24, 30, 31, 36, 64, 71, 87}, 4, 1},
    {{31, 64, 65, 88}, 4, 2},
    {{28, 48, 89}, 5, 3},
    {{3, 4, 6, 7, 84, 95}, 5, 3},
    {{33, 59, 66, 67, 68}, 4, 3},
    {{9, 90, 91}, 4, 3},
    {{17, 92}, 4, 3},
    {{92, 93, 94}, 4, 3},
};

constexpr int kStaminaBarWidth = 57;

bool validRow(const GameState& s, int r) {
    // A row must lie within both JobCount and JobName. Load's loop stops at the first row that
    // fails.
    return r >= 0 && r < s.JobCount && r < static_cast<int>(s.JobName.size());
}

} // namespace

bool JobRaisesTheme(int jobId, int themeId) {
    // Job 1 raises any theme. Ids outside 2..22 raise none.
    if (jobId == 1) return true;
    if (jobId < 2 || jobId > 22) return false;
    const auto& t = kJobRules[jobId - 2].themes;
    return std::find(t.begin(), t.end(), themeId) != t.end();
}

// Creates the controls under the names and indexes ShowStamina reads, so a form must call this
// before ShowStamina.
void AddStaminaRow(Form& f, int x, int y) {
    f.add(ControlKind::Label, "Label2", 6).atPx(x, y, 30, 13).text("体力").clear();
    // Shape12 is the frame and Shape11 the filled background. Shape2, added last, is the fill, and
    // its width starts at 0.
    f.add(ControlKind::Shape, "Shape12", 0).atPx(x + 32, y + 2, kStaminaBarWidth, 9).borderColor =
        bgr(0xC00000);
    Control& back =
        f.add(ControlKind::Shape, "Shape11", 0).atPx(x + 32, y + 2, kStaminaBarWidth, 9).back(bgr(0x400000));
    back.filled = true;
    Control& bar = f.add(ControlKind::Shape, "Shape2", 0).atPx(x + 32, y + 2, 0, 9).back(bgr(0x00FF00));
    bar.filled = true;
    bar.borderColor = bgr(0x00FF00);
    f.add(ControlKind::Label, "Label10", 0).atPx(x + 92, y, 50, 13).clear();
    // pick writes the job's stamina cost into this label.
    f.add(ControlKind::Label, "Label1", 6).atPx(x + 144, y, 50, 13).fore(bgr(0x0000FF)).clear();
}

void ShowStamina(Form& f) {
    const auto& s = f.state();
    f.ctl("Label10", 0).caption = std::to_string(Int(s.PlayerStamina)) + "/" + numberText(s.PlayerStaminaCap);
    const int w = f.ctl("Shape12", 0).width;
    // The share is kept within 0..1, and a cap of 0 or less gives an empty bar. For example, 30 of
    // 120 on a 57-pixel frame gives a fill of 14.
    const double share =
        s.PlayerStaminaCap > 0 ? std::clamp(s.PlayerStamina / s.PlayerStaminaCap, 0.0, 1.0) : 0;
    f.ctl("Shape2", 0).width = static_cast<int>(share * w);
    f.ctl("Shape11", 0).width = w;
}

// ---- the chooser ----------------------------------------------------------------------------

JobChooserWindow::JobChooserWindow(Game& game) : ActivityListChooser(game, FormId::JobChooser) {
    caption = "进行打工";
    setSize(3690, 3015);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3345, "== 要做哪份兼职？ ==");
    add(ControlKind::Label, "Label2", 0).atPx(8, 34, 64, 13).text("要做什么？").clear();
    add(ControlKind::ComboBox, "Combo1", 0).atPx(76, 30, 156, 20).dropDownList = true;
    add(ControlKind::Image, "Image1", 0).atPx(10, 58, 56, 56).framed().pic("Graphic/ProgressJob.bmp", true);
    add(ControlKind::PictureBox, "Picture1").atPx(74, 58, 160, 40).back(colors::White).framed();
    add(ControlKind::Label, "Label2", 3).in("Picture1").atPx(4, 4, 60, 13).text("工作时间").clear();
    add(ControlKind::Label, "Label1", 3).in("Picture1").atPx(66, 4, 88, 13).aligned(Align::Right).clear();
    add(ControlKind::Label, "Label2", 5).in("Picture1").atPx(4, 21, 60, 13).text("合计工资").clear();
    add(ControlKind::Label, "Label1", 5).in("Picture1").atPx(66, 21, 88, 13).aligned(Align::Right).clear();
    AddStaminaRow(*this, 40, 124);
    add(ControlKind::Button, "Command3").atPx(40, 160, 73, 24).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").atPx(133, 160, 73, 24).text("取消").cancelButton();
}

void JobChooserWindow::Load() {
    auto& s = state();
    AdvanceTutorialStep(game(), 2, false);
    Control& list = ctl("Combo1", 0);
    list.items.clear();
    for (int r = 0; validRow(s, r); ++r) list.items.push_back(s.JobName[r]);
    // Cleared so that with no jobs start finds no row, and a later FinishSideJob sees job id 0.
    s.JobStarted = 0;
    s.JobAnimFrame = 0;
    s.JobChosenId = 0;
    s.ActivityCost = 0;
    s.ActivityMinutesLeft = 0;
    if (!list.items.empty()) {
        list.listIndex = 0;
        list.caption = list.items[0];
        // The first job is picked at once, so its figures show without a click.
        pick(0);
    }
    ShowStamina(*this);
}

void JobChooserWindow::pick(int r) {
    auto& s = state();
    if (!validRow(s, r)) return;
    // Picking clears the started flag; only start sets it.
    s.JobStarted = 0;
    s.JobWage = s.JobPay[r];
    s.JobChosenId = s.JobId[r];
    ctl("Label1", 3).caption = FormatDuration(s.JobMinutes[r]);
    ctl("Label1", 5).caption = FormatMoney(s, s.JobWage) + "円";
    // The cost is shown as a loss: a cost of 20 shows "-20点".
    ctl("Label1", 6).caption = "-" + numberText(s.JobStaminaCost[r]) + "点";
}

void JobChooserWindow::start() {
    Game& g = game();
    auto& s = state();
    // start reads the job's figures by list position, not by JobChosenId.
    const int r = ctl("Combo1", 0).listIndex;
    if (!validRow(s, r)) return;
    // Refused when stamina would end at 0 or below, so 20 stamina against a cost of 20 is refused.
    if (s.PlayerStamina - s.JobStaminaCost[r] <= 0) {
        ShowMessage(g, "体力点数不足。", s.GameTitle);
        return;
    }
    s.PlayerStamina = std::min(s.PlayerStamina - s.JobStaminaCost[r], ranges::kWide);
    s.WinRefresh[4] = 1;
    AdvanceTutorialStep(g, 3, true);
    s.JobStarted = 1;
    s.ActivityKind = ACTIVITY_SIDE_JOB;
    s.ActivityStatus = s.JobStatusText[r];
    s.ActivityTitle = s.JobTitleText[r];
    s.ActivityMinutesLeft = s.JobMinutes[r];
    s.ActivityMinutesTotal = s.JobMinutes[r];
    SetTimeStepForDuration(g, s.ActivityMinutesTotal);
    // The chooser unloads before the modeless progress window opens.
    unloadMe();
    g.windows().showModeless(FormId::JobProgress);
}

void JobChooserWindow::Unload() {
    state().WinMainReshow = 1;
}

// ---- the job's end --------------------------------------------------------------------------

void FinishSideJob(Game& game) {
    auto& s = game.state();
    ClearGainList(game);
    const int id = s.JobChosenId;
    // Only ids 2..22 have a rule. Job 1 uses its own chance and range below, and any other id
    // gains nothing.
    const JobRule* rule = id >= 2 && id <= 22 ? &kJobRules[id - 2] : nullptr;
    const int rows = std::min<int>(s.ThemeCount, static_cast<int>(s.ThemeKnowledge.size()));
    for (int t = 0; t < rows; ++t) {
        if (s.ThemeKnowledge[t] >= s.ThemeKnowledgeCap) continue;
        if (id == 1) {
            // Job 1 gains 1..2 points for any theme when Int(Rnd * 30) is 0.
            if (Int(game.Rnd() * 30) == 0 && s.GainCount <= 9) AppendKnowledgeGain(game, t, 1, 2);
        } else {
            // Other jobs draw first and then check the list, the rule and the theme. The amount
            // runs from base to base + span - 1.
            const bool hit = Int(game.Rnd() * 2) != 0;
            if (hit && s.GainCount <= 9 && rule && JobRaisesTheme(id, s.ThemeId[t]))
                AppendKnowledgeGain(game, t, rule->base, rule->base + rule->span - 1);
        }
    }
    // Unlike outings, the gains window opens only when something was appended.
    if (s.GainCount > 0) ShowGains(game, GAIN_MODE_KNOWLEDGE);
    s.ClockMinutesPerStep = 0;
    s.ActivityKind = ACTIVITY_NONE;
    s.ActivityStatus = "停止中";
    game.windows().unload(FormId::JobProgress);
    // Opens after the progress window is gone. The wage is paid when this window loads.
    game.windows().showModal(FormId::JobFinished);
}

// ---- the wage window ------------------------------------------------------------------------

JobFinishedWindow::JobFinishedWindow(Game& game) : Form(game, FormId::JobFinished) {
    caption = "打工结束";
    setSize(3600, 2100);
    pausesClock = true;
    AddDialogHeader(*this, 3240, "== 打工结束了 ==");
    add(ControlKind::PictureBox, "Picture1").atPx(16, 32, 208, 60).back(colors::White).framed();
    add(ControlKind::Label, "Label2", 0).in("Picture1").atPx(4, 4, 198, 13).text("合计时间").clear();
    add(ControlKind::Label, "Label2", 3).in("Picture1").atPx(4, 22, 60, 13).text("合计时间").clear();
    add(ControlKind::Label, "Label1", 3).in("Picture1").atPx(66, 22, 132, 13).aligned(Align::Right).clear();
    add(ControlKind::Label, "Label2", 1).in("Picture1").atPx(4, 40, 60, 13).text("合计工资").clear();
    add(ControlKind::Label, "Label1", 1).in("Picture1").atPx(66, 40, 132, 13).aligned(Align::Right).clear();
    add(ControlKind::Button, "Command1").atPx(84, 100, 73, 24).text("关闭").defaultButton();
}

void JobFinishedWindow::Load() {
    Game& g = game();
    auto& s = state();
    RemoveCloseBox(*this);
    // The wage is added each time this window loads, and FinishSideJob opens it once per job.
    AddMoney(g, s.JobWage);
    PlaySoundEffect(g, 0);
    ctl("Label1", 1).caption = FormatMoney(s, s.JobWage) + "円";
    // Shows ActivityMinutesTotal, which start set to the job's full minutes.
    ctl("Label1", 3).caption = FormatDuration(s.ActivityMinutesTotal);
}

void JobFinishedWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink
