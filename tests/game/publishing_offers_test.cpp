/*
 * Tests the editors' offers, the one-shot verdict, the comic prize ceremony and the serial title
 * window by driving the publishing rules through a ScriptedGame. Each test starts a running game
 * and writes GameState fields directly. It registers window handlers with when or once, and queues
 * scripted random draws where the rules roll. Then it calls one rule function or opens one window,
 * and checks the state, the windows shown and the messages. The handlers and draws must be in
 * place before that call, because the windows are answered and the draws consumed while it runs.
 */
#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_step.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// Registers handlers that read every conversation to its end and close each fee notice with
// Command1. When speakers is given, each conversation's caption is appended in the order shown, so
// a test can check who spoke; with null nothing is recorded.
void ReadConversations(ScriptedGame& t, std::vector<std::string>* speakers = nullptr) {
    t.player.when(FormId::ConversationBox, [speakers](Form& f) {
        if (speakers) speakers->push_back(f.caption);
        ReadThrough(f);
    });
    t.player.when(FormId::FeeNotice, [](Form& f) { f.click("Command1"); });
}

// Counts the recorded windows whose number matches the form, adding the bool of each comparison. A
// window shown twice counts 2, and a window never shown gives 0.
int Shown(ScriptedGame& t, FormId id) {
    int n = 0;
    for (const auto& w : t.player.shown()) n += w.number == formNumber(id);
    return n;
}

} // namespace

// The editors' visits: which magazine may offer what, and at most one offer in six days.
TEST(EditorVisits, OffersFollowTheRelationsAndTheCounter) {
    // One scenario. The relations go into magazine 0 and publisher 1, the deal state, serial flag
    // and offer counter are written as given, and draws are the random numbers consumed in order.
    struct Case {
        const char* what;
        double magazineRelation, publisherRelation;
        int deal, hasSerial, offerDays;
        std::vector<double> draws;
        int offered; // WinMode(16) of the offer, -1 none
    };
    // The first two rows differ only in offerDays, 5 against 4, so the counter decides between an
    // offer and none. The first-contact rows differ only in magazine relation, 0 against -1.
    const std::vector<Case> cases = {
        {"commission", 1, 1, 0, 0, 5, {0.0, 0.9}, 0},
        {"commission too soon", 1, 1, 0, 0, 4, {0.0, 0.9}, -1},
        {"serial", 3, 3, DEAL_COMMISSION_ADOPTED, 0, 5, {0.9, 0.9, 0.0}, 1},
        {"no serial at relation 2", 2, 2, DEAL_COMMISSION_ADOPTED, 0, 5, {0.9, 0.9}, -1},
        {"first contact", 0, 1, 0, 0, 5, {0.0}, 0},
        {"no first contact after a rejection", -1, 1, 0, 0, 5, {0.0}, -1},
        {"none while its serial runs", 3, 3, DEAL_SERIAL, 1, 5, {0.0, 0.0, 0.0}, -1},
    };
    // Each row gets a fresh game, so no state or draw carries over from the row before.
    for (const Case& c : cases) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        s.MagazineRelation[0] = c.magazineRelation;
        s.PublisherRelation[1] = c.publisherRelation;
        s.MagazineDealState[0] = c.deal;
        s.MagazineHasSerial[0] = c.hasSerial;
        s.MagazineOfferDays = c.offerDays;
        ReadConversations(t);
        int offered = -1;
        // Records WinMode[16] of the request window and declines with Command2, so accepting never
        // changes what the later checks see.
        t.player.when(FormId::EditorRequest, [&](Form& f) {
            offered = f.state().WinMode[16];
            f.click("Command2");
        });
        // Pads the row's draws to 40 with 0.99. For example, "commission" consumes 0.0 and 0.9,
        // then 38 draws of 0.99, so the magazines after magazine 0 make no offer.
        std::vector<double> draws = c.draws;
        draws.resize(40, 0.99); // every later magazine draws high
        // Each draw is queued by its own scriptRnd call, in the order of the row.
        for (double d : draws) t.game.scriptRnd({d});
        RunEditorVisits(t.game);
        EXPECT_EQ(offered, c.offered) << c.what;
        // The counter reset is checked only when an offer appeared. With no offer, its value is
        // left unchecked.
        if (offered >= 0) {
            EXPECT_EQ(s.MagazineOfferDays, 0) << c.what;
        }
        // Checked in every row, whether or not an offer appeared, against the hasSerial value the
        // row wrote into MagazineHasSerial[0].
        EXPECT_EQ(s.PublisherHasSerial[0], c.hasSerial) << c.what;
    }
}

