#pragma once
// What an outing, a side job or a training course brought: the short results list, the gains
// window that counts the points into the player's knowledge and skills, and the big-rise notice.
#include "ui/form.h"

namespace ink {

enum GainMode { GAIN_MODE_KNOWLEDGE = 0, GAIN_MODE_SKILL = 1 };
enum SkillId {
    SKILL_DRAWING = 0,
    SKILL_CULTURE = 1,
    SKILL_IDEA = 2,
    SKILL_KNOWLEDGE = 3,
    SKILL_CREATIVITY = 4
};

constexpr int kGainListLimit = 10; // entries in use at most

// Blanks every entry; the count stays (it is 0 whenever the gains window is closed).
void ClearGainList(Game& game);
// Appends a knowledge gain for theme row `row`: one time in ten a big rise of 10 points, announced
// at once, otherwise lo..hi points. A full list takes nothing.
void AppendKnowledgeGain(Game& game, int row, int lo, int hi);
// Appends `amount` points of a skill, without the big-rise draw. A full list takes nothing.
void AppendSkillGain(Game& game, int skill, int amount);
// Shows the gains window in the mode and returns when the player has closed it.
void ShowGains(Game& game, GainMode mode);

// The skill's value and cap, by skill id; null for an unknown id.
float* SkillValue(GameState& s, int skill);
float* SkillCap(GameState& s, int skill);

class GainsWindow : public Form {
  public:
    explicit GainsWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;
    void Timer(Control& c) override;

  private:
    bool skillMode();
    int entries();
    void showRow(int i);
};

class BigRiseWindow : public Form {
  public:
    explicit BigRiseWindow(Game& game);
    void Click(Control& c) override;
};

} // namespace ink
