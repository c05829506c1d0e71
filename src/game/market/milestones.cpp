/*
 * Turns ranking places into one-time congratulations. CheckRankings writes the player's money into
 * asset row 0 and sorts the asset ranking, then refreshes the player's market slots from their
 * comic records and sorts the sales ranking. Each time it finds the player, it writes a milestone
 * code into the single AwardRankPending, so a sales code overwrites an asset code.
 * ShowRankingAward later shows that code once in the Congratulation window and records it in
 * AwardRankShown.
 */
#include "market/milestones.h"

#include <algorithm>

#include "core/game.h"
#include "market/market_step.h"
#include "market/rankings.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr int kTopPlaces = 10;

// The milestone of a place 0..9, first of the asset codes or of the sales codes.
int CodeForPlace(int place, int first) {
    // Place 0 maps to first, 1–2 to top 3, 3–4 to top 5 and 5–9 to top 10. Example: place 3 with
    // the asset codes gives code 3, MILESTONE_ASSET_TOP5.
    if (place == 0) return first;
    if (place <= 2) return first + 1;
    if (place <= 4) return first + 2;
    return first + 3;
}

} // namespace

std::string MilestoneText(int code, const std::string& title) {
    switch (code) {
    case MILESTONE_ASSET_FIRST:
        return "  您的资产排名终于取得了第一位的辉煌成绩。恭喜！";
    case MILESTONE_ASSET_TOP3:
        return "  资产排名闯进了前三名。恭喜！";
    case MILESTONE_ASSET_TOP5:
        return "  资产排名闯进了前五名。恭喜！";
    case MILESTONE_ASSET_TOP10:
        return "  资产排名闯进了前十名。恭喜！";
    case MILESTONE_SALES_FIRST:
        return "《" + title + "》的漫画销售量，终于取得了第一位的辉煌成绩。恭喜！";
    case MILESTONE_SALES_TOP3:
        return "《" + title + "》的漫画销售量，终于进入了前三名。恭喜！";
    case MILESTONE_SALES_TOP5:
        return "《" + title + "》的漫画销售量，终于进入了前五名。恭喜！";
    case MILESTONE_SALES_TOP10:
        return "《" + title + "》的漫画销售量，终于进入了前十名。恭喜！";
    default:
        return {};
    }
}

void CheckRankings(Game& game) {
    auto& s = game.state();
    // Asset row 0 is the player, so the sort order entry equal to 0 gives the player's place.
    s.AssetRankAssets[0] = s.PlayerMoney;
    SortAssetRanking(s);
    for (int p = 0; p < std::min(kTopPlaces, s.AssetRankSortCount); ++p) {
        if (s.AssetRankOrder[p] == 0) s.AwardRankPending = CodeForPlace(p, MILESTONE_ASSET_FIRST);
    }

    const int slots = MarketSlotsInUse(s);
    for (int i = 0; i < slots; ++i) {
        const int c = s.MarketComic[i];
        if (c < 0 || c >= Capacity(s.ComicTitle)) continue;
        s.MarketCopiesSold[i] = s.ComicCopiesSold[c];
        s.MarketVolumeCount[i] = s.ComicVolumeCount[c];
    }
    SortSalesRanking(s);
    // The lowest-placed series of the player among the first ten decides.
    for (int p = 0; p < std::min(kTopPlaces, s.SalesRankCount); ++p) {
        const int slot = s.SalesRankSlot[p];
        if (s.MarketComic[slot] < 0) continue;
        // The title is kept with the code so that MilestoneText can name the series when the code
        // is shown later.
        s.AwardRankComicTitle = s.MarketTitle[slot];
        s.AwardRankPending = CodeForPlace(p, MILESTONE_SALES_FIRST);
    }
}

void ShowRankingAward(Game& game) {
    auto& s = game.state();
    const int code = s.AwardRankPending;
    if (code == 0) return;
    // A code outside 1..8 is dropped, which also keeps the AwardRankShown index in range.
    if (code < MILESTONE_ASSET_FIRST || code > MILESTONE_SALES_TOP10) {
        s.AwardRankPending = 0;
        return;
    }
    if (s.AwardRankShown[code] == 1) return; // stays pending until a later check replaces it
    s.AwardRankShown[code] = 1;
    Windows& windows = game.windows();
    // The label text is set on the loaded form before the modal call, and the pending code is
    // cleared before the call as well.
    windows.load(FormId::Congratulation).ctl("Label1").caption = MilestoneText(code, s.AwardRankComicTitle);
    s.AwardRankPending = 0;
    windows.showModal(FormId::Congratulation);
}

CongratulationWindow::CongratulationWindow(Game& game) : Form(game, FormId::Congratulation) {
    caption = "恭喜";
    setSize(2985, 1800);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Shape, "Shape1", 0).at(120, 90, 2655, 255).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 120, 2655, 180)
        .text("== 恭喜 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::PictureBox, "Picture1").at(120, 420, 2655, 675).back(colors::White).framed();
    add(ControlKind::Label, "Label1").at(45, 15, 2535, 615).clear().wrap().in("Picture1");
    add(ControlKind::Button, "Command1").at(840, 1125, 1215, 300).text("关闭").defaultButton();
}

void CongratulationWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink
