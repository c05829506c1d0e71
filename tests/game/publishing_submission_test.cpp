/*
 * Drives the newcomer-award mailing and the bring-in flow through scripted windows, then checks
 * the game state they leave. Each test builds a running game with one finished comic through
 * GameWithComic. It scripts the player's answers with when/once handlers and answerYesNo, and
 * scripts random draws with scriptRnd before the call under test. JudgeNewcomerAwards stands for
 * one noon and gives its verdict only on the call that uses up the comic's waiting days.
 * Conversations are read back afterwards from the player's log of shown windows.
 */
#include <gtest/gtest.h>

#include "clock/game_end.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_step.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// A running game with one finished comic of the player's own.
GameState& GameWithComic(ScriptedGame& t, double score, int source = 0) {
    // StartRunningGame must run first, because the slot-0 fields below overwrite the state it
    // prepares. ComicCount 1 makes slot 0 the only counted comic.
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 1;
    s.ComicState[0] = 1;
    s.ComicTitle[0] = "月下的画室";
    s.ComicScore[0] = score;
    // Tests pass 1 or 2 here to reach the plagiarism and unlicensed-novel game endings; the
    // default 0 judges the comic on its score alone.
    s.ComicSource[0] = source;
    return s;
}

void ReadConversations(ScriptedGame& t, std::vector<std::string>* speakers = nullptr) {
    // The handlers use when rather than once, so every later window of these four kinds is
    // answered, however many the call shows.
    t.player.when(FormId::ConversationBox, [speakers](Form& f) {
        if (speakers) speakers->push_back(f.caption);
        ReadThrough(f);
    });
    t.player.when(FormId::FeeNotice, [](Form& f) { f.click("Command1"); });
    t.player.when(FormId::NewcomerAwardPage, [](Form& f) { f.unloadMe(); });
    t.player.when(FormId::GameOver, [](Form& f) { f.click("Command1"); });
}

// Returns only conversation texts, in the order shown. The count before and after a call tells how
// many talks that call produced.
std::vector<std::string> Talks(ScriptedGame& t) {
    std::vector<std::string> out;
    for (const auto& w : t.player.shown())
        if (w.number == formNumber(FormId::ConversationBox)) out.push_back(w.text);
    return out;
}

void MailTo(ScriptedGame& t, int magazine) {
    // The handlers are once, so each MailTo scripts exactly one mailing. Label2's control index
    // picks the magazine, and Command2 sends after the yes answer below.
    t.player.once(FormId::MailComic, [magazine](Form& f) {
        f.mouseDown("Label2", {}, magazine);
        f.click("Command2");
    });
    t.player.once(FormId::Posting, [](Form& f) {
        // Twenty-two ticks run the posting animation to its end, which is where the tutorial step
        // advances.
        for (int i = 0; i < 22; ++i) f.tick();
    });
    t.player.answerYesNo({true});
    t.game.windows().showModal(FormId::MailComic);
}

} // namespace

