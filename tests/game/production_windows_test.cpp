/*
 * Drives the production windows end to end through a scripted player. Each test registers handlers
 * for the modal forms it expects and then fires a menu command or showModal, so the handlers run
 * while those windows are open. The assertions check the game state left behind: filled slots,
 * spent theme knowledge, new records, tutorial steps, and the WinRebuild flags that make other
 * windows refresh. Studio fixes the five skills at 8, fame at 0 and every theme's knowledge at 0,
 * so the scores and work amounts can be worked out by hand. Each test then grants points only to
 * the themes it uses.
 */
#include <gtest/gtest.h>

#include "core/shell.h"
#include "production/comic_records.h"
#include "production/finished_comic_window.h"
#include "production/schedule_window.h"
#include "production/work_slots.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct Studio {
    ScriptedGame t;
    GameState& s;
    Studio() : s(t.game.state()) {
        StartRunningGame(t);
        s.GameRunning = 1;
        s.SkillDrawing = s.SkillCulture = s.SkillIdea = s.SkillKnowledge = s.SkillCreativity = 8;
        s.PlayerFame = 0;
        for (int theme = 0; theme < s.ThemeCount; ++theme) s.ThemeKnowledge[theme] = 0;
    }
    Windows& windows() { return t.game.windows(); }
    // The menu item that leads to the kind chooser, or to a refusal message.
    void newComic() { MainFrameOf(t).menuClick("MNewZuvra"); }
};

// Holds a plus or minus image for `ticks` timer ticks.
void Hold(Form& f, const char* image, int row, int ticks) {
    // The press alone moves nothing; each tick moves the value by one point, and the release stops
    // it. Hold(f, "Image4", 0, 3) therefore adds three points when the theme still has them.
    f.mouseDown(image, MouseArgs{}, row);
    for (int i = 0; i < ticks; ++i) f.tick("Timer1");
    f.mouseUp(image, MouseArgs{}, row);
}

} // namespace

TEST(WindowsFixture, HoldsTheContentTablesOfOneGame) {
    Studio st;
    ExpectTablesOfOneNewGame(st.s);
}