// Magazine 6 of publisher 4 offers its serial while all six work slots are busy. Accepting is
// refused and declining leaves the deal as it was.
TEST(EditorVisits, SerialOfferNamesTheWeeklyDeadlineAndSixBusySlotsRefuse) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.MagazineRelation[6] = 3, s.PublisherRelation[4] = 3, s.MagazineDealState[6] = DEAL_COMMISSION_ADOPTED;
    s.MagazineOfferDays = 5;
    // A positive SlotProgress marks each of slots 0 to 5 as holding work in progress.
    for (int slot = 0; slot < 6; ++slot) s.SlotProgress[slot] = 1;
    std::vector<std::string> talks;
    t.player.when(FormId::ConversationBox, [&](Form& f) {
        talks.push_back(f.state().TalkQueue[2]);
        ReadThrough(f);
    });
    // Command1 tries to accept and brings the refusal message. Command2 then declines, so the
    // window closes and the visit ends.
    t.player.when(FormId::EditorRequest, [](Form& f) {
        f.click("Command1"); // refused: six comics in progress
        f.click("Command2");
    });
    t.game.scriptRnd({0.9, 0.9, 0.0}); // only row 6 draws: no one-shot, then its serial
    RunEditorVisits(t.game);
    ASSERT_FALSE(talks.empty());
    EXPECT_EQ(talks[0], "  稿费是每周24万円，每周 星期三截稿，");
    // Exactly one message is expected, so the refusal is shown once and nothing else is reported.
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{"同时可制作的漫画数量是6部。"});
    EXPECT_EQ(s.MagazineDealState[6], DEAL_COMMISSION_ADOPTED); // declining changes nothing
    EXPECT_EQ(s.MagazineHasSerial[6], 0);
}

// The same offer, but the comic records are full instead of the slots.
TEST(EditorVisits, AFullComicTableRefusesARequest) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.MagazineRelation[6] = 3, s.PublisherRelation[4] = 3, s.MagazineDealState[6] = DEAL_COMMISSION_ADOPTED;
    s.MagazineOfferDays = 5;
    s.ComicCount = 640;
    s.SlotProgress[0] = 1; // a comic in progress takes the last row
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    t.player.when(FormId::EditorRequest, [](Form& f) {
        f.click("Command1"); // refused: no record row would be left for it
        f.click("Command2");
    });
    t.game.scriptRnd({0.9, 0.9, 0.0}); // only row 6 draws: no one-shot, then its serial
    RunEditorVisits(t.game);
    // The only message is the full-table refusal, and the deal and the serial flag are unchanged.
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{"已创作的漫画太多了，无法再创作新的漫画。"});
    EXPECT_EQ(s.MagazineDealState[6], DEAL_COMMISSION_ADOPTED);
    EXPECT_EQ(s.MagazineHasSerial[6], 0);
}

// The scores sit exactly on the bar and just below it, so the comparison is shown to include 25.
TEST(OneShotVerdict, AdoptedAtTheBarAndRejectedBelowIt) {
    for (double score : {25.0, 24.99}) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        s.ComicCount = 1, s.ComicTitle[0] = "短篇", s.ComicState[0] = 5, s.ComicScore[0] = score;
        s.ComicMagazine[0] = s.ComicSubmitMagazine[0] = 1; // standard 200: the bar is 25
        // The deal state is set to 1 before the verdict. Adoption turns it into
        // DEAL_COMMISSION_ADOPTED and rejection into DEAL_NONE.
        s.MagazineDealState[1] = 1;
        ReadConversations(t);
        // QueueEvent returns the event's index, and EventComic ties that event to comic 0.
        const int k = QueueEvent(s, 0, EVENT_ONESHOT_VERDICT);
        s.EventComic[k] = 0;
        const int64_t before = s.PlayerMoney;
        HandleOneShotVerdict(t.game, k);
        const bool adopted = score >= 25;
        // The event is cleared in both outcomes.
        EXPECT_EQ(s.EventType[k], 0);
        // Adoption pays 200000 yen, shows one fee notice, raises both relations to 1 and sets
        // career stage 2. Rejection leaves all of these at 0.
        EXPECT_EQ(s.ComicState[0], adopted ? 10 : 11);
        EXPECT_EQ(s.MagazineDealState[1], adopted ? DEAL_COMMISSION_ADOPTED : DEAL_NONE);
        EXPECT_EQ(s.PlayerMoney - before, adopted ? 200'000 : 0);
        EXPECT_EQ(s.MagazineRelation[1], adopted ? 1 : 0);
        EXPECT_EQ(s.PublisherRelation[1], adopted ? 1 : 0);
        EXPECT_EQ(s.PlayerCareerStage, adopted ? 2 : 0);
        EXPECT_EQ(Shown(t, FormId::FeeNotice), adopted ? 1 : 0);
    }
}

