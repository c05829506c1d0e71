#include <gtest/gtest.h>

#include <memory>

#include "production/comic_records.h"
#include "production/work_slots.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// A running game with every content table built.
struct Studio {
    ScriptedGame t;
    GameState& s;
    Studio() : s(t.game.state()) {
        StartRunningGame(t);
        s.GameRunning = 1;
    }
    void skills(float d, float c, float i, float k, float r) {
        s.SkillDrawing = d, s.SkillCulture = c, s.SkillIdea = i, s.SkillKnowledge = k, s.SkillCreativity = r;
    }
};

struct ScoreCase {
    const char* what;
    float d, c, i, k, r;
    double x1, x2, x3, fame;
    double bonusDraw, qDraw; // the two draws after the dropped one
    int ratings[6];
    double score;
};

} // namespace

TEST(SlotsFixture, HoldsTheContentTablesOfOneGame) {
    Studio st;
    ExpectTablesOfOneNewGame(st.s);
}

TEST(ComicScore, RatingsAndScoreFromSkillsSettingsAndDraws) {
    const ScoreCase cases[] = {
        // No settings: the score is fame plus the random part, whatever the ratings.
        {"no settings", 12, 8, 16, 4, 20, 0, 0, 0, 3, 0.5, 0.5, {4, 1, 6, 5, 4, 4}, 3 + 6},
        // The plot rating takes the four skills over 128 and the settings over 16.
        {"settings", 8, 8, 8, 8, 8, 15, 9, 0, 0, 0.1, 0.5, {2, 1, 2, 2, 2, 2}, (11.0 / 5) * (24.0 / 6) + 6},
        // A rating of 9 or more is stored as 9; the bonus is added to all six.
        {"capped with bonus", 40, 0, 0, 0, 36, 0, 0, 0, 0, 0.4, 0.99, {9, 1, 9, 1, 7, 6}, 0 + 11},
        // One score in twelve carries 50 instead of 1..11.
        {"fifty", 0, 0, 0, 0, 0, 6, 0, 0, 2.5, 0.9, 0.0, {0, 0, 0, 0, 0, 0}, 0 + 2.5 + 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Studio st;
        st.skills(c.d, c.c, c.i, c.k, c.r);
        st.s.PlayerFame = c.fame;
        st.t.game.scriptRnd({0.77, c.bonusDraw, c.qDraw});
        const double score = RateComicInSlot(st.t.game, 2, c.x1, c.x2, c.x3);
        for (int k = 0; k <= 5; ++k) EXPECT_EQ(st.s.SlotRating[2][k], c.ratings[k]) << "rating " << k;
        EXPECT_NEAR(score, c.score, 1e-9);
    }
}

TEST(WorkSlots, SetUpByCreationModeTakesTitleDeadlineAndFreePoints) {
    struct Case {
        int mode, source, weekday, deadlineDay;
        const char* title;
        int kind, days;
    };
    const Case cases[] = {
        {0, 0, 3, 0, "新的漫画", 0, -1},
        {0, 1, 3, 0, "新的漫画", 0, -1}, // a plagiarism looks like an own story
        {0, 2, 3, 0, "漫画(未授权的小说)", 0, -1},
        {1, 3, 3, 0, "短篇漫画(已授权的小说)", 3, 10},
        {1, 0, 3, 0, "出版社委托的短篇漫画", 3, 10},
        {2, 0, 6, 1, "连载漫画", 6, 9},                // Saturday, Monday deadline
        {2, 2, 0, 6, "连载漫画(未授权的小说)", 6, 20}, // Sunday, Saturday deadline
        {2, 3, 4, 4, "连载漫画(已授权的小说)", 6, 14}, // on the deadline weekday itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Studio st;
        auto& s = st.s;
        s.PlayerWorkPoints = 20;
        s.SlotProgress[0] = 5, s.SlotWorkPoints[0] = 12;
        s.SlotProgress[1] = 0, s.SlotWorkPoints[1] = 0;
        s.SlotProgress[2] = 0.1, s.SlotSource[2] = c.source;
        s.WinMode[5] = c.mode;
        s.ClockWeekday = c.weekday;
        s.MagazineCommissioning = 4;
        s.SerialTalkMagazine = 7;
        s.MagazineDeadlineDay[7] = c.deadlineDay;
        s.SlotMagazine[2] = -5;
        SetUpWorkSlot(st.t.game, 2);
        EXPECT_EQ(s.SlotTitle[2], c.title);
        EXPECT_EQ(s.SlotKind[2], c.kind);
        EXPECT_EQ(s.SlotDaysLeft[2], c.days);
        EXPECT_EQ(s.SlotWorkPoints[2], 8); // every point not yet allotted
        EXPECT_EQ(s.WinRebuild[6], 1);
        if (c.mode == 0) {
            EXPECT_EQ(s.SlotMagazine[2], -5); // an own comic keeps what it held
        }
        if (c.mode == 1) {
            EXPECT_EQ(s.SlotMagazine[2], 4);
            EXPECT_EQ(s.MagazineDealState[4], DEAL_COMMISSION_OPEN);
        }
        if (c.mode == 2) {
            EXPECT_EQ(s.SlotMagazine[2], 7);
            EXPECT_EQ(s.SlotCurrent, 2);
            EXPECT_EQ(s.SerialTalkState, SERIAL_TALK_TITLE);
        }
    }
}

TEST(WorkSlots, AdaptedSlotTakesTheFirstFreeSlotWithRandomThemes) {
    Studio st;
    auto& s = st.s;
    s.PlayerFame = 1;
    st.skills(0, 0, 0, 0, 0);
    s.SlotProgress[0] = 3, s.SlotProgress[2] = 4; // slot 1 is the first free one
    s.SlotElementRow[1][0] = 2, s.SlotElementRow[1][1] = 5;
    s.WinMode[5] = CREATION_MODE_NEW;
    // theme start -2; three levels; spread 40 (0.8 * 50); one value draw (only setting 2 has a theme);
    // then the score's three draws.
    st.t.game.scriptRnd({0.0, 0.99, 0.5, 0.0, 0.8, 0.5, 0.3, 0.0, 0.5});
    FillAdaptedSlot(st.t.game, COMIC_SOURCE_PLAGIARISED, 5, 5 * 5 + 5 / 4.0);
    EXPECT_EQ(s.SlotProgress[1], 0.1);
    EXPECT_EQ(s.SlotSettingTheme[1][0], -2);
    EXPECT_EQ(s.SlotSettingTheme[1][1], -1);
    EXPECT_EQ(s.SlotSettingTheme[1][2], 0);
    EXPECT_EQ(s.SlotSettingLevel[1][0], 7 * 4 + 10);
    EXPECT_EQ(s.SlotSettingLevel[1][1], 7 * 2 + 10);
    EXPECT_EQ(s.SlotSettingLevel[1][2], 10);
    EXPECT_EQ(s.DraftSettingLevel[0], 38);
    EXPECT_EQ(s.SlotWorkNeeded[1], 206); // Int(140 + 40 + 26.25)
    EXPECT_EQ(s.SlotSource[1], COMIC_SOURCE_PLAGIARISED);
    // value of setting 2: (25 + 5 * Int(5 * 0.5)) / 4 = 8.75; the others have no theme
    EXPECT_NEAR(s.SlotScore[1], 0 * (8.75 / 6) + 1 + 6, 1e-9);
    EXPECT_EQ(s.SlotTitle[1], "新的漫画");
    // The element rows of whatever the slot held stay.
    EXPECT_EQ(s.SlotElementRow[1][0], 2);
    EXPECT_EQ(s.SlotElementRow[1][1], 5);

    // With every slot busy nothing changes.
    for (int slot = 0; slot < 6; ++slot) s.SlotProgress[slot] = 1 + slot;
    FillAdaptedSlot(st.t.game, COMIC_SOURCE_LICENSED_NOVEL, 3, 1);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(s.SlotProgress[slot], 1 + slot);
}

TEST(WorkSlots, WorkSpreadNeverLiesBetween1And20) {
    Studio st;
    for (int i = 0; i < 50; ++i) {
        st.t.game.scriptRnd({i / 50.0});
        const int r = DrawWorkSpread(st.t.game);
        EXPECT_TRUE((r >= -20 && r <= 0) || (r >= 21 && r <= 49)) << r;
    }
}

// Freeing a slot writes 0 into its work columns; the reserved column, which can hold an empty value,
// gets the number 0 as well, as the save file keeps it.
TEST(WorkSlots, FreeingASlotWritesZeroes) {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    s->SlotProgress[3] = 80, s->SlotDaysLeft[3] = 4, s->SlotWorkPoints[3] = 12, s->SlotExtensions[3] = 1;
    s->SlotReservedB[3] = 7, s->SlotSource[3] = 2, s->SlotSerialStarted[3] = 1, s->SlotComic[3] = 5;
    s->SlotTitle[3] = "甲";
    ClearWorkSlot(*s, 3);
    EXPECT_EQ(s->SlotProgress[3], 0);
    EXPECT_EQ(s->SlotDaysLeft[3], 0);
    EXPECT_EQ(s->SlotWorkPoints[3], 0);
    EXPECT_EQ(s->SlotExtensions[3], 0);
    EXPECT_TRUE(s->SlotReservedB[3].isWhole());
    EXPECT_EQ(s->SlotReservedB[3].whole(), 0);
    EXPECT_EQ(s->SlotSource[3], 0);
    EXPECT_EQ(s->SlotSerialStarted[3], 0);
    EXPECT_EQ(s->SlotComic[3], 0);
    EXPECT_EQ(s->SlotTitle[3], "甲");
}

TEST(ComicRecords, FinishedComicRecordAndFullTable) {
    Studio st;
    auto& s = st.s;
    s.PlayerWorkPoints = 20;
    s.SlotProgress[0] = 200, s.SlotWorkNeeded[0] = 150, s.SlotWorkPoints[0] = 8;
    s.SlotProgress[1] = 10, s.SlotWorkPoints[1] = 12;
    s.SlotKind[0] = SLOT_KIND_COMMISSION, s.SlotMagazine[0] = 3, s.SlotSource[0] = 3, s.SlotScore[0] = 42.5;
    s.SlotElementRow[0][0] = 1, s.SlotElementRow[0][1] = 2;
    s.SlotSettingTheme[0][0] = 4, s.SlotSettingLevel[0][0] = 12, s.SlotSettingTheme[0][1] = -1;
    s.SlotRating[0][3] = 7;
    const int n = RecordFinishedComic(s, 0, "海边", "70/07/03");
    ASSERT_EQ(n, 0);
    EXPECT_EQ(s.ComicCount, 1);
    EXPECT_EQ(s.ComicState[0], COMIC_STATE_COMMISSION_SENT);
    EXPECT_EQ(s.ComicCommissioned[0], 1);
    EXPECT_EQ(s.ComicCommissionMagazine[0], 3);
    EXPECT_EQ(s.ComicSource[0], 3);
    EXPECT_EQ(s.ComicScore[0], 42.5);
    EXPECT_EQ(s.ComicElementRow[1][0], 2);
    EXPECT_EQ(s.ComicSettingTheme[0][0], 4);
    EXPECT_EQ(s.ComicSettingLevel[0][0], 12);
    EXPECT_EQ(s.ComicRating[0][3], 7);
    EXPECT_EQ(s.ComicStartDate[0], "70/07/03");
    EXPECT_EQ(s.PlayerWorkPointsFree, 8); // the finished comic's points are free again
    EXPECT_EQ(s.SlotProgress[0], 0);
    EXPECT_EQ(s.SlotKind[0], SLOT_KIND_COMMISSION); // kept until the next filler
    EXPECT_TRUE(ComicTitleTaken(s, "海边"));
    EXPECT_FALSE(ComicTitleTaken(s, "海边 "));

    // A full table refuses the record and leaves the slot as it was.
    s.ComicCount = 641;
    s.SlotProgress[1] = 300;
    EXPECT_EQ(RecordFinishedComic(s, 1, "山", "70/07/03"), -1);
    EXPECT_EQ(s.ComicCount, 641);
    EXPECT_EQ(s.SlotProgress[1], 300);
    // A damaged count never reads past the table.
    s.ComicCount = 5000;
    EXPECT_FALSE(ComicTitleTaken(s, "不存在"));
    EXPECT_FALSE(ComicExists(s, 641));
}