// The main road of an own story: the command, the kind chooser, the settings (one theme with ten
// points), the schedule, the work of the game step and the title that makes it a record.
TEST(Production, OwnStoryFromTheCommandToItsRecord) {
    Studio st;
    auto& s = st.s;
    // Each window on the road advances the step: 5 in the chooser, 6 in the settings, 8 at the
    // end.
    s.TutorialStep = 4;
    s.ThemeKnowledge[0] = 12; // factor 1
    s.ThemeKnowledge[3] = 4;
    std::vector<std::string> order;
    // A when handler fires each time the form opens; order records the sequence the windows came
    // in.
    st.t.player.when(FormId::KindChooser, [&](Form& f) {
        order.push_back("kind");
        // Command1(3) is the cancel button; a later test expects it hidden in commission mode.
        EXPECT_TRUE(f.ctl("Command1", 3).visible);
        EXPECT_EQ(s.TutorialStep, 5);
        f.click("Command1", 0);
        EXPECT_FALSE(st.windows().isLoaded(FormId::KindChooser)); // closed with the settings
    });
    st.t.player.when(FormId::OwnStory, [&](Form& f) {
        order.push_back("settings");
        EXPECT_EQ(f.caption, "新漫画的设定");
        EXPECT_EQ(s.TutorialStep, 6);
        // Only themes 0 and 3 have points, so two candidates are listed; the second shows theme
        // 3's 4 of the cap 15.
        EXPECT_EQ(s.ThemePickCount, 2);
        EXPECT_EQ(f.ctl("Label2", 1).caption, "4/15");
        // The readership and genre lists take the mouse only and drop open on the focus.
        for (int list : {1, 2}) {
            f.focus("Combo1", list);
            EXPECT_EQ(f.keyDown("Combo1", 40, 0, list), 0);
            EXPECT_EQ(f.keyPress("Combo1", 'a', list), 0);
            EXPECT_EQ(f.ctl("Combo1", list).listIndex, 0);
        }
        EXPECT_EQ(st.t.player.droppedDown, (std::vector<std::string>{"5:Combo1(1)", "5:Combo1(2)"}));
        // Item 2 of each list becomes element rows 2 and 2 of the slot.
        f.select("Combo1", 2, 1);
        f.select("Combo1", 2, 2);
        // Double-clicking the first candidate puts theme 0 into setting row 0.
        f.dblClick("Label10", 0);
        EXPECT_EQ(f.ctl("Label1", 0).caption, s.ThemeName[0]);
        f.mouseDown("Image4", MouseArgs{}, 0);
        EXPECT_EQ(s.DraftSettingLevel[0], 0); // the press itself moves nothing
        // Ten ticks after the press add ten points. The tick after the release shows them, leaving
        // 12 - 10 = 2 for the candidate.
        for (int i = 0; i < 10; ++i) f.tick("Timer1");
        f.mouseUp("Image4", MouseArgs{}, 0);
        f.tick("Timer1");
        EXPECT_EQ(s.DraftSettingLevel[0], 10);
        EXPECT_EQ(f.ctl("Label2", 0).caption, "2/15");
        st.t.game.scriptRnd({0.9, 0.6, 0.1, 0.1, 0.5}); // drop, spread 30, score: drop, no bonus, q 6
        f.click("Command1");
    });
    st.t.player.when(FormId::Schedule, [&](Form& f) {
        order.push_back("schedule");
        EXPECT_EQ(f.ctl("Label3", 0).caption, "新的漫画");
        EXPECT_EQ(f.ctl("Label8", 0).caption, "20");
        // All 20 work points went to the only busy slot, so none are free.
        EXPECT_EQ(f.ctl("Label6", 1).caption, "0点");
        EXPECT_EQ(f.ctl("Label1", 0).caption, "完成预定需要6日"); // (170 - 0.1) / (2 * 14)
        EXPECT_EQ(f.ctl("Label4", 0).caption, "无截稿期");
        // Command2 accepts the schedule; Command1 cancels it.
        f.click("Command2");
    });
    st.newComic();
    EXPECT_EQ(order, (std::vector<std::string>{"kind", "settings", "schedule"}));
    EXPECT_EQ(s.TutorialStep, 8); // the settings' OK and the schedule's OK
    EXPECT_EQ(s.WinMode[5], 0);
    // 12 - 10: the points held in the draft are spent once the comic is created.
    EXPECT_EQ(s.ThemeKnowledge[0], 2); // the ten points are spent
    EXPECT_EQ(s.ThemeKnowledge[3], 4);
    // The knowledge window's rebuild flag, since theme points changed.
    EXPECT_EQ(s.WinRebuild[29], 1);
    EXPECT_EQ(s.SlotProgress[0], 0.1);
    EXPECT_EQ(s.SlotWorkNeeded[0], 170); // Int(140 + 30 + 10 / 20)
    EXPECT_EQ(s.SlotElementRow[0][0], 2);
    EXPECT_EQ(s.SlotElementRow[0][1], 2);
    EXPECT_EQ(s.SlotSettingTheme[0][0], 0);
    EXPECT_EQ(s.SlotSettingTheme[0][1], -1);
    EXPECT_EQ(s.SlotWorkPoints[0], 20);
    EXPECT_EQ(s.SlotBusyCount, 1);
    EXPECT_NEAR(s.SlotScore[0], (10.0 / 5) * (10.0 / 6) + 6, 1e-9);

    // The game step works on it; the last hours finish it and the title makes it a record.
    s.SlotProgress[0] = 167;
    // Puts the player at home at 9:30 with full stamina, so the game step works on the slot until
    // 11:00.
    AdvanceTimeAtHome(s);
    s.ClockHour = 9, s.ClockMinute = 30;
    s.PlayerStamina = s.PlayerStaminaCap;
    // Level-up windows may open while time runs; the handler closes each one.
    st.t.player.when(FormId::LevelUp, [&](Form& f) {
        while (st.windows().isLoaded(FormId::LevelUp)) f.click("Command1");
    });
    st.t.player.when(FormId::FinishedComicTitle, [&](Form& f) {
        EXPECT_EQ(f.ctl("Label5", 0).caption, s.ElementName[1][2]);
        EXPECT_EQ(f.ctl("Label7", 0).caption, s.ThemeName[0]);
        EXPECT_EQ(f.ctl("Label7", 1).caption, "无");
        EXPECT_EQ(f.ctl("Label8", 0).caption, "10");
        f.setText("Text1", "一二三四五六七八九十一二");
        // The text box keeps eleven of the twelve typed characters.
        EXPECT_EQ(f.ctl("Text1").caption, "一二三四五六七八九十一"); // eleven characters at most
        f.setText("Text1", "山间小镇");
        f.click("Command1");
    });
    bool handedOn = false;
    // After the record, the new-comic window opens with WinMode[5] back at own mode; handedOn
    // proves it opened.
    st.t.player.when(FormId::NewComic, [&](Form& f) {
        handedOn = true;
        EXPECT_EQ(s.WinMode[5], 0);
        f.unloadMe();
    });
    RunUntil(st.t, 11, 0); // 169 at 10:00, 171 at 11:00
    EXPECT_TRUE(handedOn);
    ASSERT_EQ(s.ComicCount, 1);
    EXPECT_EQ(s.ComicTitle[0], "山间小镇");
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_FINISHED);
    EXPECT_EQ(s.ComicSource[0], COMIC_SOURCE_ORIGINAL);
    EXPECT_EQ(s.ComicSettingUsed[0][0], 1);
    EXPECT_EQ(s.ComicSettingLevel[0][0], 10);
    EXPECT_EQ(s.ComicElementRow[0][0], 2);
    EXPECT_NEAR(s.ComicScore[0], (10.0 / 5) * (10.0 / 6) + 6, 1e-9);
    EXPECT_EQ(s.SlotProgress[0], 0);
    EXPECT_EQ(s.SlotBusyCount, 0);
    // The comics list's rebuild flag, so the new record appears there.
    EXPECT_EQ(s.WinRebuild[11], 1);
}