// A ceremony: talks, the prize window's payment once, the cabinet; a second call for the same
// publisher does nothing.
TEST(ComicPrize, CeremonyPaysOnceAndFillsTheCabinet) {
    // AwardComicPrize is called with index 1, the publisher arrays' slot for publisher 2, and
    // comic 0.
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 1, s.ComicTitle[0] = "星之海", s.ComicMagazine[0] = 2; // publisher 2
    std::vector<std::string> speakers;
    ReadConversations(t, &speakers);
    t.player.when(FormId::Prize, [](Form& f) {
        // The prize window writes the 80000000 yen paid as 8000万0000円, with the comic's title
        // beside it.
        EXPECT_EQ(f.ctl("Label2", 2).caption, "8000万0000円");
        EXPECT_EQ(f.ctl("Label2", 1).caption, "星之海");
        f.click("Command1");
    });
    std::string cabinetLine, cabinetTitle, emptyLine;
    t.player.when(FormId::TrophyCabinet, [&](Form& f) {
        cabinetLine = f.ctl("Label2", 1).caption;
        cabinetTitle = f.ctl("Label4", 1).caption;
        emptyLine = f.ctl("Label2", 0).caption;
        f.click("Command1");
    });
    const int64_t before = s.PlayerMoney;
    t.game.scriptRnd({0.5, 0.0}); // dropped, then the edition: 10
    AwardComicPrize(t.game, 1, 0);
    EXPECT_EQ(s.PlayerMoney - before, 80'000'000);
    EXPECT_EQ(s.PublisherPrizeEdition[1], 10);
    EXPECT_EQ(s.ComicWonPrize[0], 1);
    // The ceremony flag is back at 0 afterwards, so later ceremonies are not blocked.
    EXPECT_EQ(s.AwardCeremonyActive, 0);
    EXPECT_EQ(speakers,
              (std::vector<std::string>{"担当 报告", "出版社 社长", "出版社 社长", "主持人", "担当 报告"}));
    EXPECT_EQ(cabinetLine, "第10回 " + s.PublisherName[1] + "漫画奖获奖");
    EXPECT_EQ(cabinetTitle, "《星之海》");
    EXPECT_EQ(emptyLine, "无");
    EXPECT_EQ(s.PublisherTrophy[1], 1);

    // The shown list is cleared, so the second call must show nothing at all and must pay nothing
    // more.
    t.player.clearShown();
    AwardComicPrize(t.game, 1, 0);
    EXPECT_TRUE(t.player.shown().empty());
    EXPECT_EQ(s.PlayerMoney - before, 80'000'000);
}

// While a ceremony runs, a call shows no window and leaves the prize ungiven.
TEST(ComicPrize, NoSecondCeremonyWhileOneRuns) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 1, s.ComicMagazine[0] = 0;
    s.AwardCeremonyActive = 1;
    AwardComicPrize(t.game, 0, 0);
    EXPECT_EQ(s.PublisherPrizeGiven[0], 0); // the prize stays open for a later hour
    EXPECT_TRUE(t.player.shown().empty());
}

TEST(SerialTitle, RefusesEmptyAndTakenTitles) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 1, s.ComicTitle[0] = "旧作";
    // SlotCurrent picks slot 2 as the one whose title is written. The talk state is expected to
    // move from 5 to 6 once a title is accepted.
    s.SlotCurrent = 2, s.SerialTalkState = 5;
    s.SlotSettingTheme[2][0] = -1, s.SlotSettingTheme[2][1] = -1, s.SlotSettingTheme[2][2] = -1;
    // The yes/no answers are consumed in order: the first confirmation gets no and the second gets
    // yes.
    t.player.answerYesNo({false, true});
    // Clicks in turn: empty text gives the request for a title; a title already used gives the
    // refusal; then 12 characters are typed and only the first 11 are kept. The first confirmation
    // is answered no and the window stays open; the second is answered yes.
    t.player.once(FormId::SerialTitle, [](Form& f) {
        f.click("Command1");
        f.setText("Text1", "旧作");
        f.click("Command1");
        f.setText("Text1", "一二三四五六七八九十十一");
        EXPECT_EQ(f.ctl("Text1").caption, "一二三四五六七八九十十");
        f.click("Command1"); // "no": stays open
        f.click("Command1");
    });
    // showModal returns once the accepted title has closed the window.
    t.game.windows().showModal(FormId::SerialTitle);
    EXPECT_EQ(t.player.messages(),
              (std::vector<std::string>{"请决定漫画的标题。",
                                        "请选择其他的名称，这个名称已经被之前的漫画使用过了。"}));
    EXPECT_EQ(s.SlotTitle[2], "一二三四五六七八九十十");
    EXPECT_EQ(s.SerialTalkState, 6);
}
