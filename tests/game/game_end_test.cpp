#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "clock/game_end.h"
#include "core/shell.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

void ExpectUsableTitleScreen(ScriptedGame& t) {
    Form& main = MainFrameOf(t);
    EXPECT_EQ(t.game.state().GameRunning, 0);
    EXPECT_FALSE(main.ctl("Timer1").enabled);
    EXPECT_EQ(main.picture, "Graphic/Title.bmp");
    EXPECT_EQ(main.caption, "Inkmoor Version1.20");
    for (const char* off : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_FALSE(main.menuItem(off).enabled) << off;
    for (const char* on : {"MNewGame", "MChuutoRiaru", "MLoadGame"})
        EXPECT_TRUE(main.menuItem(on).enabled) << on;
    for (FormId gone :
         {FormId::Scene, FormId::Status, FormId::GameOver, FormId::Ending, FormId::TutorialGuide})
        EXPECT_FALSE(t.game.windows().isLoaded(gone)) << formNumber(gone);
    // A dialog closing late does not restart the clock.
    ResumeClock(t.game);
    EXPECT_FALSE(main.ctl("Timer1").enabled);
}

// A new game from the title screen starts and runs.
void ExpectNewGameStarts(ScriptedGame& t) {
    t.player.once(FormId::NewGameName, [](Form& f) {
        f.setText("Text1", "次郎");
        f.click("Command1");
    });
    MainFrameOf(t).menuClick("MNewGame");
    auto& s = t.game.state();
    EXPECT_EQ(s.GameRunning, 1);
    EXPECT_EQ(s.PlayerName, "次郎");
    EXPECT_EQ(s.TutorialStep, 0);
    EXPECT_TRUE(MainFrameOf(t).ctl("Timer1").enabled);
}

void PressSayonara(Form& f) {
    f.click("Command1");
}

void ScrollThroughAndClose(Form& f) {
    for (int i = 0; i < 257; ++i) f.tick();
    f.click("Command1");
}

} // namespace

TEST(GameOver, ShowsTheReasonAndReturnsToAUsableTitleScreen) {
    struct Case {
        int reason;
        const char* text;
    };
    const Case cases[] = {
        {GAMEOVER_PLAGIARISM,
         "关于你剽窃他人作品一事，漫画界决定终身禁登你的作品。\r\n从此以后，没有人再在公开场合看到过你。"},
        {GAMEOVER_UNLICENSED_NOVEL, "关于你没获授权漫画化他人小说一事，漫画界决定终身禁登你的作品。\r\n从此以"
                                    "后，你成为漫画家的梦想彻底破灭了。"},
        {GAMEOVER_OVERWORK, "你接连多日强迫持续工作，结果导致过劳死亡了。\r\n很遗憾，游戏结束了。"},
    };
    for (const auto& c : cases) {
        ScriptedGame t;
        StartRunningGame(t);
        t.player.when(FormId::GameOver, [&](Form& f) {
            EXPECT_EQ(f.caption, "游戏结束");
            EXPECT_FALSE(ClockRunning(t.game));
            EXPECT_EQ(f.ctl("Text1").caption, c.text);
            EXPECT_FALSE(f.requestClose());
            f.keyPress("Text1", 'a');
            EXPECT_EQ(t.player.beeps, 1);
            EXPECT_EQ(f.ctl("Text1").caption, c.text);
            PressSayonara(f);
        });
        ShowGameOver(t.game, c.reason);
        EXPECT_EQ(t.game.state().GameOverReason, c.reason);
        ExpectUsableTitleScreen(t);
        ExpectNewGameStarts(t);
    }
}

TEST(Ending, CloseBecomesUsableOnceTheTextHasScrolledThrough) {
    ScriptedGame t;
    StartRunningGame(t);
    t.player.colours = 256;
    t.player.when(FormId::Ending, [&](Form& f) {
        EXPECT_EQ(f.caption, "结尾");
        EXPECT_EQ(f.backColor, colors::ButtonFace);
        EXPECT_EQ(f.ctl("Text1").caption, kEndingText);
        EXPECT_FALSE(f.requestClose());
        for (int i = 1; i <= 256; ++i) f.tick();
        f.click("Command1"); // still disabled: nothing happens
        EXPECT_TRUE(t.game.windows().isLoaded(FormId::Ending));
        EXPECT_FALSE(f.ctl("Command1").enabled);
        f.tick();
        EXPECT_TRUE(f.ctl("Command1").enabled);
        f.click("Command1");
    });
    ShowEnding(t.game);
    ExpectUsableTitleScreen(t);
    ExpectNewGameStarts(t);
}

// A game that ends while the tutorial runs ends the tutorial too: its guide goes and the next game
// is an ordinary one.
TEST(GameOver, EndsARunningTutorial) {
    ScriptedGame t;
    StartRunningGame(t);
    auto& s = t.game.state();
    s.TutorialActive = 1;
    s.TutorialStep = 7;
    t.game.windows().showModeless(FormId::TutorialGuide);
    Form& main = MainFrameOf(t);
    for (const char* n : {"MNewGame", "MChuutoRiaru", "MLoadGame"}) main.menuItem(n).enabled = false;
    t.player.when(FormId::GameOver, PressSayonara);
    ShowGameOver(t.game, GAMEOVER_OVERWORK);
    EXPECT_EQ(s.TutorialActive, 0);
    ExpectUsableTitleScreen(t);
    ExpectNewGameStarts(t);
}