TEST(Production, SixComicsInProgressRefuseASeventh) {
    Studio st;
    auto& s = st.s;
    s.TutorialStep = 4;
    for (int slot = 0; slot < 6; ++slot) s.SlotProgress[slot] = 0.1 + slot;
    st.newComic(); // no kind chooser: the script would fail on it
    EXPECT_EQ(st.t.player.messages(), (std::vector<std::string>{"同时可制作的漫画数量是6部。"}));
    EXPECT_EQ(s.TutorialStep, 4);
    EXPECT_EQ(s.SlotActiveCount, 6);

    // Five busy: the chooser opens, and cancelling it creates nothing.
    s.SlotProgress[3] = 0;
    // Command1(3) cancels the chooser, so the fifth free slot stays empty.
    st.t.player.once(FormId::KindChooser, [](Form& f) { f.click("Command1", 3); });
    st.newComic();
    EXPECT_EQ(CountBusySlots(s), 5);
    EXPECT_EQ(s.SlotActiveCount, 5);
}

// A new comic needs a record row when it is finished, and so does every comic already in the slots
// (a serial only until its first installment has gone out): while the table could not take them
// all, the command refuses at once.
TEST(Production, AFullComicTableRefusesANewComic) {
    struct Case {
        const char* what;
        int comics;
        bool serialStarted; // the one busy slot is a serial that already has its record
        bool refused;
    };
    // The table holds 641 rows. With 640 records, one row is left, and the busy slot needs it
    // unless its serial already has its record. With 639, two rows serve both.
    const Case cases[] = {
        {"the last row free", 640, false, true},
        {"the last row free, the slot's serial recorded", 640, true, false},
        {"two rows free", 639, false, false},
        {"every row taken", 641, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Studio st;
        auto& s = st.s;
        s.ComicCount = c.comics;
        s.SlotProgress[2] = 10;
        s.SlotKind[2] = c.serialStarted ? SLOT_KIND_SERIAL : SLOT_KIND_NEW;
        s.SlotSerialStarted[2] = c.serialStarted ? 1 : 0;
        bool chooser = false;
        // chooser only becomes true if the command got past its checks. The handler cancels at
        // once so no slot is filled.
        st.t.player.once(FormId::KindChooser, [&](Form& f) {
            chooser = true;
            f.click("Command1", 3);
        });
        st.newComic();
        EXPECT_EQ(chooser, !c.refused);
        EXPECT_EQ(st.t.player.messages(),
                  c.refused ? std::vector<std::string>{"已创作的漫画太多了，无法再创作新的漫画。"}
                            : std::vector<std::string>{});
        // Neither refusing nor cancelling adds a record.
        EXPECT_EQ(s.ComicCount, c.comics);
    }
}

TEST(Production, SettingsRefuseEmptyOrPointlessSettingsAndCompactTheRows) {
    Studio st;
    auto& s = st.s;
    // Candidates list themes 1 and 2 in that order, so Label10(0) is theme 1 and Label10(1) theme
    // 2.
    s.ThemeKnowledge[1] = 5;
    s.ThemeKnowledge[2] = 5;
    s.TutorialStep = 6;
    std::vector<std::string> messages;
    st.t.player.once(FormId::KindChooser, [&](Form& kind) {
        st.t.player.once(FormId::OwnStory, [&](Form& f) {
            // OK with no settings is refused with "漫画没有设定。", yet the tutorial step still moves to
            // 7.
            f.click("Command1");
            EXPECT_TRUE(st.windows().isLoaded(FormId::OwnStory));
            EXPECT_EQ(s.TutorialStep, 7); // advanced although refused
            // Row 2 holds a theme with no points; a press on its name text makes it the target.
            f.mouseDown("Label1", MouseArgs{}, 2);
            EXPECT_EQ(s.ThemePickTarget, 2);
            EXPECT_TRUE(f.ctl("Shape2", 2).visible);
            EXPECT_FALSE(f.ctl("Shape2", 0).visible);
            // Theme 2 goes into row 2 with no points, so the next OK is refused with the theme's
            // no-points message.
            f.dblClick("Label10", 1);
            f.click("Command1");
            // The same theme cannot be held by two rows: row 0 stays empty.
            f.mouseDown("Image1", MouseArgs{}, 0);
            f.dblClick("Label10", 1);
            EXPECT_EQ(s.DraftSettingUsed[0], 0);
            f.dblClick("Label10", 0);
            Hold(f, "Image4", 0, 3);
            // Row 2's theme has 5 points: +2 leaves 3, -1 leaves 4, and nine ticks can only add
            // those 4, giving level 5 and a draft of 0.
            Hold(f, "Image4", 2, 2);
            Hold(f, "Image3", 2, 1); // one point back
            Hold(f, "Image4", 2, 9); // only the theme's four points are there
            EXPECT_EQ(s.DraftSettingLevel[2], 5);
            EXPECT_EQ(s.ThemeKnowledgeDraft[2], 0);
            // "无" on row 0 gives its points back at once, then the row takes its theme again.
            f.mouseDown("Image1", MouseArgs{}, 0);
            f.click("Command3");
            EXPECT_EQ(f.ctl("Label2", 0).caption, "5/15");
            f.dblClick("Label10", 0);
            Hold(f, "Image4", 0, 3);
            f.click("Command1");
        });
        // The schedule is closed with Command1; the settings check has already passed by then.
        st.t.player.once(FormId::Schedule, [](Form& f) { f.click("Command1"); });
        kind.click("Command1", 0);
    });
    st.newComic();
    EXPECT_EQ(st.t.player.messages(),
              (std::vector<std::string>{"漫画没有设定。", s.ThemeName[2] + "的点数没有了。"}));
    // Rows 0 and 2 were used: row 2 moved up to row 1.
    EXPECT_EQ(s.SlotSettingTheme[0][0], 1);
    EXPECT_EQ(s.SlotSettingLevel[0][0], 3);
    EXPECT_EQ(s.SlotSettingTheme[0][1], 2);
    EXPECT_EQ(s.SlotSettingLevel[0][1], 5);
    EXPECT_EQ(s.SlotSettingTheme[0][2], -1);
    EXPECT_EQ(s.SlotSettingLevel[0][2], 0);
    // 5 - 3 and 5 - 5: only the points left in the rows on the final OK are spent.
    EXPECT_EQ(s.ThemeKnowledge[1], 2);
    EXPECT_EQ(s.ThemeKnowledge[2], 0);
}

TEST(Production, CancelledSettingsLeaveTheKnowledgeAlone) {
    Studio st;
    auto& s = st.s;
    for (int theme = 0; theme < 7; ++theme) s.ThemeKnowledge[theme] = 7;
    st.t.player.once(FormId::KindChooser, [&](Form& kind) {
        st.t.player.once(FormId::OwnStory, [&](Form& f) {
            // Seven candidate rows, 107 pixels: taller than the pane, so the list scrolls.
            EXPECT_EQ(f.ctl("Picture4").height, 107);
            // The range is how far the 107-pixel list reaches past the 89-pixel pane, plus 4.
            EXPECT_EQ(f.ctl("VScroll1").max, 107 - 89 + 4);
            EXPECT_EQ(f.ctl("Label10", 6).caption, s.ThemeName[6]);
            f.dblClick("Label10", 0);
            Hold(f, "Image4", 0, 4);
            // Command2 cancels the settings and returns to the chooser. The four points held in
            // row 0 go back.
            f.click("Command2");
        });
        kind.click("Command1", 0);
        EXPECT_TRUE(st.windows().isLoaded(FormId::KindChooser)); // back in the chooser
        EXPECT_FALSE(ClockRunning(st.t.game));                   // whose pause still holds
        kind.click("Command1", 3);
    });
    st.newComic();
    for (int theme = 0; theme < 7; ++theme) EXPECT_EQ(s.ThemeKnowledge[theme], 7);
    EXPECT_EQ(CountBusySlots(s), 0);
}

TEST(Production, PlagiarismFillsASlotAfterTheQuestion) {
    Studio st;
    auto& s = st.s;
    const int w = 2;
    st.t.player.once(FormId::KindChooser, [&](Form& kind) {
        st.t.player.once(FormId::PlagiarismChooser, [&](Form& f) {
            // The list holds every existing work.
            EXPECT_EQ(f.ctl("List1").items.size(), static_cast<size_t>(s.ExistingWorkCount));
            f.select("List1", w);
            EXPECT_EQ(f.ctl("Label2", 1).caption, s.ExistingWorkTitle[w]);
            EXPECT_EQ(f.ctl("Label2", 0).caption, "著名"); // fame 3
            EXPECT_EQ(f.ctl("Label2", 2).caption, "还行还行");
            // Answers are used in order: "no" for the first question, "yes" for the second.
            st.t.player.answerYesNo({false, true});
            f.click("Command1"); // "no": the window stays
            EXPECT_TRUE(st.windows().isLoaded(FormId::PlagiarismChooser));
            f.click("Command1");
        });
        st.t.player.once(FormId::Schedule, [](Form& f) { f.click("Command2"); });
        // Command1(4) is the plagiarism choice.
        kind.click("Command1", 4);
    });
    st.newComic();
    EXPECT_FALSE(st.windows().isLoaded(FormId::KindChooser));
    const auto shown = st.t.player.shown();
    ASSERT_GE(shown.size(), 2u);
    // The question names the chosen work in 《》.
    EXPECT_EQ(st.t.player.shown()[2].text, "《" + s.ExistingWorkTitle[w] + "》真的要剽窃吗？");
    EXPECT_EQ(s.SlotSource[0], COMIC_SOURCE_PLAGIARISED);
    EXPECT_EQ(s.SlotTitle[0], "新的漫画");
    EXPECT_EQ(s.SlotBusyCount, 1);
    // The only busy slot takes all 20 work points.
    EXPECT_EQ(s.SlotWorkPoints[0], 20);
}

TEST(Production, NovelRightsRefusedAtAFirstMeetingGrantedLater) {
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known publisher" : "first meeting");
        Studio st;
        auto& s = st.s;
        const int n = 0;
        const int p = s.NovelPublisher[n];
        s.PublisherRelation[p] = known ? -3 : 0; // a poor relation still grants the rights
        std::vector<std::string> talk;
        // Every conversation is logged and read to its end; one talk with the publisher is
        // expected.
        st.t.player.when(FormId::ConversationBox, [&](Form& f) {
            talk.push_back(f.caption);
            ReadThrough(f);
        });
        st.t.player.once(FormId::KindChooser, [&](Form& kind) {
            st.t.player.once(FormId::NovelChooser, [&](Form& f) {
                st.t.player.answerYesNo({true});
                f.click("Command1");
            });
            // Command1(1) is the novel choice; the yes answers the question the novel window asks
            // on OK.
            kind.click("Command1", 1);
        });
        // Command1 goes on after the refusal window. Without a known publisher the slot is filled
        // as an unlicensed novel.
        st.t.player.once(FormId::RightsRefused, [&](Form& f) { f.click("Command1"); });
        st.t.player.once(FormId::Schedule, [](Form& f) { f.click("Command2"); });
        st.newComic();
        EXPECT_EQ(talk, (std::vector<std::string>{"出版社的人"}));
        EXPECT_EQ(s.NovelChosen, n);
        EXPECT_EQ(st.t.player.messages(),
                  (std::vector<std::string>{s.PublisherName[p - 1] + "，现在就去取得授权。"}));
        EXPECT_EQ(s.SlotSource[0], known ? COMIC_SOURCE_LICENSED_NOVEL : COMIC_SOURCE_UNLICENSED_NOVEL);
        EXPECT_EQ(s.SlotTitle[0], known ? "漫画(已授权的小说)" : "漫画(未授权的小说)");
        EXPECT_FALSE(st.windows().isLoaded(FormId::KindChooser));
    }
}

