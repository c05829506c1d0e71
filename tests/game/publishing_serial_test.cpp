#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "production/comic_records.h"
#include "publishing/installment_delivery.h"
#include "publishing/publishing_step.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// Slot 0 holds a serial's installment for magazine 1 (weekly, deadline Friday, standard 200).
GameState& GameWithSerialSlot(ScriptedGame& t, double progress) {
    StartRunningGame(t);
    auto& s = t.game.state();
    s.SlotProgress[0] = progress, s.SlotWorkNeeded[0] = 100, s.SlotKind[0] = 6, s.SlotMagazine[0] = 1;
    s.SlotTitle[0] = "长篇", s.SlotScore[0] = 80;
    for (int j = 0; j < 3; ++j) s.SlotSettingTheme[0][j] = -1;
    s.MagazineHasSerial[1] = 1;
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    return s;
}

void DeadlineFires(ScriptedGame& t) {
    auto& s = t.game.state();
    const int k = QueueEvent(s, 0, EVENT_INSTALLMENT_DEADLINE);
    s.EventTarget[k] = 0;
    HandleInstallmentDeadline(t.game, k);
}

} // namespace

TEST(Installments, FirstDeliveryRecordsTheSerialAndPreparesTheNext) {
    ScriptedGame t;
    auto& s = GameWithSerialSlot(t, 120);
    std::string message;
    int rankAtDelivery = 0;
    t.player.when(FormId::Delivery, [&](Form& f) {
        message = f.ctl("Label1", 1).caption;
        rankAtDelivery = f.state().ComicRank[0];
        f.click("Command1");
    });
    t.player.when(FormId::LevelUp, [](Form& f) {
        while (f.game().windows().isLoaded(FormId::LevelUp)) f.click("Command1");
    });
    const int64_t before = s.PlayerMoney;
    DeadlineFires(t);
    EXPECT_EQ(message, "完成了连载漫画《长篇》第1话向" + s.MagazineName[1] + "寄出。");
    ASSERT_EQ(s.ComicCount, 1);
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_RUNNING);
    EXPECT_EQ(s.PlayerMoney - before, 240'000);
    EXPECT_EQ(rankAtDelivery, 3); // Int(1.2 × 200 / 80); the send button then rates the next one
    EXPECT_GE(s.ComicScore[0], 10);
    EXPECT_EQ(s.ComicTopCount[0], 1);
    int poll = -1;
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_POLL_GOOD) poll = k;
    ASSERT_GE(poll, 0);
    EXPECT_EQ(s.EventDaysLeft[poll], 2);
    EXPECT_EQ(s.EventComic[poll].text(), "长篇");
    // The next installment takes the freed slot with a fresh deadline.
    EXPECT_DOUBLE_EQ(s.SlotProgress[0], 0.1);
    EXPECT_DOUBLE_EQ(s.SlotWorkNeeded[0], 160);
    EXPECT_EQ(s.SlotSerialStarted[0], 1);
    EXPECT_EQ(s.SlotComic[0], 0);
    EXPECT_EQ(s.SlotDaysLeft[0], NextDeadlineDays(s, 1));
    EXPECT_EQ(s.SlotExtensions[0], 0);
}

TEST(Installments, NextDeadlineFromTheWeekday) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.MagazineDeadlineDay[0] = 3;
    for (auto [weekday, days] : {std::pair{3, 7}, std::pair{4, 6}, std::pair{0, 10}, std::pair{6, 4}}) {
        s.ClockWeekday = weekday;
        EXPECT_EQ(NextDeadlineDays(s, 0), days) << weekday;
    }
}

// An unfinished installment: a day's grace, then the next regular deadline, then the end.
TEST(Installments, ThreeMissesCancelTheSerial) {
    ScriptedGame t;
    auto& s = GameWithSerialSlot(t, 50);
    s.ComicCount = 1, s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING, s.ComicMagazine[0] = 1;
    s.SlotSerialStarted[0] = 4, s.SlotComic[0] = 0;
    s.ActivityKind = 2;
    DeadlineFires(t);
    EXPECT_EQ(s.ActivityKind, 0);
    EXPECT_EQ(s.SlotExtensions[0], 1);
    EXPECT_EQ(s.SlotDaysLeft[0], 1);
    DeadlineFires(t);
    EXPECT_EQ(s.SlotExtensions[0], 2);
    EXPECT_EQ(s.SlotDaysLeft[0], NextDeadlineDays(s, 1));
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_RUNNING);
    DeadlineFires(t);
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_ENDED);
    EXPECT_EQ(s.MagazineHasSerial[1], 0);
    EXPECT_FALSE(s.SlotProgress[0] > 0);
}
