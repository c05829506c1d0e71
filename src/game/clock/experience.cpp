/*
 * Grants experience and carries out level-ups. DrawGain picks the amount for a kind of deed, and
 * GainExperience adds it and walks kLevelSteps. Each step passed raises the level, queues its
 * announcement and cap lines through QueueLevelUpLine, writes the new caps and opens the modal
 * LevelUpWindow. That window pages through the queued lines and empties the queue when it closes.
 */
#include "clock/experience.h"

#include <string>

#include "core/game.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {

enum class Cap { Stamina, ThemeKnowledge, Drawing, Culture, Idea, KnowledgeSkill, Creativity };

struct CapRaise {
    Cap cap;
    int value;
};

struct LevelStep {
    int threshold;  // experience needed to leave the level
    bool levelLine; // the first six steps announce the new level
    // The caps a step sets, each with its new value; a cap is set to the value, not raised by it.
    std::initializer_list<CapRaise> caps;
};

// Step L takes level L to L + 1.
const LevelStep kLevelSteps[] = {
    {30, true, {{Cap::Stamina, 24}, {Cap::ThemeKnowledge, 25}}},
    {80, true, {{Cap::Drawing, 26}, {Cap::Creativity, 28}, {Cap::Culture, 30}}},
    {130, true, {{Cap::ThemeKnowledge, 32}, {Cap::Stamina, 27}, {Cap::Idea, 28}, {Cap::KnowledgeSkill, 32}}},
    {170, true, {{Cap::Idea, 32}, {Cap::Drawing, 34}, {Cap::Creativity, 35}}},
    {220,
     true,
     {{Cap::ThemeKnowledge, 41},
      {Cap::Idea, 34},
      {Cap::KnowledgeSkill, 37},
      {Cap::Creativity, 37},
      {Cap::Drawing, 38},
      {Cap::Culture, 35}}},
    {275, true, {{Cap::Stamina, 29}, {Cap::Idea, 38}, {Cap::Culture, 40}}},
    {360, false, {{Cap::ThemeKnowledge, 45}, {Cap::Drawing, 41}, {Cap::Creativity, 44}}},
    {500, false, {{Cap::ThemeKnowledge, 60}, {Cap::Drawing, 50}, {Cap::Creativity, 50}}},
    {700, false, {{Cap::Drawing, 50}, {Cap::Idea, 50}, {Cap::Culture, 50}}},
};

// The announcement of a raised cap. The theme knowledge and the knowledge skill share their words.
std::string CapLine(const CapRaise& r) {
    const char* words = "";
    switch (r.cap) {
    case Cap::Stamina:
        words = "体力上限提升至";
        break;
    case Cap::ThemeKnowledge:
    case Cap::KnowledgeSkill:
        words = "知识点数的上限提升至";
        break;
    case Cap::Drawing:
        words = "画功点数的上限提升至";
        break;
    case Cap::Culture:
        words = "教养点数的上限提升至";
        break;
    case Cap::Idea:
        words = "构思力点数的上限提升至";
        break;
    case Cap::Creativity:
        words = "创造力点数的上限提升至";
        break;
    }
    // Example: {Cap::Stamina, 24} gives 体力上限提升至24了。
    return words + std::to_string(r.value) + "了。";
}

void SetCap(GameState& s, const CapRaise& r) {
    switch (r.cap) {
    case Cap::Stamina:
        s.PlayerStaminaCap = r.value;
        break;
    case Cap::ThemeKnowledge:
        s.ThemeKnowledgeCap = r.value;
        break;
    case Cap::Drawing:
        s.SkillDrawingCap = static_cast<float>(r.value);
        break;
    case Cap::Culture:
        s.SkillCultureCap = static_cast<float>(r.value);
        break;
    case Cap::Idea:
        s.SkillIdeaCap = static_cast<float>(r.value);
        break;
    case Cap::KnowledgeSkill:
        s.SkillKnowledgeCap = static_cast<float>(r.value);
        break;
    case Cap::Creativity:
        s.SkillCreativityCap = static_cast<float>(r.value);
        break;
    }
}