TEST(Production, GivingUpAnAdaptationOfACommissionReturnsToTheChooser) {
    Studio st;
    auto& s = st.s;
    // In commission mode, giving up on the rights must lead back to the chooser, not out of the
    // command.
    s.WinMode[5] = CREATION_MODE_COMMISSION;
    s.NovelChosen = 1;
    int choosers = 0;
    st.t.player.when(FormId::KindChooser, [&](Form& f) {
        ++choosers;
        EXPECT_FALSE(f.ctl("Command1", 3).visible); // must be drawn
        f.unloadMe();
    });
    // Command2 gives up the adaptation; the chooser's handler closes it, so the test ends without
    // a slot.
    st.t.player.once(FormId::RightsRefused, [](Form& f) { f.click("Command2"); });
    st.windows().showModal(FormId::RightsRefused);
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(CountBusySlots(s), 0);
}

TEST(Production, ScheduleSharesPointsAndPreviewsThePace) {
    Studio st;
    auto& s = st.s;
    s.PlayerWorkPoints = 20;
    for (int slot : {0, 2, 5}) {
        s.SlotProgress[slot] = 0.1;
        s.SlotWorkNeeded[slot] = 100.1;
        s.SlotDaysLeft[slot] = -1;
        s.SlotTitle[slot] = "稿" + std::to_string(slot);
    }
    // Slot 5 is a serial with 2 days left; the other two have no deadline.
    s.SlotKind[5] = SLOT_KIND_SERIAL, s.SlotDaysLeft[5] = 2;
    s.SlotWorkPoints[0] = 20;
    st.t.player.once(FormId::Schedule, [&](Form& f) {
        // Slot 1 is free, so its row is hidden.
        EXPECT_FALSE(f.ctl("Label3", 1).visible);
        EXPECT_EQ(f.ctl("Label3", 5).caption, "连载《稿5》");
        EXPECT_EQ(f.ctl("Label1", 2).caption, "无完成预定期");
        EXPECT_EQ(f.ctl("Label4", 2).foreColor, 0x0000FFu); // no points: red
        // Command3 shares the 20 points over the three busy slots: 6, 6 and 8 for the serial,
        // leaving none free.
        f.click("Command3");
        EXPECT_EQ(s.SlotWorkPointsDraft[0], 6);
        EXPECT_EQ(s.SlotWorkPointsDraft[2], 6);
        EXPECT_EQ(s.SlotWorkPointsDraft[5], 8);
        EXPECT_EQ(f.ctl("Label6", 1).caption, "0点");
        // 100 left at 8 points and 14 hours: 8 days, later than the 2 days left.
        EXPECT_EQ(f.ctl("Label1", 5).caption, "完成预定需要8日");
        EXPECT_EQ(f.ctl("Label4", 5).caption, "到截稿还剩2日");
        EXPECT_EQ(f.ctl("Label4", 5).foreColor, 0x0000FFu);
        EXPECT_EQ(f.ctl("Label4", 0).foreColor, 0u);
        // Option1(2) sets 19 hours a day, which the test checks in PlayerWorkHours.
        f.click("Option1", 2); // 19 hours
        EXPECT_EQ(s.PlayerWorkHours, 19);
        EXPECT_EQ(f.ctl("Label1", 0).caption, "完成预定需要8日"); // 100 / 11.4
        Hold(f, "Image2", 0, 3);                                  // no free points: nothing moves
        EXPECT_EQ(s.SlotWorkPointsDraft[0], 6);
        // Two minus steps take slot 0 from 6 to 4 and free 2 points.
        Hold(f, "Image1", 0, 2);
        EXPECT_EQ(s.SlotWorkPointsDraft[0], 4);
        EXPECT_EQ(f.ctl("Label6", 1).caption, "2点");
        // Cancel leaves every value as before the window: slot 0 keeps 20, pace 2 and 14 hours.
        f.click("Command1"); // cancel
    });
    st.windows().showModal(FormId::Schedule);
    EXPECT_EQ(s.SlotWorkPoints[0], 20);
    EXPECT_EQ(s.SlotWorkPoints[2], 0);
    EXPECT_EQ(s.PlayerPace, 2);
    EXPECT_EQ(s.PlayerWorkHours, 14);

    // Two points over the three: the zero-points question; "no" keeps the window open.
    s.PlayerWorkPoints = 2;
    st.t.player.once(FormId::Schedule, [&](Form& f) {
        f.click("Command3");
        // Option1(0) sets pace 1 with 8 hours.
        f.click("Option1", 0);
        st.t.player.answerYesNo({false, true});
        f.click("Command2");
        EXPECT_TRUE(st.windows().isLoaded(FormId::Schedule));
        f.click("Command2");
    });
    st.windows().showModal(FormId::Schedule);
    EXPECT_EQ(s.SlotWorkPoints[0], 0);
    EXPECT_EQ(s.SlotWorkPoints[5], 2);
    EXPECT_EQ(s.PlayerPace, 1);
    EXPECT_EQ(s.PlayerWorkHours, 8);
    const auto messages = st.t.player.shown();
    EXPECT_EQ(messages.back().text, "工作的点数为零，这样没问题吗？");
}