// A game ended inside the step, at any of the three places that can end it, ends the step there:
// no later block, slot or event of that hour runs, no further window opens, and the tail does not
// run.
TEST(GameStep, StopsRightAfterTheGameEnds) {
    enum class End { Exhaustion, Plagiarism, Ending };
    for (End end : {End::Exhaustion, End::Plagiarism, End::Ending}) {
        ScriptedGame t;
        StartRunningGame(t);
        auto& s = t.game.state();
        std::string lastSpeaker;
        // An outing, so that the tail would hide the player's figure.
        s.ActivityKind = 1, s.ClockMinutesPerStep = 30, s.ActivityMinutesLeft = 30;
        s.ClockHour = 11, s.ClockMinute = 30, s.ClockTicksPerStep = 1;
        const int sprite = s.CharacterSprite[0];
        s.SpriteSrcY[sprite] = 0;
        // What the rest of the noon hour would do: fire a due event, end the outing.
        ASSERT_EQ(QueueEvent(s, 0, EVENT_VOLUME_ANNOUNCED), 0);
        s.PlayerStaminaWarned = 1;
        s.WinRefresh[60] = 0, s.WinRefresh[11] = 0;
        s.MarketCount = 0, s.AssetRankCount = 1; // no hourly draws of the market to take the scripted numbers
        switch (end) {
        case End::Exhaustion:
            s.PlayerStamina = 0.5;
            break;
        case End::Plagiarism:
            s.ComicCount = 1, s.ComicSource[0] = 1, s.ComicAwardEntered[0] = 1, s.ComicAwardDaysLeft[0] = 1;
            t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
            break;
        case End::Ending:
            s.ComicCount = 2, s.ComicVolumeCount[1] = 1, s.ComicCopiesTotal[1] = 5'000'000,
            s.ComicMagazine[1] = 0;
            for (int p = 0; p <= 4; ++p)
                s.PublisherPrizeGiven[p] = p == s.MagazinePublisher[0] - 1 ? 0 : 1,
                s.PublisherPrizeEdition[p] = 12;
            s.PublisherPrizeEdition[s.MagazinePublisher[0] - 1] = 0;
            // The four trophies already won, each by a comic of its publisher's magazines.
            s.ComicCount = 6;
            const int wonAt[] = {2, 4, 6, 7};
            for (int c = 2; c < 6; ++c) s.ComicWonPrize[c] = 1, s.ComicMagazine[c] = wonAt[c - 2];
            // The fifth prize's ceremony, and the last word before the ending.
            t.player.when(FormId::ConversationBox, [&](Form& f) {
                lastSpeaker = f.caption;
                ReadThrough(f);
            });
            t.player.when(FormId::Prize, [](Form& f) { f.click("Command1"); });
            break;
        }
        t.player.when(FormId::GameOver, PressSayonara);
        t.player.when(FormId::Ending, ScrollThroughAndClose);
        t.game.scriptRnd({0.5, 0.5, 0.0, 0.0});
        MainFrameOf(t).tick();

        std::vector<int> windows;
        for (const auto& w : t.player.shown()) windows.push_back(w.number);
        const std::vector<int> want = end == End::Ending       ? std::vector<int>{21, 21, 13, 21, 21, 21, 21, 17}
                                      : end == End::Plagiarism ? std::vector<int>{21, 51}
                                                               : std::vector<int>{51};
        EXPECT_EQ(windows, want);
        if (end == End::Ending) {
            EXPECT_EQ(lastSpeaker, "神之声");
        }
        EXPECT_EQ(s.GameOverReason, end == End::Plagiarism   ? GAMEOVER_PLAGIARISM
                                    : end == End::Exhaustion ? 2
                                                             : 0);
        EXPECT_EQ(s.ClockHour, 12);
        EXPECT_EQ(s.EventType[0], EVENT_VOLUME_ANNOUNCED); // the noon dispatch did not run
        EXPECT_EQ(s.ActivityKind, 1);                      // nor did the outing's end
        if (end != End::Plagiarism) {
            EXPECT_EQ(s.ClockTicksPerStep, 1); // nor the hour's work state, which comes before the verdicts
        }
        EXPECT_EQ(s.WinRefresh[11], 0); // nor the rest of the noon verdicts
        if (end == End::Exhaustion) {
            EXPECT_EQ(s.WinRefresh[60], 0); // nor the market's sales
        }
        EXPECT_EQ(s.WinCaptionRefresh, 0);
        EXPECT_EQ(s.SpriteSrcY[sprite], 0); // nor the tail
        EXPECT_FALSE(t.game.stepRunning);
        ExpectUsableTitleScreen(t);
    }
}
