// stand-in until the player's activities, the assistants and the tutorial are built.
#include "activities/activity_standin.h"

#include "clock/work_state.h"
#include "core/game.h"
#include "core/main_window.h"
#include "core/shell.h"
#include "core/toolbar.h"
#include "ui/windows.h"

namespace ink {

// This clears the activity fields whatever kind is running, including an outing, side job or
// training.
void StopActivity(Game& game) {
    auto& s = game.state();
    s.ActivityKind = 0;
    s.ClockMinutesPerStep = 0;
    s.ActivityTimeAdvance = 0;
    game.windows().unload(FormId::AdvanceTime);
}

void SetTimeStepForDuration(Game& game, int minutes) {
    auto& step = game.state().ClockMinutesPerStep;
    // The same thresholds are written straight into the state. For example, 300 minutes gives 15.
    step = minutes <= 60    ? 3
           : minutes <= 120 ? 5
           : minutes <= 240 ? 10
           : minutes <= 480 ? 15
           : minutes <= 600 ? 20
                            : 25;
}

namespace {

// The activity windows share one remembered place, kept in twips under the advance-time window's
// number; both 0 means centred on the main frame.
void placeActivityWindow(Form& f) {
    auto& s = f.state();
    if (s.WinTop[31] == 0 && s.WinLeft[31] == 0) {
        f.placement = Placement::CenterOnMain;
    } else {
        f.placement = Placement::Explicit;
        f.top = tw(s.WinTop[31]);
        f.left = tw(s.WinLeft[31]);
    }
}

void rememberActivityWindow(Form& f) {
    auto& s = f.state();
    s.WinTop[31] = toTwips(f.top);
    s.WinLeft[31] = toTwips(f.left);
}

} // namespace

// While open the chooser pauses the clock, and closing it keeps the form.
ActivityChooser::ActivityChooser(Game& game, FormId id, std::string title) : Form(game, id) {
    caption = std::move(title);
    setSize(3690, 3015);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    // The blue shape and the header label share one rectangle, so the white caption is drawn over
    // the band.
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3345, 255).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 120, 3345, 255)
        .text("== " + caption + " ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    // As a drop-down list the combo takes only rows from its items, never typed text.
    add(ControlKind::ComboBox, "Combo1").at(120, 600, 3345, 300).dropDownList = true;
    add(ControlKind::Label, "Label1").at(120, 1080, 3345, 720).wrap();
    add(ControlKind::Button, "Command1").at(120, 2040, 1575, 375).text("开始").defaultButton();
    add(ControlKind::Button, "Command2").at(1890, 2040, 1575, 375).text("取消").cancelButton();
}

void ActivityChooser::Load() {
    auto& s = state();
    Control& list = ctl("Combo1");
    list.items.clear();
    // Any id other than the outing and job choosers reads the training table.
    if (id() == FormId::OutingChooser)
        for (int r = 0; r < s.OutingCount; ++r) list.items.push_back(s.OutingName[r]);
    else if (id() == FormId::JobChooser)
        for (int r = 0; r < s.JobCount; ++r) list.items.push_back(s.JobName[r]);
    else
        for (int r = 0; r < s.TrainingCount; ++r) list.items.push_back(s.TrainingName[r]);
    // With an empty table listIndex keeps its old value; Click relies on it being negative to
    // start nothing.
    if (!list.items.empty()) {
        list.listIndex = 0;
        list.caption = list.items[0];
    }
}

void ActivityChooser::Click(Control& c) {
    if (c.is("Command2")) {
        unloadMe();
    } else if (c.is("Command1")) {
        const int row = ctl("Combo1").listIndex;
        // With no row chosen nothing happens and the chooser stays open.
        if (row >= 0) start(row);
    }
}

