// Whole serials played through the game step: from the editor's offer to collected volumes selling
// hour by hour, the market, a reprint and the player's end request; a serial axed after its bottom
// ranks; and a long career whose volume sales bring all five comic prizes and the ending.
#include <gtest/gtest.h>

#include <functional>

#include "clock/event_queue.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_step.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

constexpr int kMagazine = 6;

// A running game whose windows the player answers in the plain way, with the talks recorded.
struct Career {
    ScriptedGame t;
    GameState& s;
    std::vector<std::string> talks;
    std::vector<int> endAnswers; // the answers to the editor's question whether to end a serial
    Career() : s(t.game.state()) {
        StartRunningGame(t);
        t.game.seedRnd(7);
        t.player.when(FormId::ConversationBox, [this](Form& f) {
            talks.push_back(f.caption + "|" + f.state().TalkQueue[0]);
            ReadThrough(f);
        });
        for (FormId id :
             {FormId::FeeNotice, FormId::VolumeOnSale, FormId::VolumeMilestone, FormId::ReturnedBooks,
              FormId::Bestseller, FormId::MagazineFeature, FormId::InstallmentMilestone, FormId::FanLetter,
              FormId::Accident, FormId::Prize, FormId::TrophyCabinet, FormId::Congratulation})
            t.player.when(id, [](Form& f) { f.click("Command1"); });
        t.player.when(FormId::FanLetter, [](Form& f) { f.click("Command2"); });
        t.player.when(FormId::LevelUp, [this](Form& f) {
            while (t.game.windows().isLoaded(FormId::LevelUp)) f.click("Command1");
        });
        t.player.when(FormId::Delivery, [](Form& f) { f.click("Command1"); });
        // Media deals are declined: the volumes sell under the plain cap.
        t.player.when(FormId::MediaOffer, [](Form& f) { f.click("Command2"); });
        t.player.when(FormId::MerchandiseOffer, [](Form& f) { f.click("Command1"); });
        t.player.when(FormId::PopularityVote, [](Form& f) { f.click("Command1"); });
        t.player.when(FormId::EditorRequest, [this](Form& f) {
            if (f.state().WinMode[16] != 2) {
                f.click("Command2"); // no commissions or further serials
                return;
            }
            const bool end = !endAnswers.empty() && endAnswers.front() == 1;
            if (!endAnswers.empty()) endAnswers.erase(endAnswers.begin());
            f.click(end ? "Command1" : "Command2");
        });
    }

    // Whether a talk from the `from`-th on began with the prefix.
    bool said(const std::string& prefix, size_t from = 0) const {
        for (size_t i = from; i < talks.size(); ++i)
            if (talks[i].rfind(prefix, 0) == 0) return true;
        return false;
    }

    // Lets game time pass at home, the player drawing every installment in time, until `done`.
    void playUntil(const std::function<bool()>& done, int hours) {
        AdvanceTimeAtHome(s);
        for (int n = 0; n < hours * 4 && !done(); ++n) {
            if (s.GameRunning != 1) return;
            s.PlayerStamina = s.PlayerStaminaCap;
            for (int slot = 0; slot <= 5; ++slot)
                if (s.SlotKind[slot] == SLOT_KIND_SERIAL && s.SlotProgress[slot] > 0)
                    s.SlotProgress[slot] = std::max(s.SlotProgress[slot], s.SlotWorkNeeded[slot] + 1);
            if (s.ActivityKind == 0) AdvanceTimeAtHome(s);
            MainFrameOf(t).tick();
        }
    }
};

} // namespace