TEST(Production, ProgressWindowShowsBusySlotsOnRequest) {
    Studio st;
    auto& s = st.s;
    // Progress past the work needed shows "完成" and 100%, and the bar fills its frame.
    s.SlotProgress[1] = 60.6, s.SlotWorkNeeded[1] = 60, s.SlotDaysLeft[1] = 3, s.SlotTitle[1] = "甲";
    s.SlotKind[1] = SLOT_KIND_SERIAL;
    // 15 of 60 is 25%; a DaysLeft of -1 shows no deadline.
    s.SlotProgress[4] = 15, s.SlotWorkNeeded[4] = 60, s.SlotDaysLeft[4] = -1, s.SlotTitle[4] = "乙";
    MainFrameOf(st.t).menuClick("MKanseido");
    Form* f = st.windows().find(FormId::ProductionProgress);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.WinOpen[6], 1);
    f->tick("Timer1");
    EXPECT_FALSE(f->ctl("Label3", 0).visible);
    EXPECT_EQ(f->ctl("Label3", 1).caption, "连载《甲》");
    EXPECT_EQ(f->ctl("Label1", 1).caption, "完成");
    EXPECT_EQ(f->ctl("Label2", 1).caption, "100%");
    EXPECT_EQ(f->ctl("Label4", 1).caption, "余3日");
    EXPECT_EQ(f->ctl("Label1", 4).caption, "制作中");
    EXPECT_EQ(f->ctl("Label2", 4).caption, "25%");
    EXPECT_EQ(f->ctl("Label4", 4).caption, "无期限");
    EXPECT_EQ(f->ctl("Shape", 1).width, f->ctl("Shape10", 1).width);
    ClearWorkSlot(s, 1);
    // A cleared slot disappears only after the rebuild flag and the next tick.
    s.WinRebuild[6] = 1;
    f->tick("Timer1");
    EXPECT_FALSE(f->ctl("Label3", 1).visible);
}

