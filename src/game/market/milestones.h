#pragma once
// The ranking milestones: the player's place in the asset ranking and the places of the player's
// series in the sales ranking, each congratulated once per game (恭喜).
#include <string>

#include "ui/form.h"

namespace ink {

struct GameState;

enum Milestone {
    MILESTONE_ASSET_FIRST = 1,
    MILESTONE_ASSET_TOP3 = 2,
    MILESTONE_ASSET_TOP5 = 3,
    MILESTONE_ASSET_TOP10 = 4,
    MILESTONE_SALES_FIRST = 5,
    MILESTONE_SALES_TOP3 = 6,
    MILESTONE_SALES_TOP5 = 7,
    MILESTONE_SALES_TOP10 = 8,
};

// The congratulation of a milestone; the sales ones name the series.
std::string MilestoneText(int code, const std::string& title);

class CongratulationWindow : public Form {
  public:
    explicit CongratulationWindow(Game& game);
    void Click(Control& c) override;
};

} // namespace ink
