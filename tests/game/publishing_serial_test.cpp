/*
 * Tests serial installments and notices: delivery at the deadline, the next deadline's day count,
 * missed deadlines, the end-serial window, the readers' poll and axing talks, and a full comic
 * table. The helpers build running games with serial slots set up by hand. DeadlineFires queues an
 * installment-deadline event for slot 0 and calls its handler at once, so no clock has to run.
 * Window handlers are registered before each call that shows windows, and the talks are read back
 * from the recorded conversation boxes.
 */
#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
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
    // The slot needs 100 units of work. Tests pass 120 or 200 for an installment that is delivered
    // and 50 for one that is missed.
    s.SlotProgress[0] = progress, s.SlotWorkNeeded[0] = 100, s.SlotKind[0] = 6, s.SlotMagazine[0] = 1;
    s.SlotTitle[0] = "长篇", s.SlotScore[0] = 80;
    for (int j = 0; j < 3; ++j) s.SlotSettingTheme[0][j] = -1;
    // Marking the magazine as carrying a serial lets tests check that it is freed when the serial
    // ends.
    s.MagazineHasSerial[1] = 1;
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    return s;
}

// Queues an installment-deadline event at day 0, targets it at slot 0 and hands its index straight
// to the handler.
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
    // Reads the message and comic 0's rank while the delivery window is open, before its send
    // button rates the next installment.
    t.player.when(FormId::Delivery, [&](Form& f) {
        message = f.ctl("Label1", 1).caption;
        rankAtDelivery = f.state().ComicRank[0];
        f.click("Command1");
    });
    // Clicks until LevelUp unloads, since one showing may need several clicks.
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
    // Scans the whole event table for the good-poll event queued by the delivery. It is expected
    // to fall due in 2 days and to carry the serial's title.
    int poll = -1;
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_POLL_GOOD) poll = k;
    ASSERT_GE(poll, 0);
    EXPECT_EQ(s.EventDaysLeft[poll], 2);
    EXPECT_EQ(s.EventComic[poll].text(), "长篇");
    // The next installment takes the freed slot with a fresh deadline.
    EXPECT_DOUBLE_EQ(s.SlotProgress[0], 0.1);
    // The next installment needs 160 units against the first's 100. It starts at progress 0.1 with
    // no extensions and with the deadline NextDeadlineDays gives for magazine 1.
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
    // With deadline day 3: weekday 3 gives 7, a full week rather than 0; weekday 4 gives 6;
    // weekday 6 gives 4; weekday 0 gives 10, not 3.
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
    // The slot is linked to comic 0 as a serial already under way, so missing the deadline can end
    // that comic's record.
    s.SlotSerialStarted[0] = 4, s.SlotComic[0] = 0;
    // The first miss is expected to reset ActivityKind from 2 to 0.
    s.ActivityKind = 2;
    // First miss: one extension and a single day's grace. Second miss: the next regular deadline.
    // Third miss: the comic ends, the magazine is freed and the slot empties.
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

namespace {

// Slots 1 and 3 hold running serials of comics 0 and 1; slot 2 a new comic; slot 4 a serial whose
// slot is empty; slot 5 a serial whose first installment is still being drawn.
GameState& GameWithSerials(ScriptedGame& t) {
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 2;
    const char* titles[] = {"甲", "乙"};
    for (int c = 0; c < 2; ++c) {
        // Comics 0 and 1 land in slots 1 and 3, each with bottom count 1, so a change to 4 shows
        // which one was ended.
        const int slot = 1 + 2 * c;
        s.ComicTitle[c] = titles[c], s.ComicState[c] = COMIC_STATE_SERIAL_RUNNING;
        s.SlotKind[slot] = SLOT_KIND_SERIAL, s.SlotProgress[slot] = 5, s.SlotTitle[slot] = titles[c];
        s.SlotComic[slot] = c, s.SlotSerialStarted[slot] = 3;
        s.ComicBottomCount[c] = 1;
    }
    // Slot 2 is not a serial and slot 4 has no progress, so the window leaves both out. Slot 5 is
    // listed as the third row.
    s.SlotKind[2] = 1, s.SlotProgress[2] = 5, s.SlotTitle[2] = "新作";
    s.SlotKind[4] = SLOT_KIND_SERIAL, s.SlotProgress[4] = 0, s.SlotTitle[4] = "空";
    s.SlotKind[5] = SLOT_KIND_SERIAL, s.SlotProgress[5] = 2, s.SlotTitle[5] = "丙";
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    return s;
}

// Joins caption and text of each conversation box in the order shown, so a test can compare the
// whole talk sequence at once.
std::vector<std::string> TalkTexts(ScriptedGame& t) {
    std::vector<std::string> out;
    for (const auto& w : t.player.shown())
        if (w.number == formNumber(FormId::ConversationBox)) out.push_back(w.caption + "|" + w.text);
    return out;
}

} // namespace