TEST(FinishedComic, MarksAndTheSheetOfARecord) {
    // Ratings 0 to 3 show two spaces, 4 to 7 △, 8 ○, 9 ◎; negative or fractional values show
    // nothing.
    EXPECT_EQ(RatingMark(3), "  ");
    EXPECT_EQ(RatingMark(4), "△");
    EXPECT_EQ(RatingMark(8), "○");
    EXPECT_EQ(RatingMark(9), "◎");
    EXPECT_EQ(RatingMark(-1), "");
    EXPECT_EQ(RatingMark(4.5), "");

    Studio st;
    auto& s = st.s;
    s.ComicCount = 1;
    s.ComicTitle[0] = "花";
    // A level of 33 draws the bar at a third of its frame.
    s.ComicSettingTheme[0][0] = 5, s.ComicSettingLevel[0][0] = 33;
    // A negative theme shows "无", and one past the table shows an empty caption.
    s.ComicSettingTheme[0][1] = -2;
    s.ComicSettingTheme[0][2] = 9999; // a damaged record shows nothing rather than crash
    s.ComicRating[0][5] = 9;
    // Chooses record 0 for the sheet.
    s.WinArg[45] = 0;
    st.t.player.once(FormId::ComicSheet, [&](Form& f) {
        EXPECT_EQ(f.ctl("Label3", 0).caption, "== 《花》的信息 ==");
        EXPECT_EQ(f.ctl("Label7", 0).caption, s.ThemeName[5]);
        EXPECT_EQ(f.ctl("Label7", 1).caption, "无");
        EXPECT_EQ(f.ctl("Label7", 2).caption, "");
        EXPECT_EQ(f.ctl("Shape", 0).width, f.ctl("Shape10", 0).width / 3);
        EXPECT_EQ(f.ctl("Label10", 5).caption, "◎");
        f.click("Command1");
    });
    st.windows().showModal(FormId::ComicSheet);
}

TEST(FinishedComic, ACommissionIsDeliveredAndDuplicateTitlesAreRefused) {
    Studio st;
    auto& s = st.s;
    s.ComicCount = 1;
    s.ComicTitle[0] = "连载之星";
    s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;
    s.PlayerWorkPoints = 20;
    // Slot 0 has passed its 60 work needed, and slot 1 stays busy with its 12 points.
    s.SlotProgress[0] = 61, s.SlotWorkNeeded[0] = 60, s.SlotWorkPoints[0] = 8,
    s.SlotKind[0] = SLOT_KIND_COMMISSION;
    s.SlotMagazine[0] = 6;
    s.SlotProgress[1] = 10, s.SlotWorkPoints[1] = 12;
    // Tells the title window which slot has finished.
    s.SlotJustFinished = 0;
    st.t.player.when(FormId::LevelUp, [&](Form& f) {
        while (st.windows().isLoaded(FormId::LevelUp)) f.click("Command1");
    });
    st.t.player.once(FormId::FinishedComicTitle, [&](Form& f) {
        // The title of record 0 is refused with a message, and the window stays. A single space is
        // accepted unchanged as a new title.
        f.setText("Text1", "连载之星");
        f.click("Command1");
        f.setText("Text1", " ");
        f.click("Command1");
    });
    bool delivered = false;
    // A finished commission opens the delivery window, with WinMode[18] at 0.
    st.t.player.when(FormId::Delivery, [&](Form& f) {
        delivered = true;
        EXPECT_EQ(s.WinMode[18], 0);
        f.unloadMe();
    });
    st.windows().showModal(FormId::FinishedComicTitle);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(st.t.player.messages(),
              (std::vector<std::string>{"请选择其他的名称，这个名称已经被之前的漫画使用过了。"}));
    ASSERT_EQ(s.ComicCount, 2);
    EXPECT_EQ(s.ComicTitle[1], " ");
    EXPECT_EQ(s.ComicState[1], COMIC_STATE_COMMISSION_SENT);
    EXPECT_EQ(s.ComicCommissionMagazine[1], 6);
    // Slot 0's 8 points are free again; slot 1 still counts as busy.
    EXPECT_EQ(s.PlayerWorkPointsFree, 8);
    EXPECT_EQ(s.SlotBusyCount, 1);
}