// Ranges when Rnd draws from [0, 1): a finished comic gives 22 to 25, a sent one-shot 24 to 29, a
// sent installment 7 to 12 and training 2 to 7. Any other kind gives 0, and the level checks still
// run.
int64_t DrawGain(Game& game, int kind) {
    switch (kind) {
    case EXP_FINISHED_COMIC:
        return Int(game.Rnd() * 4) + 22;
    case EXP_ONESHOT_SENT:
        return Int(game.Rnd() * 6) + 24;
    case EXP_INSTALLMENT_SENT:
        return Int(game.Rnd() * 6) + 7;
    case EXP_TRAINING:
        return Int(game.Rnd() * 6) + 2;
    default:
        return 0;
    }
}

} // namespace

void GainExperience(Game& game, int kind) {
    auto& s = game.state();
    s.PlayerLastExpGain = DrawGain(game, kind);
    // The total stops at ranges::kMoneyLimit instead of overflowing.
    s.PlayerExperience = SaturatingAdd(s.PlayerExperience, s.PlayerLastExpGain, ranges::kMoneyLimit);
    // Nothing carries on over a game that has ended while a window was open.
    const bool running = s.GameRunning == 1;
    int level = 1;
    // The level counter advances with the steps while PlayerLevel is raised inside the loop, so
    // one large gain can pass several steps. At level 1 with 85 experience, step 0 (30) gives
    // level 2 and step 1 (80) then gives level 3, each with its own LevelUp window.
    for (const LevelStep& step : kLevelSteps) {
        if (s.PlayerLevel == level && s.PlayerExperience >= step.threshold) {
            s.PlayerLevel = level + 1;
            if (step.levelLine) QueueLevelUpLine(game, "等级提升到" + std::to_string(level + 1) + "级了。");
            for (const CapRaise& r : step.caps) {
                QueueLevelUpLine(game, CapLine(r));
                SetCap(s, r);
            }
            game.windows().showModal(FormId::LevelUp);
            // This returns only when the game was running before the loop and a LevelUp window has
            // ended it; the refresh flags are then left unset.
            if (running && s.GameRunning != 1) return;
        }
        ++level;
    }
    s.WinRefresh[29] = 1;
    s.WinRefresh[4] = 1;
}

LevelUpWindow::LevelUpWindow(Game& game) : Form(game, FormId::LevelUp) {
    caption = "升级";
    setSize(4200, 2085);
    pausesClock = true;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3840, 330).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label1", 0)
        .at(120, 165, 3840, 255)
        .text("== 升级啦!! ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::Label, "Label1", 2).at(240, 630, 3720, 600).back(colors::White).framed().wrap();
    add(ControlKind::Button, "Command1").at(1560, 1365, 1095, 375).defaultButton();
}

void LevelUpWindow::showPage() {
    const auto& s = state();
    const int page = s.LevelUpMsgPage;
    ctl("Label1", 2).caption =
        page >= 0 && page < static_cast<int>(s.LevelUpMsg.size()) ? s.LevelUpMsg[page] : std::string();
}

void LevelUpWindow::Load() {
    RemoveCloseBox(*this);
    // With more than one queued line the button shows the continue caption; Click switches it to
    // close on the last page.
    ctl("Command1").caption = state().LevelUpMsgCount > 1 ? "继续 >>" : "关闭";
    showPage();
}

void LevelUpWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    auto& s = state();
    if (s.LevelUpMsgPage < s.LevelUpMsgCount - 1) {
        ++s.LevelUpMsgPage;
        showPage();
        if (s.LevelUpMsgPage == s.LevelUpMsgCount - 1) ctl("Command1").caption = "关闭";
        return;
    }
    unloadMe();
}

// Emptying the queue here keeps the next step's window from showing this step's lines again.
void LevelUpWindow::Unload() {
    auto& s = state();
    s.LevelUpMsgPage = 0;
    s.LevelUpMsgCount = 0;
}

} // namespace ink