void ActivityChooser::start(int row) {
    Game& g = game();
    auto& s = state();
    // These defaults mean an outing costs money but no stamina, a job costs stamina but no money,
    // and training costs both.
    int minutes = 0;
    int64_t cost = 0;
    double stamina = 0;
    FormId progress = FormId::OutingProgress;
    if (id() == FormId::OutingChooser) {
        minutes = s.OutingMinutes[row], cost = s.OutingCost[row];
    } else if (id() == FormId::JobChooser) {
        minutes = s.JobMinutes[row], stamina = s.JobStaminaCost[row], progress = FormId::JobProgress;
    } else {
        minutes = s.TrainingMinutes[row], cost = s.TrainingCost[row], stamina = s.TrainingStamina[row];
        progress = FormId::TrainingProgress;
    }
    // Money is checked first. With 100 money and a cost of 150 the message shows and nothing in
    // the state changes.
    if (s.PlayerMoney < cost) {
        ShowMessage(g, "钱不够。", s.GameTitle);
        return;
    }
    // Stamina must stay above zero: with 10 stamina, a cost of 10 leaves 0 and is refused.
    if (stamina > 0 && s.PlayerStamina - stamina <= 0) {
        ShowMessage(g, "体力点数不足。", s.GameTitle);
        return;
    }
    // Stamina is taken only after both checks have passed.
    s.PlayerStamina -= stamina;
    if (id() == FormId::OutingChooser) {
        // The raw codes 1, 3 and 4 are the ActivityCode values for outing, side job and training.
        s.ActivityKind = 1;
        s.OutingChosenId = s.OutingId[row];
        s.OutingOption = s.OutingDefaultOption[row];
        s.ActivityStatus = s.OutingStatusText[row];
        s.ActivityTitle = s.OutingTitleText[row];
    } else if (id() == FormId::JobChooser) {
        s.ActivityKind = 3;
        s.JobChosenId = s.JobId[row];
        s.JobWage = s.JobPay[row];
        s.ActivityStatus = s.JobStatusText[row];
        s.ActivityTitle = s.JobTitleText[row];
    } else {
        s.ActivityKind = 4;
        s.TrainingChosenKind = s.TrainingKind[row];
        s.TrainingChosenRow = row;
        s.ActivityStatus = s.TrainingStatusText[row];
        s.ActivityTitle = s.TrainingTitleText[row];
    }
    // Left and total start equal, so progress begins at full length.
    s.ActivityMinutesLeft = minutes;
    s.ActivityMinutesTotal = minutes;
    s.ActivityCost = cost;
    SetTimeStepForDuration(g, minutes);
    // The cost goes through AddMoney negated; a zero cost skips the call.
    if (cost != 0) AddMoney(g, -cost);
    s.WinRefresh[4] = 1;
    // The chooser unloads first, and then the progress window opens modeless over the main frame.
    unloadMe();
    g.windows().showModeless(progress);
}

ActivityProgressWindow::ActivityProgressWindow(Game& game, FormId id) : Form(game, id) {
    setSize(3600, 1400);
    closePolicy = ClosePolicy::Removed;
    add(ControlKind::Label, "Label1").at(120, 120, 3240, 255).aligned(Align::Center);
    add(ControlKind::Label, "Label2").at(120, 480, 3240, 255).aligned(Align::Center);
    add(ControlKind::Timer, "Timer1").every(100);
}

// Only the outing's progress window raises ActivityWindowOpen; the job and training windows leave
// it alone.
void ActivityProgressWindow::Load() {
    placeActivityWindow(*this);
    caption = state().ActivityTitle;
    ctl("Label1").caption = state().ActivityStatus;
    if (id() == FormId::OutingProgress) state().ActivityWindowOpen = 1;
}

void ActivityProgressWindow::Unload() {
    rememberActivityWindow(*this);
    if (id() == FormId::OutingProgress) state().ActivityWindowOpen = 0;
    // The clock resumes after the position is stored and the flag is cleared.
    ResumeClock(game());
}

void ActivityProgressWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    // The remaining minutes are refreshed on each Timer1 tick, with no formatting.
    ctl("Label2").caption = "还剩 " + std::to_string(state().ActivityMinutesLeft) + " 分";
}

AdvanceTimeWindow::AdvanceTimeWindow(Game& game) : Form(game, FormId::AdvanceTime) {
    caption = "工作中";
    setSize(3000, 1200);
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Label, "Label1").at(120, 120, 2640, 255).text("时间在推进。").aligned(Align::Center);
    add(ControlKind::Button, "Command1").at(720, 480, 1455, 375).text("停止").defaultButton();
}

// The work state is updated before the window marks itself open.
void AdvanceTimeWindow::Load() {
    placeActivityWindow(*this);
    UpdateWorkState(state());
    state().ActivityWindowOpen = 1;
}

// The close box and "停止" both end up here, and the activity fields are cleared exactly as
// StopActivity does.
void AdvanceTimeWindow::Unload() {
    auto& s = state();
    rememberActivityWindow(*this);
    s.ActivityKind = 0;
    s.ClockMinutesPerStep = 0;
    s.ActivityTimeAdvance = 0;
    s.ActivityWindowOpen = 0;
    s.WinMainReshow = 1;
}

void AdvanceTimeWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

TutorialGuideWindow::TutorialGuideWindow(Game& game) : Form(game, FormId::TutorialGuide) {
    caption = "教学模式";
    setSize(4500, 1800);
    closePolicy = ClosePolicy::Removed;
    placement = Placement::Default;
    add(ControlKind::Label, "Label1").at(120, 120, 4140, 1080).back(colors::White).wrap();
}

void TutorialGuideWindow::Load() {
    auto& s = state();
    std::string text;
    // The loop stops at TutorialMsgCount or at the vector's size, whichever is smaller. If nothing
    // is collected, the placeholder text below shows.
    for (int i = 0; i < s.TutorialMsgCount && i < static_cast<int>(s.TutorialMsg.size()); ++i)
        text += s.TutorialMsg[i];
    ctl("Label1").caption = text.empty() ? "教学向导的内容还在制作中。" : text;
}

namespace {
// The commands that the running tutorial keeps out of reach: a new game, another tutorial, saving
// and loading.
void setTutorialLocks(Game& game, bool enabled) {
    // The main frame's form is dereferenced directly, so it must already be in the window list.
    Form& main = *game.windows().find(FormId::MainFrame);
    for (const char* item : {"MNewGame", "MChuutoRiaru", "MSaveGame", "MLoadGame"})
        main.menuItem(item).enabled = enabled;
    // Toolbar buttons 0 and 33 follow the same flag as the four menu items.
    SetToolButtonEnabled(game, 0, enabled);
    SetToolButtonEnabled(game, 33, enabled);
}
} // namespace

TutorialWindow::TutorialWindow(Game& game) : Form(game, FormId::TutorialStart) {
    setSize(4800, 2400);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 4455, 255).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 120, 4455, 255)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Label, "Label1").at(120, 540, 4455, 840).back(colors::White).wrap();
    add(ControlKind::Button, "Command1").at(1680, 1500, 1455, 375).defaultButton();
}

// Label3's caption is filled in after the branch, because it depends on the caption chosen there.
void TutorialWindow::Load() {
    auto& s = state();
    // The end window opens at the tutorial's last step; from the menu it always starts one.
    ending_ = s.TutorialStep == 12;
    if (ending_) {
        caption = "教学模式结束";
        ctl("Command1").caption = "结束";
        ctl("Label1").caption = "到这里为止，教学模式结束。运用目前学到的知识，这次请选择普通模式进行游戏。";
        // Ending closes the guide, clears TutorialActive and gives the locked commands back.
        game().windows().unload(FormId::TutorialGuide);
        s.TutorialActive = 0;
        setTutorialLocks(game(), true);
    } else {
        caption = "教学模式开始";
        ctl("Command1").caption = "开始";
        ctl("Label1").caption = "教学模式会一步一步地说明游戏的玩法。首先请输入主人公的姓名。";
        s.TutorialActive = 1;
        s.TutorialStep = 0;
    }
    ctl("Label3", 0).caption = "== " + caption + " ==";
}

void TutorialWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    Windows& w = g.windows();
    if (ending_) {
        // The window unloads before the game is marked not running and the tutorial step is reset,
        // and only then does control return to the title.
        unloadMe();
        s.GameRunning = 0;
        s.TutorialStep = 0;
        ReturnToTitle(g, FormId::TutorialStart);
        return;
    }
    // Any open guide is closed before the step is reset and the guide is shown again.
    w.unload(FormId::TutorialGuide);
    unloadMe();
    s.WinCaptionRefresh = 1;
    // The step is set to 1 and its loaded mark cleared before the name window opens.
    s.TutorialStep = 1;
    s.TutorialStepLoaded = 0;
    w.showModeless(FormId::TutorialGuide);
    // The modal call returns only after the name window closes, so the check below sees how it
    // ended.
    w.showModal(FormId::NewGameName);
    // The name window moves a confirmed tutorial game on to its second step. Cancelled, no
    // tutorial game began: the guide goes and the commands stay as they were.
    if (s.TutorialStep == 2) {
        setTutorialLocks(g, false);
    } else {
        w.unload(FormId::TutorialGuide);
        s.TutorialActive = 0;
        s.TutorialStep = 0;
    }
}

} // namespace ink