TEST(NewcomerAward, PlacesAndPrizeMoney) {
    struct Case {
        double score, standard;
        int place;
    };
    // Each place boundary is exclusive. For example, 200/3.3 ≈ 60.606 gets place 2 while 60.61
    // gets 1, 200/4.5 gets 3 while 44.45 gets 2, and 200/6.1 gets 0 while 32.8 gets 3. With
    // standard 260, 260/3.3 ≈ 78.79, so 78.8 still wins.
    for (const Case& c : {Case{60.61, 200, 1}, Case{200 / 3.3, 200, 2}, Case{44.45, 200, 2},
                          Case{200 / 4.5, 200, 3}, Case{32.8, 200, 3}, Case{200 / 6.1, 200, 0},
                          Case{0, 200, 0}, Case{78.8, 260, 1}, Case{42.62, 260, 0}})
        EXPECT_EQ(NewcomerAwardPlace(c.score, c.standard), c.place) << c.score << " / " << c.standard;
    struct Money {
        int place;
        int64_t fee, money;
    };
    // Place 1 pays the whole fee, place 2 half and place 3 a fifth, as in 2,000,000 giving
    // 1,000,000 and 400,000. The 30,000 row instead gives 10,000 at place 2.
    for (const Money& m :
         {Money{1, 300'000, 300'000}, Money{2, 300'000, 150'000}, Money{3, 300'000, 60'000},
          Money{2, 2'000'000, 1'000'000}, Money{3, 2'000'000, 400'000}, Money{2, 1'500'000, 750'000},
          Money{3, 1'500'000, 300'000}, Money{3, 400'000, 80'000}, Money{2, 30'000, 10'000}})
        EXPECT_EQ(NewcomerPrizeMoney(m.place, m.fee), m.money) << m.place << " of " << m.fee;
}

// Mailing: the comic waits four noons, then wins the grand prize with its money, the relations and
// the debut.
TEST(NewcomerAward, MailedComicWinsAtTheFourthNoon) {
    ScriptedGame t;
    auto& s = GameWithComic(t, 80);
    s.TutorialStep = 10;
    MailTo(t, 6);
    EXPECT_EQ(s.ComicState[0], 2);
    EXPECT_EQ(s.ComicAwardDaysLeft[0], 4);
    EXPECT_EQ(s.ComicSubmitMagazine[0], 6);
    EXPECT_EQ(s.ComicMagazine[0], 6);
    EXPECT_EQ(s.TutorialStep, 12); // 10 → 11 when the window opened, 11 → 12 when the envelope arrived

    ReadConversations(t);
    const int64_t money = s.PlayerMoney;
    // The first three noons only count the four waiting days down, so no conversation appears.
    for (int day = 1; day <= 3; ++day) JudgeNewcomerAwards(t.game);
    EXPECT_TRUE(Talks(t).empty());
    // The fourth call gives the verdict. Score 80 is above the standard's first-place boundary, so
    // the fee and the money added both come to 2,000,000.
    JudgeNewcomerAwards(t.game);
    EXPECT_EQ(s.ComicState[0], 9);
    EXPECT_EQ(s.ComicAwardPlace[0], 1);
    EXPECT_EQ(s.ComicDebutResult[0], 1);
    EXPECT_EQ(s.ComicFee[0], 2'000'000);
    EXPECT_EQ(s.PlayerMoney, money + 2'000'000);
    // The relations and the career stage rise only for first place; the lower-place test below
    // keeps them at 0.
    EXPECT_EQ(s.MagazineRelation[6], 1);
    EXPECT_EQ(s.PublisherRelation[4], 1);
    EXPECT_EQ(s.MagazineAccepted[6], 1);
    EXPECT_EQ(s.PlayerCareerStage, 1);
    const auto talks = Talks(t);
    ASSERT_EQ(talks.size(), 3u);
    EXPECT_EQ(talks[1], "恭喜您！《月下的画室》终于获得大奖了。\n这里是大奖的奖金200万0000円。");
    // Judged once only.
    JudgeNewcomerAwards(t.game);
    // After the verdict the comic has left the waiting state, so a further noon adds no talk.
    EXPECT_EQ(Talks(t).size(), 3u);
}

// The end of the posting animation finishes the tutorial's last step and nothing more: the guide's
// lines and their loaded flag stay as they were, so it types no line again.
TEST(NewcomerAward, PostingFinishesTheTutorialAndLeavesTheGuideLines) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.TutorialStep = 11, s.TutorialStepLoaded = 1, s.TutorialMsgCount = 3;
    t.player.once(FormId::Posting, [](Form& f) {
        for (int i = 0; i < 22; ++i) f.tick();
    });
    // Showing the posting window alone, without the mail window, is enough to move step 11 to 12.
    t.game.windows().showModal(FormId::Posting);
    EXPECT_EQ(s.TutorialStep, 12);
    EXPECT_EQ(s.TutorialStepLoaded, 1);
    EXPECT_EQ(s.TutorialMsgCount, 3);
}

TEST(NewcomerAward, LowerPlacesPayButLeaveRelationsAndRejectionChangesNothing) {
    struct Case {
        double score;
        int state, place;
        int64_t money;
    };
    // Row 4: standard 200, top fee 300,000.
    for (const Case& c : {Case{50, 9, 2, 150'000}, Case{40, 9, 3, 60'000}, Case{30, 2, 0, 0}}) {
        ScriptedGame t;
        // Each case needs a fresh game, because mailing and judging change the comic and the
        // money.
        auto& s = GameWithComic(t, c.score);
        MailTo(t, 4);
        ReadConversations(t);
        const int64_t before = s.PlayerMoney;
        for (int day = 0; day < 4; ++day) JudgeNewcomerAwards(t.game);
        // Score 30 is below 200/6.1 ≈ 32.79, so it places nowhere and stays in the mailed state,
        // with no money paid.
        EXPECT_EQ(s.ComicState[0], c.state);
        EXPECT_EQ(s.ComicAwardPlace[0], c.place);
        EXPECT_EQ(s.PlayerMoney - before, c.money);
        // Any place marks the magazine as accepting, but only first place touches relations and
        // the career stage.
        EXPECT_EQ(s.MagazineAccepted[4], c.place != 0 ? 1 : 0);
        EXPECT_EQ(s.MagazineRelation[4], 0);
        EXPECT_EQ(s.PublisherRelation[3], 0);
        EXPECT_EQ(s.PlayerCareerStage, 0);
    }
}

// A plagiarism found out at the verdict ends the game, and the comic after it is never judged.
TEST(NewcomerAward, PlagiarismFoundOutEndsTheGameBeforeTheNextComic) {
    ScriptedGame t;
    auto& s = GameWithComic(t, 90, 1);
    s.ComicCount = 2;
    // Both comics are set to be judged on the same noon, so the test shows whether the second
    // one's verdict is reached.
    s.ComicState[1] = 2, s.ComicTitle[1] = "第二部", s.ComicScore[1] = 90;
    for (int c : {0, 1})
        s.ComicAwardDaysLeft[c] = 1, s.ComicAwardEntered[c] = 1, s.ComicSubmitMagazine[c] = 0;
    ReadConversations(t);
    // Draw 0.1 exposes the copied comic 0. The game ends inside the loop, so comic 1 gets no talk
    // and only one conversation is shown.
    t.game.scriptRnd({0.1});
    JudgeNewcomerAwards(t.game);
    EXPECT_EQ(s.GameRunning, 0);
    EXPECT_EQ(s.GameOverReason, GAMEOVER_PLAGIARISM);
    ASSERT_EQ(Talks(t).size(), 1u);
    EXPECT_NE(Talks(t)[0].find("剽窃"), std::string::npos);
}

TEST(NewcomerAward, NothingToSendNamesThePublisherAndCancelKeepsTheComic) {
    ScriptedGame t;
    auto& s = GameWithComic(t, 50);
    // In this state nothing can be sent, so Command2 reports it in a message naming the publisher
    // picked through Label1's index 3.
    s.ComicState[0] = 2;
    t.player.once(FormId::MailComic, [](Form& f) {
        f.mouseDown("Label1", {}, 3);
        f.click("Command2");
        f.click("Command1");
    });
    t.game.windows().showModal(FormId::MailComic);
    ASSERT_EQ(t.player.messages().size(), 1u);
    EXPECT_EQ(t.player.messages()[0], "现在" + s.MagazinePublisherName[3] + "没有可以送出的原稿。");

    s.ComicState[0] = 1;
    t.player.once(FormId::MailComic, [](Form& f) {
        // Answering no keeps the window open, so Command1 is still needed to close it.
        f.click("Command2"); // answered "no": the window stays
        f.click("Command1");
    });
    t.player.answerYesNo({false});
    t.game.windows().showModal(FormId::MailComic);
    // A refused mailing leaves the comic in its finished state and not entered for the award.
    EXPECT_EQ(s.ComicState[0], 1);
    EXPECT_EQ(s.ComicAwardEntered[0], 0);
}

// Bringing a comic in: the editor decides at once.
TEST(BringIn, AcceptancePaysTheTopFeeAndRejectionCostsRelations) {
    struct Case {
        double score;
        double rejectDraw; // the two-in-three draw: below 1/3 spares a weak comic
        int state;
        int relation;
        int64_t paid;
    };
    for (const Case& c :
         {Case{27.28, 0.9, 9, 1, 300'000}, Case{27.27, 0.9, 2, -1, 0}, Case{10, 0.1, 9, 1, 300'000}}) {
        ScriptedGame t;
        auto& s = GameWithComic(t, c.score);
        ReadConversations(t);
        t.player.once(FormId::BringComic, [](Form& f) {
            f.mouseDown("Label1", {}, 9);
            f.click("Command2");
        });
        t.player.answerYesNo({true});
        t.game.scriptRnd({c.rejectDraw, 0.0});
        const int64_t before = s.PlayerMoney;
        t.game.windows().showModal(FormId::BringComic);
        EXPECT_EQ(s.ComicState[0], c.state) << c.score;
        EXPECT_EQ(s.MagazineRelation[9], c.relation);
        EXPECT_EQ(s.PublisherRelation[5], c.relation);
        EXPECT_EQ(s.PlayerMoney - before, c.paid);
        EXPECT_EQ(s.PublisherAcceptedCount[4], c.paid != 0 ? 1 : 0);
        // A bring-in debut records result 4 where the award debut records 1, and it never marks
        // the comic as entered.
        EXPECT_EQ(s.ComicDebutResult[0], c.paid != 0 ? 4 : 0);
        EXPECT_EQ(s.ComicAwardEntered[0], 0);
        // Acceptance adds one conversation to the two that a rejection shows.
        EXPECT_EQ(Talks(t).size(), c.paid != 0 ? 3u : 2u);
    }
}

TEST(BringIn, UnlicensedNovelCanBeFoundOut) {
    ScriptedGame t;
    auto& s = GameWithComic(t, 90, 2);
    ReadConversations(t);
    // Command2 is pressed without any pick, so the default selection is sent.
    t.player.once(FormId::BringComic, [](Form& f) { f.click("Command2"); });
    t.player.answerYesNo({true});
    // Draw 0.2 is low enough for the unlicensed source to be found out, ending the game at once.
    t.game.scriptRnd({0.2});
    t.game.windows().showModal(FormId::BringComic);
    EXPECT_EQ(s.GameRunning, 0);
    EXPECT_EQ(s.GameOverReason, GAMEOVER_UNLICENSED_NOVEL);
}

TEST(BringIn, ComicListScrollsOnlyWithMoreThanSevenComics) {
    const struct {
        FormId window;
        int comics;
        bool scrolls;
    } cases[] = {{FormId::BringComic, 7, false}, {FormId::BringComic, 8, true}, {FormId::MailComic, 7, false},
                 {FormId::MailComic, 8, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comics);
        ScriptedGame t;
        auto& s = GameWithComic(t, 50);
        s.ComicCount = c.comics;
        for (int k = 0; k < c.comics; ++k) s.ComicState[k] = 1, s.ComicTitle[k] = "漫画" + std::to_string(k);
        t.player.once(c.window, [&](Form& f) {
            const Control& bar = f.ctl("VScroll2");
            EXPECT_EQ(bar.max > 0, c.scrolls);
            EXPECT_EQ(bar.enabled, c.scrolls);
            // Each comic has its own Label7 control index, so the last title sits at index comics
            // − 1.
            const Control& last = f.ctl("Label7", c.comics - 1);
            if (!c.scrolls) {
                // Picture3's height bounds the visible list; with seven titles the last one must
                // fit inside it.
                EXPECT_LE(last.top + last.height, f.ctl("Picture3").height) << "the last title shows";
            }
            f.click("Command1");
        });
        t.game.windows().showModal(c.window);
    }
}

TEST(BringIn, ComicListScrollsWhenLong) {
    ScriptedGame t;
    auto& s = GameWithComic(t, 50);
    s.ComicCount = 9;
    for (int c = 0; c < 9; ++c) s.ComicState[c] = 1, s.ComicTitle[c] = "漫画" + std::to_string(c);
    t.player.once(FormId::BringComic, [](Form& f) {
        Control& bar = f.ctl("VScroll2");
        // For example, nine rows of 15 plus 8 come to 143, and minus the 105 visible leaves a
        // scroll maximum of 38.
        EXPECT_EQ(bar.max, 8 + 15 * 9 - 105);
        f.scrollTo("VScroll2", 20);
        // Scrolling moves the inner picture up by the scroll value, so it sits at −20.
        EXPECT_EQ(f.ctl("Picture4").top, -20);
        f.mouseDown("Label7", {}, 8);
        EXPECT_EQ(f.ctl("Label7", 8).foreColor, colors::White);
        EXPECT_EQ(f.ctl("Label7", 0).foreColor, colors::Black);
        f.click("Command1");
    });
    t.game.windows().showModal(FormId::BringComic);
    // The row clicked last, index 8, is kept as the pick after the window closes.
    EXPECT_EQ(s.ComicPickRow, 8);
}