// The end-serial window lists the running serials in slot order; the editor's question decides.
TEST(EndSerial, ListsRunningSerialsAndEndsOnlyTheChosenOne) {
    struct Case {
        int row;
        bool end;
    };
    // Rows 0 and 1 are comics 0 and 1, which lets 1 - row name the comic that must stay untouched.
    for (const Case& c : {Case{1, true}, Case{1, false}, Case{0, true}}) {
        ScriptedGame t;
        auto& s = GameWithSerials(t);
        std::vector<std::string> rows;
        t.player.once(FormId::EndSerial, [&](Form& f) {
            EXPECT_EQ(f.caption, "让连载漫画终结");
            EXPECT_TRUE(f.ctl("Command1").enabled);
            // The first row is selected when the window opens.
            EXPECT_EQ(f.ctl("List1").listIndex, 0);
            rows = f.ctl("List1").items;
            f.select("List1", c.row);
            f.click("Command1");
        });
        t.player.once(FormId::EditorRequest, [&](Form& f) {
            EXPECT_EQ(f.ctl("Command1").caption, "完结");
            f.click(c.end ? "Command1" : "Command2");
        });
        t.game.windows().showModal(FormId::EndSerial);
        EXPECT_EQ(rows, (std::vector<std::string>{"甲", "乙", "丙"}));
        const int chosen = c.row, other = 1 - c.row;
        // Confirming sets the chosen comic's bottom count to 4; declining leaves it at 1.
        EXPECT_EQ(s.ComicBottomCount[chosen], c.end ? 4 : 1);
        EXPECT_EQ(s.ComicBottomCount[other], 1);
        const std::string title = c.row == 0 ? "甲" : "乙";
        const std::string answer =
            c.end ? "会话 担当|  真的要完结了吗······好遗憾啊。\n  那么，下次就将是最终回了，请多多加油。"
                  : "会话 担当|  哦，不完结啦。太好了。\n  今后还请继续加油啊。";
        EXPECT_EQ(TalkTexts(t),
                  (std::vector<std::string>{
                      "会话 担当|  唉～《" + title +
                          "》的连载要完结了吗？\n  目前人气很高，很希望能继续下去，真的要完结吗？",
                      answer}));
        // WinMainReshow is set to 1 whether the serial was ended or kept.
        EXPECT_EQ(s.WinMainReshow, 1);
    }
}

// A serial whose first installment has not been delivered has no record: the request touches no
// comic's record and the editor says why.
TEST(EndSerial, SerialNotYetPublishedTouchesNoRecord) {
    ScriptedGame t;
    auto& s = GameWithSerials(t);
    s.SlotComic[5] = 0; // what an empty slot field reads as
    t.player.once(FormId::EndSerial, [](Form& f) {
        // Row 2 is 丙 in slot 5, whose first installment has not been delivered.
        f.select("List1", 2);
        f.click("Command1");
    });
    t.game.windows().showModal(FormId::EndSerial);
    EXPECT_EQ(s.ComicBottomCount[0], 1);
    EXPECT_EQ(s.ComicBottomCount[1], 1);
    EXPECT_EQ(TalkTexts(t),
              std::vector<std::string>{"会话 担当|  《丙》的第一回还没有刊登呢。\n  等连载开始以后再说吧。"});
}

// With no running serial the list is empty and Command1 is disabled, so closing is the only way
// out, and SerialEndCount stays 0.
TEST(EndSerial, NoRunningSerialLeavesOnlyClosing) {
    ScriptedGame t;
    StartRunningGame(t);
    // 256 colours is fewer than 65536, so ButtonFace is expected as the background.
    t.player.colours = 256;
    t.player.once(FormId::EndSerial, [](Form& f) {
        EXPECT_EQ(f.backColor, colors::ButtonFace); // a display of fewer than 65536 colours
        EXPECT_TRUE(f.ctl("List1").items.empty());
        EXPECT_FALSE(f.ctl("Command1").enabled);
        EXPECT_TRUE(f.requestClose());
    });
    t.game.windows().showModal(FormId::EndSerial);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::EndSerial));
    EXPECT_EQ(t.game.state().SerialEndCount, 0);
}