TEST(SerialGame, FromTheOfferToTheEndRequest) {
    Career g;
    auto& s = g.s;
    s.MagazineRelation[kMagazine] = 3, s.PublisherRelation[4] = 3;
    s.MagazineDealState[kMagazine] = DEAL_COMMISSION_ADOPTED;
    s.MagazineOfferDays = 5;
    s.MagazineVolumeShare[kMagazine] = 50; // a volume every two installments
    s.MagazineStandard[kMagazine] = 1;     // the serial ranks at the top of its magazine
    for (int theme = 0; theme < s.ThemeCount; ++theme) s.ThemeKnowledge[theme] = 30;

    // The offer: accepted, drawn as an own story, titled.
    g.t.player.once(FormId::EditorRequest, [](Form& f) { f.click("Command1"); });
    g.t.player.once(FormId::KindChooser, [](Form& f) { f.click("Command1", 0); });
    g.t.player.once(FormId::OwnStory, [](Form& f) {
        f.select("Combo1", 2, 1);
        f.select("Combo1", 3, 2);
        f.dblClick("Label10", 0);
        f.mouseDown("Image4", MouseArgs{}, 0);
        for (int i = 0; i < 10; ++i) f.tick("Timer1");
        f.mouseUp("Image4", MouseArgs{}, 0);
        f.click("Command1");
    });
    g.t.player.once(FormId::SerialTitle, [&g](Form& f) {
        f.setText("Text1", "星之海");
        g.t.player.answerYesNo({true});
        f.click("Command1");
    });
    g.t.player.once(FormId::Schedule, [](Form& f) { f.click("Command2"); });
    g.t.game.scriptRnd({0.9, 0.9, 0.0}); // only magazine 6 draws: no one-shot, then its serial
    RunEditorVisits(g.t.game);
    int slot = -1;
    for (int k = 0; k <= 5; ++k)
        if (s.SlotKind[k] == SLOT_KIND_SERIAL && s.SlotProgress[k] > 0) slot = k;
    ASSERT_GE(slot, 0);
    EXPECT_EQ(s.SlotTitle[slot], "星之海");
    EXPECT_EQ(s.SlotMagazine[slot], kMagazine);

    // Installments until two volumes are on sale.
    g.playUntil([&] { return s.ComicCount == 1 && s.ComicVolumeCount[0] >= 2; }, 24 * 120);
    ASSERT_EQ(s.ComicCount, 1);
    ASSERT_GE(s.ComicVolumeCount[0], 2);
    EXPECT_TRUE(g.said("担当 报告|  连载《星之海》也已累积发售了不少回了，"));
    EXPECT_TRUE(g.said("担当 报告|  这次初回发行数量为"));
    EXPECT_TRUE(g.said("担当 报告|  前几天承蒙您送来连载漫画《星之海》，"));

    // The volumes sell every hour and pay their royalties; the serial has its market row.
    int row = -1;
    for (int i = 0; i < s.MarketCount; ++i)
        if (s.MarketComic[i] == 0) row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.MarketTitle[row], "星之海");
    const int64_t soldBefore = s.ComicCopiesSold[0], royaltiesBefore = s.ComicRoyalties[0];
    ASSERT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_RUNNING);
    const int64_t moneyBefore = s.PlayerMoney;
    const int hourBefore = s.ClockHour;
    g.playUntil([&] { return s.ClockHour != hourBefore && s.ClockMinute == 30; }, 2);
    EXPECT_GT(s.ComicCopiesSold[0], soldBefore);
    EXPECT_EQ(s.ComicRoyalties[0] - royaltiesBefore,
              (s.ComicCopiesSold[0] - soldBefore) * s.MagazineVolumePrice[kMagazine] / 10);
    EXPECT_GE(s.PlayerMoney - moneyBefore, s.ComicRoyalties[0] - royaltiesBefore);
    EXPECT_EQ(s.MarketCopiesSold[row], soldBefore); // mirrored before the hour's volume sales
    EXPECT_EQ(s.MarketVolumeCount[row], s.ComicVolumeCount[0]);

    // The first volume sells out: reprinted at the next hour.
    s.VolumeStock[0][0] = 1;
    s.VolumePopularity[0][0] = std::max(s.VolumePopularity[0][0], 150.0);
    const double fame = s.PlayerFame;
    const size_t talksBefore = g.talks.size();
    g.playUntil([&] { return g.said("担当 报告|《星之海》的第1卷决定增印", talksBefore); }, 12);
    EXPECT_TRUE(g.said("担当 报告|《星之海》的第1卷决定增印10万册。", talksBefore));
    EXPECT_GE(s.PlayerFame, fame + 1.1);
    EXPECT_GT(s.VolumeStock[0][0], 50'000);

    // The player ends the serial: its next installment is the last.
    g.endAnswers = {1};
    g.t.player.once(FormId::EndSerial, [](Form& f) {
        EXPECT_EQ(f.ctl("List1").items, std::vector<std::string>{"星之海"});
        f.click("Command1");
    });
    MainFrameOf(g.t).menuClick("MZuvraRSyuuryou");
    EXPECT_EQ(s.ComicBottomCount[0], 4);
    g.playUntil([&] { return s.ComicState[0] == COMIC_STATE_SERIAL_ENDED; }, 24 * 10);
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_ENDED);
    EXPECT_EQ(s.MagazineHasSerial[kMagazine], 0);
    for (int k = 0; k <= 5; ++k) EXPECT_FALSE(s.SlotKind[k] == SLOT_KIND_SERIAL && s.SlotProgress[k] > 0);
    // Its volumes sell on after its end.
    const int64_t soldAtEnd = s.ComicCopiesSold[0];
    g.playUntil([&] { return s.ComicCopiesSold[0] > soldAtEnd; }, 12);
    EXPECT_GT(s.ComicCopiesSold[0], soldAtEnd);
}