TEST(Knowledge, ListsThemesWithPointsOnTheNextTick) {
    Studio st;
    auto& s = st.s;
    s.ThemeKnowledge[2] = 12;
    s.ThemeKnowledge[7] = 15;
    MainFrameOf(st.t).menuClick("MTiPoint");
    Form* f = st.windows().find(FormId::Knowledge);
    ASSERT_NE(f, nullptr);
    f->tick("Timer1");
    EXPECT_EQ(s.ThemeListCount, 2);
    EXPECT_EQ(f->ctl("Label1", 0).caption, s.ThemeName[2]);
    EXPECT_EQ(f->ctl("Label2", 0).caption, "12/15点");
    EXPECT_EQ(f->ctl("Label2", 1).caption, "15/15点");
    // Two rows: 15 pixels each plus 2.
    EXPECT_EQ(f->ctl("Picture1").height, 32);
    // Points spent elsewhere: the theme leaves the list on the next rebuild.
    s.ThemeKnowledge[2] = 0;
    // The caption follows the cap as well: 15/25.
    s.ThemeKnowledgeCap = 25;
    s.WinRebuild[29] = 1;
    f->tick("Timer1");
    EXPECT_EQ(s.ThemeListCount, 1);
    EXPECT_EQ(f->ctl("Label2", 0).caption, "15/25点");
    // Ten themes: 152 pixels, taller than the pane, so the scroll bar gets a range.
    for (int t = 0; t < 10; ++t) s.ThemeKnowledge[t] = 1;
    s.WinRebuild[29] = 1;
    f->tick("Timer1");
    // Ten rows at 15 pixels plus 2 is taller than the pane, so the bar gets a range.
    EXPECT_EQ(f->ctl("Picture1").height, 152);
    EXPECT_GT(f->ctl("VScroll1").max, 0);
}