// The end request makes the next delivered installment the last, whatever its rank.
TEST(EndSerial, NextInstallmentIsTheLast) {
    ScriptedGame t;
    auto& s = GameWithSerialSlot(t, 200);
    s.ComicCount = 1, s.ComicTitle[0] = "长篇", s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING,
    s.ComicMagazine[0] = 1;
    // Rank 1 and four installments: the next delivery is still the last, only because of the end
    // request.
    s.ComicScore[0] = 80, s.ComicRank[0] = 1, s.ComicInstallments[0] = 4, s.ComicInstallmentFee[0] = 240'000;
    s.SlotSerialStarted[0] = 4, s.SlotComic[0] = 0;
    // Command1 with the preselected first row picks the only serial, and the editor's Command1
    // confirms the end.
    t.player.once(FormId::EndSerial, [](Form& f) { f.click("Command1"); });
    t.player.once(FormId::EditorRequest, [](Form& f) { f.click("Command1"); });
    t.game.windows().showModal(FormId::EndSerial);
    std::string message;
    t.player.when(FormId::Delivery, [&](Form& f) {
        message = f.ctl("Label1", 1).caption;
        f.click("Command1");
    });
    DeadlineFires(t);
    EXPECT_EQ(message, "完成了连载漫画《长篇》最终回向" + s.MagazineName[1] + "寄出。");
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_SERIAL_ENDED);
    EXPECT_EQ(s.MagazineHasSerial[1], 0);
}

// The readers' poll two days after the first installment, and the axing notice.
TEST(SerialNotices, PollAndAxingTalks) {
    struct Case {
        int type;
        const char* second;
        double fame;
    };
    // Only the good poll adds fame, 1.5. The poll that has fallen and the average one add 0.
    for (const Case& c : {Case{EVENT_POLL_GOOD, "人气似乎很高。不愧是太郎老师啊，今后还请继续努力。", 1.5},
                          Case{EVENT_POLL_DOWN, "人气稍微有所下滑······今后还请继续加油。", 0},
                          Case{EVENT_POLL_AVERAGE, "人气一般般。今后还请多多加油。", 0}}) {
        ScriptedGame t;
        auto& s = GameWithSerials(t);
        const int k = QueueEvent(s, 0, c.type);
        // The event names its serial by title, held as a string Value.
        s.EventComic[k] = Value(std::string("甲"));
        const double fame = s.PlayerFame;
        ReportReaderPoll(t.game, k, c.type);
        EXPECT_EQ(s.EventType[k], EVENT_FREE);
        EXPECT_DOUBLE_EQ(s.PlayerFame, fame + c.fame);
        EXPECT_EQ(TalkTexts(t),
                  std::vector<std::string>{std::string("担当 报告|  前几天承蒙您送来连载漫画《甲》，\n") +
                                           c.second});
    }
    ScriptedGame t;
    auto& s = GameWithSerials(t);
    const int k = QueueEvent(s, 0, EVENT_SERIAL_AXED);
    // EventSerial chooses comic 1, so the talk names 乙.
    s.EventSerial[k] = 1;
    const auto before = s.ComicBottomCount;
    AnnounceSerialAxed(t.game, k);
    EXPECT_EQ(s.EventType[k], EVENT_FREE);
    // The axing talk leaves every bottom count as it was.
    EXPECT_EQ(s.ComicBottomCount, before);
    EXPECT_EQ(TalkTexts(t),
              std::vector<std::string>{"担当 报告|  你好，连载漫画《乙》，\n  "
                                       "实际上连载漫画的人气正在不断下滑，编辑会议决定停止刊登该漫画······\n"
                                       "  因此下回将会是最终回，还请多多关照。\n  "
                                       "今后请无论如何都要多关照我们出版社。那么，下次再见啦。"});
}

// A serial whose first installment finds the comic table full cannot begin: its slot and its
// magazine are freed instead of waiting on a deadline for ever.
TEST(Installments, FullComicTableFreesTheSlotAndTheMagazine) {
    ScriptedGame t;
    auto& s = GameWithSerialSlot(t, 120);
    // ComicCount equals the table's size, so no row is left for the serial's first record.
    s.ComicCount = static_cast<int>(s.ComicTitle.size());
    std::string message;
    t.player.when(FormId::Delivery, [&](Form& f) {
        message = f.ctl("Label1", 1).caption;
        f.click("Command1");
    });
    // No fee is paid and the comic count is unchanged.
    const int64_t before = s.PlayerMoney;
    DeadlineFires(t);
    EXPECT_EQ(message, "已创作的漫画太多了，无法再记录新的连载。连载《长篇》中止了。");
    EXPECT_FALSE(s.SlotProgress[0] > 0);
    EXPECT_EQ(s.MagazineHasSerial[1], 0);
    EXPECT_EQ(s.PlayerMoney, before);
    EXPECT_EQ(s.ComicCount, static_cast<int>(s.ComicTitle.size()));
}