// A serial ranked at the bottom: the axing notice after its third bottom rank, then its last
// installment.
TEST(SerialGame, AxedAfterItsBottomRanks) {
    Career g;
    auto& s = g.s;
    s.ComicCount = 1, s.ComicTitle[0] = "落日", s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;
    s.ComicMagazine[0] = kMagazine, s.ComicScore[0] = 10, s.ComicInstallments[0] = 1;
    s.ComicInstallmentFee[0] = 240'000;
    s.MagazineStandard[kMagazine] = 100'000; // every installment ranks at the bottom
    s.MagazineHasSerial[kMagazine] = 1;
    s.ComicRank[0] = s.MagazineWorkCount[kMagazine];
    s.SlotKind[0] = SLOT_KIND_SERIAL, s.SlotProgress[0] = 1, s.SlotWorkNeeded[0] = 160,
    s.SlotTitle[0] = "落日";
    s.SlotMagazine[0] = kMagazine, s.SlotComic[0] = 0, s.SlotSerialStarted[0] = 1, s.SlotScore[0] = 10;
    s.SlotDaysLeft[0] = 2;
    for (int j = 0; j < 3; ++j) s.ComicSettingTheme[0][j] = -1, s.SlotSettingTheme[0][j] = -1;
    g.playUntil([&] { return s.ComicState[0] == COMIC_STATE_SERIAL_ENDED; }, 24 * 40);
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_ENDED)
        << s.GameRunning << " " << s.ClockDay << " " << g.talks.size() << " " << s.ComicInstallments[0] << " "
        << s.SlotProgress[0] << " " << s.ActivityKind;
    for (auto& l : g.talks) std::cerr << l << "\n";
    for (auto& l : g.t.player.shown()) std::cerr << l.number << " " << l.caption << "\n";
    EXPECT_TRUE(g.said("担当 报告|  你好，连载漫画《落日》，"));
    EXPECT_EQ(s.ComicBottomCount[0], 5);
    EXPECT_EQ(s.ComicInstallments[0], 5); // three bottom ranks bring the notice; the fourth is the last
    EXPECT_EQ(s.MagazineHasSerial[kMagazine], 0);
}

// A long career: five ended serials, one for each publisher, whose collected volumes go on selling
// until every publisher has awarded its comic prize through the hourly sales; then the ending.
TEST(SerialGame, FiveComicPrizesThroughVolumeSalesAndTheEnding) {
    Career g;
    auto& s = g.s;
    bool ending = false;
    int prizes = 0, winners = 0;
    g.t.player.when(FormId::Ending, [&](Form& f) {
        ending = true;
        for (int p = 0; p < 5; ++p) prizes += f.state().PublisherPrizeGiven[p];
        for (int c = 0; c < 5; ++c) winners += f.state().ComicWonPrize[c];
        for (int i = 0; i < 257; ++i) f.tick();
        f.click("Command1");
    });
    // One serial per publisher, seeded near the prize's copies, with strong volumes.
    int comics = 0;
    for (int m = 0; m < s.MagazineCount && comics < 5; ++m) {
        const int p = pub::PublisherOf(s, m) - 1;
        bool taken = false;
        for (int c = 0; c < comics; ++c) taken = taken || pub::PublisherOf(s, s.ComicMagazine[c]) - 1 == p;
        if (taken) continue;
        const int c = comics++;
        s.ComicTitle[c] = "名作" + std::to_string(c + 1), s.ComicState[c] = COMIC_STATE_SERIAL_ENDED;
        s.ComicMagazine[c] = m, s.ComicScore[c] = 200, s.ComicVolumeCount[c] = 10;
        s.ComicCopiesTotal[c] = s.ComicCopiesSold[c] = 4'400'000;
        for (int j = 0; j < 10; ++j) {
            s.VolumePopularity[c][j] = 300;
            s.VolumeStock[c][j] = 150'000;
            s.VolumePrice[c][j] = Currency::fromYen(s.MagazineVolumePrice[m]);
            s.VolumeCopiesSold[c][j] = 440'000;
        }
    }
    ASSERT_EQ(comics, 5);
    s.ComicCount = 5;
    g.playUntil([&] { return ending; }, 24 * 30);
    ASSERT_TRUE(ending);
    EXPECT_EQ(prizes, 5);
    EXPECT_EQ(winners, 5);
    EXPECT_NE(s.GameRunning, 1);
    EXPECT_TRUE(g.said("神之声|  恭喜恭喜，你从全部出版社获得了奖杯。"));
}
