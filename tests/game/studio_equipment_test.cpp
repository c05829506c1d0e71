// Moving house, buying equipment, accidents to manuscripts, and hiring and dismissing assistants,
// driven through their commands and windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/assistants.h"
#include "clock/manuscript_work.h"
#include "core/money.h"
#include "core/shell.h"
#include "studio/equipment_window.h"
#include "studio/figure_walk.h"
#include "studio/furniture.h"
#include "support/game_step_support.h"

using namespace ink;
using ink::testing::ScriptedGame;

namespace {

// Each test starts from StartRunningGame; the table-driven tests call SetUp again before each case
// to restart the game in the same ScriptedGame, so one case's purchase or move cannot carry into
// the next.
class Studio : public ::testing::Test {
  protected:
    void SetUp() override { ink::testing::StartRunningGame(t); }
    std::vector<std::string> messages() { return t.player.messages(); }
    // `asked`: the shop gets as far as its question.
    void Buy(int row, bool yes = true, bool asked = true) {
        // The answer is queued only when the shop gets as far as asking; a refusal that stops
        // before the question would otherwise leave a stray answer for a later box.
        if (asked) t.player.answerYesNo({yes});
        // Selects the row and clicks Command2 to buy; if the shop is still open afterwards,
        // Command1 closes it, so the window is closed on every path.
        t.player.once(FormId::EquipmentShop, [row](Form& f) {
            static_cast<EquipmentShopWindow&>(f).FormClick(row);
            f.click("Command2");
            if (f.game().windows().isLoaded(FormId::EquipmentShop)) f.click("Command1");
        });
        t.game.windows().showModal(FormId::EquipmentShop);
    }
    void Move(bool yes = true) {
        // MoveHouse asks only while PlayerHouse is 0; after a move it refuses without asking, so
        // no answer is queued then.
        if (s.PlayerHouse == 0) t.player.answerYesNo({yes});
        MoveHouse(t.game);
    }
    // t is declared before s, so the reference s binds to the state of a game that already exists.
    ScriptedGame t;
    GameState& s = t.game.state();
};

TEST_F(Studio, MovingHouseOnceForItsPrice) {
    struct Case {
        const char* name;
        int64_t money;
        bool yes;
        std::string message;
        int house;
        int64_t left;
    };
    // 50,000,000 is exactly the price: the move succeeds and leaves 0, while one yen short gives
    // the money message and leaves everything unchanged.
    const Case cases[] = {
        {"exactly enough", 50'000'000, true, "", 1, 0},
        {"short by one", 49'999'999, true, "钱不够。", 0, 49'999'999},
        {"answered no", 90'000'000, false, "", 0, 90'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        t.player.clearShown();
        s.PlayerMoney = c.money;
        Move(c.yes);
        EXPECT_EQ(s.PlayerHouse, c.house);
        EXPECT_EQ(s.PlayerMoney, c.left);
        EXPECT_EQ(messages(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_TRUE(ClockRunning(t.game));
    }
    // A second move is refused even with ample money and costs nothing.
    s.PlayerMoney = 900'000'000;
    s.PlayerHouse = 1;
    t.player.clearShown();
    Move();
    EXPECT_EQ(messages(), std::vector<std::string>{"只能搬一次家。"});
    EXPECT_EQ(s.PlayerMoney, 900'000'000);
}

TEST_F(Studio, TheMoveReplacesTheFlatWithTheStudioAndBringsTheEquipment) {
    s.PlayerMoney = 100'000'000;
    Buy(2); // the computer: two sprites in the flat, the 52 x 40 one first
    ASSERT_EQ(s.FurnitureCount, 8);
    EXPECT_EQ(s.SpriteWidth[s.FurnitureSprite[6]], 52);
    EXPECT_EQ(s.SpriteWidth[s.FurnitureSprite[7]], 32);
    // The bed's source x is changed here so the move can be seen setting it to 98.
    s.SpriteSrcX[s.FurnitureBedSprite] = 172;
    // Scene is unloaded first, so finding it afterwards shows that the move loads it with the
    // studio picture.
    t.game.windows().unload(FormId::Scene);

    Move();
    ASSERT_EQ(s.PlayerHouse, 1);
    EXPECT_EQ(t.game.windows().find(FormId::Scene)->ctl("Graphic").picture, "Graphic/Heya2.bmp");
    // 28 entries: the 8 flat entries stay counted, 18 studio pieces follow, and the computer's
    // pair comes again at 26 and 27; only 25 sprites stay active because the flat's pieces
    // released theirs.
    EXPECT_EQ(s.FurnitureCount, 8 + 18 + 2);
    EXPECT_EQ(s.SpriteActiveCount, 5 + 18 + 2) << "the flat's pieces were given back";
    EXPECT_EQ(s.SpriteX[s.FurnitureSprite[26]], 206) << "the computer at its studio place";
    EXPECT_EQ(s.SpriteX[s.FurnitureSprite[27]], 212);
    EXPECT_EQ(s.SpriteSrcX[s.FurnitureBedSprite], 98);
    EXPECT_EQ(s.SpriteX[s.FurnitureBedSprite], 168);
    const int p = s.CharacterSprite[0];
    EXPECT_EQ(s.SpriteX[p], 306);
    EXPECT_EQ(s.SpriteY[p], 105);
    // Depth is y plus the sprite index over 1000, so sprites on the same row still sort in a fixed
    // order.
    EXPECT_DOUBLE_EQ(s.SpriteDepth[p], 105 + p / 1000.0);
    EXPECT_EQ(s.CharacterState[0], 1);
}

TEST_F(Studio, BuyingEquipment) {
    struct Case {
        const char* name;
        int row;
        int64_t money;
        bool computer, owned, yes;
        std::string message;
        bool bought;
    };
    const Case cases[] = {
        {"exactly the price", 0, 200'000, false, false, true, "", true},
        {"short of money, even when owned", 0, 199'999, false, true, true, "钱不够。", false},
        {"scanner without the computer", 3, 900'000, false, false, true, "扫描仪要想使用需要先拥有计算机。",
         false},
        {"printer with the computer", 4, 900'000, true, false, true, "", true},
        {"already owned", 1, 900'000, false, true, true, "传真机已经购入了。", false},
        {"answered no", 1, 900'000, false, false, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        t.player.clearShown();
        s.PlayerMoney = c.money;
        // Row 2's flag is the computer, which the scanner at row 3 needs; it is set before the
        // row's own flag.
        s.EquipmentOwned[2] = c.computer ? 1 : 0;
        s.EquipmentOwned[c.row] = c.owned ? 1 : 0;
        // Taken before buying, so gains are measured from the fixture's state rather than from
        // fixed numbers.
        const int points = s.PlayerWorkPoints, sprites = s.SpriteActiveCount;
        // asked is true only for cases without a message: each refusal message is shown before the
        // shop would ask.
        Buy(c.row, c.yes, c.message.empty());
        EXPECT_EQ(messages(),
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // A refused purchase never removes ownership, so an owned or bought row reads 1.
        EXPECT_EQ(s.EquipmentOwned[c.row], c.bought || c.owned ? 1 : 0);
        // A purchase deducts EquipmentPrice, adds EquipmentWorkPoints and one sprite; e.g. row 0
        // bought with exactly 200,000 leaves 0.
        EXPECT_EQ(s.PlayerMoney, c.bought ? c.money - s.EquipmentPrice[c.row] : c.money);
        EXPECT_EQ(s.PlayerWorkPoints, points + (c.bought ? s.EquipmentWorkPoints[c.row] : 0));
        EXPECT_EQ(s.SpriteActiveCount, sprites + (c.bought ? 1 : 0));
        EXPECT_TRUE(ClockRunning(t.game));
        EXPECT_EQ(s.WinMainReshow, 1);
    }
}

TEST_F(Studio, TheShopOpensOnTheCopierWithPricesAndPoints) {
    // While the shop is open the clock is paused and row 0 is selected in white; rows are 89
    // apart, so selecting row 3 moves Shape2 to 267, and scrolling to 320 moves Picture1 to -320.
    t.player.once(FormId::EquipmentShop, [this](Form& f) {
        EXPECT_FALSE(ClockRunning(t.game));
        EXPECT_EQ(s.EquipmentSelected, 0);
        EXPECT_EQ(f.ctl("Shape2").top, 0);
        EXPECT_EQ(f.ctl("Label2", 0).foreColor, colors::White);
        EXPECT_EQ(f.ctl("Label2", 1).foreColor, colors::Black);
        // The price is formatted with the state's money style and suffixed with 円.
        EXPECT_EQ(f.ctl("Label7", 2).caption, FormatMoney(s, 400'000) + "円");
        EXPECT_EQ(f.ctl("Label5", 2).caption, "+4点");
        f.mouseDown("Image2", MouseArgs{}, 3);
        EXPECT_EQ(s.EquipmentSelected, 3);
        EXPECT_EQ(f.ctl("Shape2").top, 89 * 3);
        f.scrollTo("VScroll1", 320);
        EXPECT_EQ(f.ctl("Picture1").top, -320);
        f.click("Command1");
    });
    t.game.windows().showModal(FormId::EquipmentShop);
    EXPECT_TRUE(ClockRunning(t.game));
}

TEST_F(Studio, AnAccidentCostsHalfTheProgressOrAFifthWithTheCopier) {
    struct Case {
        bool copier;
        double before, after;
        int conversations;
    };
    // Without the copier the progress halves (10 to 5); with it a fifth is lost (10 to 8) and one
    // report conversation follows. 0.15 becomes 0.1 rather than 0.075.
    const Case cases[] = {{false, 10, 5, 0}, {true, 10, 8, 1}, {false, 0.15, 0.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SetUp();
        t.player.clearShown();
        s.EquipmentOwned[0] = c.copier ? 1 : 0;
        s.SlotProgress[2] = c.before;
        std::string notice;
        t.player.once(FormId::Accident, [&notice](Form& f) {
            notice = f.ctl("Label1").caption;
            f.click("Command1");
        });
        int talks = 0;
        // Registered with when rather than once, so any number of conversation boxes is counted,
        // including none.
        t.player.when(FormId::ConversationBox, [&talks](Form& f) {
            ++talks;
            EXPECT_EQ(f.caption, "担当 报告");
            ink::testing::ReadThrough(f);
        });
        t.game.scriptRnd({0.001, 0.7}); // the accident strikes; a fire
        // Slot 2 is the one whose progress the accident cuts.
        RollManuscriptAccident(t.game, 2);
        EXPECT_EQ(notice, "  火灾烧着了原稿。完成时间大幅延迟了。");
        EXPECT_DOUBLE_EQ(s.SlotProgress[2], c.after);
        EXPECT_EQ(talks, c.conversations);
    }
}

// Assistants.
class Assistants : public Studio {
  protected:
    // Hiring is refused in the apartment, so every assistant test starts in the studio.
    void SetUp() override {
        Studio::SetUp();
        s.PlayerHouse = HOUSE_STUDIO;
    }
    // Hires the candidate at list position 0 of a list drawn from `draws`.
    void Hire(std::initializer_list<double> draws) {
        // The first draw sets the list length (0.0 gives two, per the hiring test) and each
        // following draw picks a row.
        t.game.scriptRnd(draws);
        t.player.once(FormId::HireAssistant, [](Form& f) { f.click("Command1"); });
        BeginHireAssistant(t.game);
    }
    void Dismiss(int position, bool yes = true) {
        t.player.answerYesNo({yes});
        t.player.once(FormId::DismissAssistant, [position](Form& f) {
            f.scrollTo("HScroll1", position);
            f.click("Command1");
            if (f.game().windows().isLoaded(FormId::DismissAssistant)) f.click("Command2");
        });
        BeginFireAssistant(t.game);
    }
    // Maps a row to the middle of its share of [0, 1); e.g. with 20 candidates, row 3 gives 3.5 /
    // 20 = 0.175, well inside that row's share.
    double rowDraw(int row) { return (row + 0.5) / s.CandidateCount; }
};

TEST_F(Assistants, RefusedInTheFlatAndWithNobodyToDismiss) {
    s.PlayerHouse = HOUSE_APARTMENT;
    BeginHireAssistant(t.game);
    BeginFireAssistant(t.game);
    // The apartment refusal comes first, then the dismissal refusal because nobody is hired.
    EXPECT_EQ(messages(), (std::vector<std::string>{"该公寓无法雇用助手。", "没有助手"}));
    EXPECT_TRUE(ClockRunning(t.game));
}

TEST_F(Assistants, AHireListOffersDifferentCandidatesNobodyHired) {
    // These four rows count as already hired and must never be offered.
    for (int row : {3, 5, 7, 9}) {
        s.CandidateHired[row] = 1;
    }
    // Forty fresh lists, each closed with Command2, check that every list has 2 to 5 entries, no
    // hired row and no row twice.
    for (int trial = 0; trial < 40; ++trial) {
        t.player.once(FormId::HireAssistant, [](Form& f) { f.click("Command2"); });
        BeginHireAssistant(t.game);
        ASSERT_GE(s.CandidateListCount, 2);
        ASSERT_LE(s.CandidateListCount, 5);
        std::vector<int> seen;
        for (int p = 0; p < s.CandidateListCount; ++p) {
            const int row = s.CandidateListRow[p];
            EXPECT_NE(s.CandidateHired[row], 1);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), row), 0);
            seen.push_back(row);
        }
    }
}

TEST_F(Assistants, HiringFillsTheLowestFreeDeskUpToFour) {
    const int points = s.PlayerWorkPoints;
    // List length 2; rows 0 and 1 drawn; position 0 is row 0.
    Hire({0.0, rowDraw(0), rowDraw(1)});
    EXPECT_EQ(s.CandidateHired[0], 1);
    EXPECT_EQ(s.AssistantAtDesk[0], 0);
    EXPECT_EQ(s.CharacterAppearance[1], s.CandidatePicture[0]);
    EXPECT_EQ(s.PlayerWorkPoints, points + s.CandidateWorkPoints[0]);
    // Rows 16, 11 and 13 fill desks 1, 2 and 3; the four hires add 2, 6, 5 and 0 points in order,
    // which is the sum checked for four.
    Hire({0.0, rowDraw(16), rowDraw(1)});
    Hire({0.0, rowDraw(11), rowDraw(1)});
    Hire({0.0, rowDraw(13), rowDraw(1)}); // no work points: the total stays
    EXPECT_EQ(s.AssistantAtDesk[3], 13);
    const int four = s.PlayerWorkPoints;
    EXPECT_EQ(four, points + 2 + 6 + 5 + 0);
    // With four desks full, Command1 only shows the limit message and leaves the window open, so
    // Command2 closes it.
    t.player.once(FormId::HireAssistant, [](Form& f) {
        f.click("Command1");
        EXPECT_TRUE(f.game().windows().isLoaded(FormId::HireAssistant));
        f.click("Command2");
    });
    t.game.scriptRnd({0.0, rowDraw(4), rowDraw(5)});
    BeginHireAssistant(t.game);
    EXPECT_EQ(messages(), std::vector<std::string>{"助手最多只能雇4个人。"});
    EXPECT_EQ(s.PlayerWorkPoints, four);

    // The dismiss list runs in row order (0, 11, 13, 16): position 1 is row 11, at desk 2. Its desk
    // alone is freed, and the next hire takes it.
    Dismiss(1);
    // -1 marks a free desk; only desk 2 is freed, and desk 1 keeps row 16.
    EXPECT_EQ(s.AssistantAtDesk[2], -1);
    EXPECT_EQ(s.AssistantAtDesk[1], 16);
    // Character indices run one past desk indices (desk 0 is character 1), so desk 2's assistant
    // is character 3, sent off with direction 5 and source x -50.
    EXPECT_EQ(s.CharacterDirection[3], 5);
    EXPECT_EQ(s.SpriteSrcX[s.CharacterSprite[3]], -50);
    EXPECT_EQ(s.CandidateHired[11], 0);
    EXPECT_EQ(s.PlayerWorkPoints, four - 5);
    // The next hire takes desk 2, the lowest free one, rather than a fifth place.
    Hire({0.0, rowDraw(4), rowDraw(5)});
    EXPECT_EQ(s.AssistantAtDesk[2], 4);
    EXPECT_TRUE(ClockRunning(t.game));
}

TEST_F(Assistants, DismissingTakesThePointsBackFromBusySlots) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"slots hold more than is left", {12, 15}, {9, 13}},
        {"slots hold less", {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        t.player.clearShown();
        s.CandidateHired[3] = 1;      // a 4-point assistant...
        s.CandidateWorkPoints[3] = 5; // ...worth 5 here
        s.AssistantAtDesk[0] = 3;
        // Trace: 30 minus the assistant's 5 leaves 25; busy slots (progress 1) holding 12 and 15
        // drop to 9 and 13, while 10 and 10 stay unchanged.
        s.PlayerWorkPoints = 30;
        for (int i = 0; i < 2; ++i) {
            s.SlotProgress[i] = 1;
            s.SlotWorkPoints[i] = c.slots[i];
        }
        // A no answer changes nothing and keeps the assistant at desk 0, so the second call
        // dismisses the same one.
        Dismiss(0, false);
        EXPECT_EQ(s.PlayerWorkPoints, 30) << "answered no";
        Dismiss(0);
        EXPECT_EQ(s.PlayerWorkPoints, 25);
        EXPECT_EQ(s.SlotWorkPoints[0], c.after[0]);
        EXPECT_EQ(s.SlotWorkPoints[1], c.after[1]);
        EXPECT_EQ(s.AssistantAtDesk[0], -1);
    }
}

// An assistant hired into a desk that a dismissal freed while no activity ran shows at that desk
// with its own frames, and works.
TEST_F(Assistants, AnAssistantHiredIntoAFreedDeskAppearsThere) {
    // Sets the life state under which the character updates below run.
    s.PlayerLifeState = LIFE_LIVING;
    Hire({0.0, rowDraw(0), rowDraw(1)});
    // 200 updates let the first assistant's character run before the desk is freed.
    for (int n = 0; n < 200; ++n) UpdateStudioCharacters(s);
    Dismiss(0);
    const int points = s.PlayerWorkPoints;
    Hire({0.0, rowDraw(16), rowDraw(1)});
    ASSERT_EQ(s.AssistantAtDesk[0], 16);
    EXPECT_EQ(s.PlayerWorkPoints, points + s.CandidateWorkPoints[16]);
    for (int n = 0; n < 200; ++n) UpdateStudioCharacters(s);
    EXPECT_EQ(s.CharacterAppearance[1], s.CandidatePicture[16]);
    const int src = s.SpriteSrcX[s.CharacterSprite[1]];
    // Each candidate picture owns an 80-wide band of source x, so picture n's frames lie in [80n,
    // 80n+80); landing there shows the new assistant drawn with its own frames rather than the
    // dismissed one's.
    EXPECT_GE(src, 80 * s.CandidatePicture[16]);
    EXPECT_LT(src, 80 * s.CandidatePicture[16] + 80);
}

} // namespace
