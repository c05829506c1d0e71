#include "frame/new_game.h"

#include <iterator>
#include <string_view>

#include "clock/calendar.h"
#include "clock/work_state.h"
#include "core/content_tables.h"
#include "frame/main_window.h"
#include "state/table.h"
#include "studio/furniture.h"
#include "studio/sheet_layout.h"
#include "studio/studio_characters.h"

namespace ink {

namespace {

constexpr int kMaxThemesKnownAtStart = 5;

struct EquipmentRow {
    std::string_view name;
    int workPoints;
    int64_t price;
};

constexpr EquipmentRow kEquipment[] = {
    {"复印机", 3, 200'000}, {"传真机", 2, 210'000}, {"计算机", 4, 400'000},
    {"扫描仪", 2, 190'000}, {"打印机", 2, 250'000},
};

float DrawSkill(Game& game) {
    return static_cast<float>(Int(game.Rnd() * 13) + 4);
}

// Each theme in row order has a one-in-ten chance of starting with 4 to 13 points, until five
// themes have been given points; the themes after the fifth draw nothing.
void DrawInitialKnowledge(Game& game) {
    GameState& s = game.state();
    int known = 0;
    for (int row = 0; row < s.ThemeCount; ++row) {
        if (Int(game.Rnd() * 10) != 0) continue;
        s.ThemeKnowledge[row] = static_cast<double>(Int(game.Rnd() * 10) + 4);
        s.ThemeKnown[row] = 1;
        if (++known == kMaxThemesKnownAtStart) break;
    }
}

void BuildEquipment(GameState& s) {
    int row = 0;
    for (const auto& e : kEquipment) {
        s.EquipmentName[row] = e.name;
        s.EquipmentWorkPoints[row] = e.workPoints;
        s.EquipmentPrice[row] = e.price;
        ++row;
    }
}

} // namespace

uint64_t SeedFromClock(const DateTime& now) {
    return ((static_cast<uint64_t>(now.hour) * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond;
}

void SetUpNewGame(Game& game, const DateTime& now) {
    GameState& s = game.state();

    game.seedRnd(SeedFromClock(now));
    game.Rnd();

    s.PlayerName.clear();
    s.PlayerName2.clear();
    s.ActivityStatus = "停止中";

    // The weekday is today's, whatever weekday the same date had in 1970; a start on 29 February
    // is kept and turns to 1 March at the first midnight.
    s.ClockYear = kStartYear;
    s.ClockMonth = now.month;
    s.ClockDay = now.day;
    s.ClockMinute = 0;
    s.ClockWeekday = now.weekday;
    s.ClockHour = now.hour;

    s.SkillDrawing = DrawSkill(game);
    s.SkillCulture = DrawSkill(game);
    s.SkillIdea = DrawSkill(game);
    s.SkillCreativity = DrawSkill(game);
    s.SkillKnowledge = DrawSkill(game);

    s.SkillDrawingCap = 20;
    s.SkillCultureCap = 24;
    s.SkillIdeaCap = 22;
    s.SkillCreativityCap = 20;
    s.SkillKnowledgeCap = 24;
    s.PlayerExperience = 0;
    s.PlayerLevel = 1;
    s.PlayerMoney = 12'000;
    s.PlayerReserved = Value(0);
    s.SerialTalkActive = 0;
    s.ActivityTimeAdvance = 0;
    s.PlayerFame = 3;
    s.CharacterBlockWidth = 80;
    s.PlayerHouse = HOUSE_APARTMENT;

    s.SettingGameSpeed = 2;
    GameSpeedChange(game);
    s.SettingSound = 1;
    ChangeKoukaon(game);

    s.PlayerWorkPoints = 20;
    s.PlayerPace = 2;
    s.PlayerWorkInterval = 12;
    s.ClockTicksPerStep = 3; // until the work state is first computed
    ApplyWorkPace(s, 0);

    s.PlayerPopularityBonus = 20;
    s.PlayerStaminaCap = 25;
    s.PlayerStamina = s.PlayerStaminaCap;

    for (int slot = 0; slot <= 5; ++slot) s.SlotWorkPoints[slot] = 0;
    for (int comic = 0; comic < Capacity(s.ComicFee); ++comic) {
        s.ComicFee[comic] = 0;
        s.ComicCopiesSold[comic] = 0;
        s.ComicRoyalties[comic] = 0;
        for (int volume = 0; volume <= 200; ++volume) s.VolumeCopiesSold[comic][volume] = 0;
    }
    for (auto& points : s.ThemeKnowledge) points = 0;
    for (auto& desk : s.AssistantAtDesk) desk = -1;

    // The furniture takes the lowest sprite ids, the five figures the ones after it, which is all a
    // save holds for a figure's sprite.
    static_assert(std::size(sheet::kFlatFurniture) + 5 - 1 == ranges::kFigureSpriteLast);
    BuildStudioFurniture(s);
    AddStudioCharacter(s, 0); // the player
    for (int desk = 0; desk < 4; ++desk) AddStudioCharacter(s, 1);

    BuildCandidates(s);
    BuildComicElements(s);
    BuildVoteEntries(s);
    BuildAssetRanking(s);
    BuildExistingWorks(s);
    BuildNovels(s);
    BuildMagazines(s);
    BuildTrainingCourses(s);
    BuildOutings(s);
    BuildSideJobs(s);
    BuildThemes(s);

    DrawInitialKnowledge(game);
    s.ThemeKnowledgeCap = 15;

    BuildEquipment(s);
}

} // namespace ink
