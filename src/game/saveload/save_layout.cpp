/*
 * Builds, once per process, the table of every state variable and the save file's layout resolved
 * against it. StateVars expands the X-macro list in state_vars.inc into one VarRef per variable,
 * giving its name, dimensions, upper bounds, saved flag, cell accessor and range. layoutText
 * writes each group as item names. built() turns those names into indices into StateVars, works
 * out each looped group's capacity from its arrays' bounds, pairs the loose counters with their
 * arrays' sizes, and gathers every mismatch as a message instead of failing. SaveLayout,
 * CounterLimits and LayoutProblems hand out the results of that single build.
 */
#include "saveload/save_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <type_traits>

namespace ink::save {

namespace {

// Counts how deeply std::array types nest: 0 for a scalar, 1 for std::array<int, N>, and 2 for an
// array of arrays. cellOf picks its indexing by this count.
template <class T> struct ArrayDims : std::integral_constant<int, 0> {};
template <class T, std::size_t N>
struct ArrayDims<std::array<T, N>> : std::integral_constant<int, 1 + ArrayDims<T>::value> {};

// There is one instantiation per state member, so each VarRef can keep a plain function pointer.
// It returns the place of element (i, j), of element i, or of the variable itself, and ignores any
// index the member has no dimension for: for a scalar, cellOf(s, 5, 7) still gives &s.Name.
// std::array's operator[] does not check i and j, so callers keep them within hi1 and hi2.
template <auto Member> Cell cellOf(GameState& s, int i, int j) {
    auto& v = s.*Member;
    using V = std::remove_reference_t<decltype(v)>;
    if constexpr (ArrayDims<V>::value == 2)
        return &v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    else if constexpr (ArrayDims<V>::value == 1)
        return &v[static_cast<std::size_t>(i)];
    else
        return &v;
}

// A variable goes into the file only when its flags carry SAVED.
constexpr bool isSaved(unsigned flags) {
    return (flags & SAVED) != 0;
}

// How a group is written down here: item names, resolved once against the state list.
struct LineText {
    // The item names of one line, written together on each pass of the group's loop.
    std::vector<const char*> items;
    // The passes of an inner loop over each item's last index on this line. It is 0 for a line
    // without one, which leaves each item one dimension shallower.
    int inner = 0;
};
// One layout entry, which may span several numbered groups (first to last) under one outer loop.
// fixed is the pass count of a Fixed loop; count is the name of the variable whose value sizes a
// Count or CountThrough loop, null otherwise.
struct GroupText {
    int first, last;
    LoopKind loop;
    int fixed;
    const char* count;
    std::vector<LineText> lines;
};

// once, fixed and counted are shorthands for the common entry: a single group number and one line
// without an inner loop.
GroupText once(int g, std::vector<const char*> items) {
    return {g, g, LoopKind::Once, 0, nullptr, {{items, 0}}};
}
GroupText fixed(int g, int passes, std::vector<const char*> items) {
    return {g, g, LoopKind::Fixed, passes, nullptr, {{items, 0}}};
}
GroupText counted(int g, const char* count, std::vector<const char*> items) {
    return {g, g, LoopKind::Count, 0, count, {{items, 0}}};
}

// The file's 97 groups, in order.
std::vector<GroupText> layoutText() {
    // Entries that span several group numbers (37–38, 54–62, 67–76, 82–85, 93–95) are written out
    // in full because each holds several lines. A line's inner count, such as 129 for
    // ElementValue, makes its items two-dimensional under the outer loop. Group 24 alone loops
    // CountThrough on VoteCount.
    return {
        once(1, {"GameSaveVersion", "GameTitle", "GameRunning", "SettingNumberStyle", "WinYesNoAnswer",
                 "SettingGameSpeed", "SettingSound", "SettingNumberFormat", "ActivityWindowOpen"}),
        once(2, {"WinCaptionRefresh", "WinMainReshow", "CharacterWalking", "PlayerCareerStage"}),
        fixed(
            3, 129,
            {"WinReserved", "WinRefresh", "WinRebuild", "WinArg", "WinTop", "WinLeft", "WinOpen", "WinMode"}),
        fixed(4, 3, {"OutingChosenText"}),
        once(5, {"SerialTalkActive", "ActivityKind", "PlayerAwake", "SlotActiveCount", "PlayerFame",
                 "GameOverReason", "GameReserved", "PlayerDeskFxSprite", "PlayerDeskFxFrame", "PlayerHouse",
                 "NovelChosen"}),
        once(6, {"SkillDrawing", "SkillCulture", "SkillIdea", "SkillCreativity", "SkillKnowledge"}),
        once(7, {"SpeechText", "SpeechShownChars", "TutorialStepLoaded", "SpeechMouthFrame"}),
        once(8, {"StatusAge", "StatusText", "StatusReserved", "ClockSubTicks", "ClockTicksPerStep",
                 "ClockMinute"}),
        once(9, {"ClockYear", "ClockMonth", "ClockDay", "ClockWeekday", "ClockHour"}),
        once(10, {"TutorialStep", "TutorialReserved"}),
        once(11, {"PlayerStaminaCap", "PlayerStamina"}),
        once(12, {"FurnitureBedSprite"}),
        once(13,
             {"SettingToolStyle", "PlayerExperience", "PlayerLevel", "PlayerLastExpGain", "LevelUpMsgPage"}),
        once(14, {"SkillDrawingCap", "SkillCultureCap", "SkillIdeaCap", "SkillCreativityCap",
                  "SkillKnowledgeCap", "ThemeKnowledgeCap"}),
        once(15, {"ActivityCost", "ActivityMinutesLeft", "ActivityMinutesTotal", "ActivityStatus",
                  "ActivityTitle", "PlayerLifeState", "ActivityTimeAdvance"}),
        once(16, {"GainCount", "GainReserved", "GainAnimDelay", "OutingOption", "OutingShownFrame"}),
        fixed(17, 11, {"GainTarget", "GainAmount", "GainSpare"}),
        once(18, {"CandidateCount", "CandidateListCount"}),
        counted(19, "CandidateCount",
                {"CandidateName", "CandidateComment", "CandidateWorkPoints", "CandidateHired",
                 "CandidatePicture", "CandidateListRow", "CandidateOffered"}),
        fixed(20, 13, {"AssistantAtDesk"}),
        fixed(21, 4, {"AssistantDeskFxSprite", "AssistantDeskFxFrame", "AssistantWalking"}),
        fixed(22, 65, {"AwardRankShown"}),
        once(23, {"VoteCount", "CharacterBlockWidth", "PlayerStaminaWarned"}),
        {24, 24, LoopKind::CountThrough, 0, "VoteCount", {{{"VoteName", "VoteChance"}, 0}}},
        once(25, {"LevelUpMsgCount"}),
        fixed(26, 11, {"LevelUpMsg"}),
        once(27, {"ThemeListCount"}),
        fixed(28, 129, {"ThemeListRow"}),
        once(29, {"PlayerMoney", "PlayerName", "PlayerName2", "PlayerPopularityBonus"}),
        once(30, {"TalkCount", "TalkIndex"}),
        fixed(31, 33, {"TalkQueue"}),
        once(32, {"SerialTalkState", "SlotCurrent", "SerialOfferMagazine", "SerialTalkMagazine"}),
        once(33, {"ReviewPhase", "ReviewComic"}),
        once(34, {"AssetRankCount", "AssetRankSortCount"}),
        counted(35, "AssetRankCount",
                {"AssetRankName", "AssetRankAssets", "AssetRankOccupation", "AssetRankSpare", "AssetRankStep",
                 "AssetRankOrder", "AssetRankSortKey"}),
        once(36, {"MarketCount", "SalesRankCount"}),
        {37,
         38,
         LoopKind::Count,
         0,
         "MarketCount",
         {{{"MarketTitle", "MarketCopiesSold", "MarketAuthor", "MarketComic", "MarketBaseSales",
            "MarketMomentum", "MarketVolumeCount", "MarketDaysToNextVolume", "MarketFinalVolume"},
           0},
          {{"SalesRankSlot", "SalesRankCopies", "RivalLaunched", "RivalSlot", "MarketComplete"}, 0}}},
        once(39, {"NovelCount", "NovelTalkKind"}),
        counted(40, "NovelCount", {"NovelTitle", "NovelPublisher", "NovelPopularity", "NovelDescription"}),
        once(41, {"CharacterCount"}),
        counted(42, "CharacterCount",
                {"CharacterState", "CharacterAppearance", "CharacterTargetX", "CharacterTargetY",
                 "CharacterSpare1", "CharacterSpare2", "CharacterSprite", "CharacterDirection",
                 "CharacterWalkFrame", "CharacterAnimCounter", "CharacterDirLatch"}),
        once(43, {"ExistingWorkCount"}),
        counted(
            44, "ExistingWorkCount",
            {"ExistingWorkTitle", "ExistingWorkFame", "ExistingWorkPopularity", "ExistingWorkDescription"}),
        once(45,
             {"OutingCount", "OutingReserved", "ActivityAnimFrame", "OutingChosenId", "ClockMinutesPerStep"}),
        counted(46, "OutingCount",
                {"OutingName", "OutingId", "OutingSpareText", "OutingStatusText", "OutingTitleText",
                 "OutingMinutes", "OutingCost", "OutingDefaultOption"}),
        once(47, {"JobCount", "JobStarted", "JobAnimFrame", "JobChosenId", "JobWage", "JobReserved1",
                  "JobReserved2"}),
        counted(48, "JobCount",
                {"JobName", "JobId", "JobSpareText", "JobMinutes", "JobPay", "JobStatusText", "JobTitleText",
                 "JobStaminaCost"}),
        once(49, {"TrainingCount", "TrainingStarted", "TrainingAnimFrame", "TrainingChosenKind",
                  "TrainingChosenRow", "TrainingReserved1", "TrainingReserved2"}),
        counted(50, "TrainingCount",
                {"TrainingName", "TrainingKind", "TrainingReserved", "TrainingDescription",
                 "TrainingTitleText", "TrainingStatusText", "TrainingMinutes", "TrainingCost",
                 "TrainingStamina"}),
        once(51, {"ThemeCount", "ThemeReserved", "ThemePickCount", "ThemePickTarget"}),
        counted(52, "ThemeCount",
                {"ThemeName", "ThemeKnowledge", "ThemeId", "ThemeKnown", "ThemeKnowledgeDraft",
                 "ThemePickList", "ThemeFactor"}),
        fixed(53, 3, {"DraftSettingUsed", "DraftSettingLevel", "DraftSettingTheme"}),
        {54,
         62,
         LoopKind::Fixed,
         7,
         nullptr,
         {{{"ElementReservedA", "ElementReservedB"}, 65},
          {{"ElementValue", "ElementName"}, 129},
          {{"SlotElementRow", "SlotRating"}, 7},
          {{"SlotSettingTheme", "SlotSettingLevel"}, 3},
          {{"ComicElementRow"}, 641},
          {{"SlotMagazine", "SlotKind", "SlotSerialFee", "ElementCount"}, 0},
          {{"SlotDaysLeft", "SlotWorkNeeded", "SlotExtensions", "SlotReservedA"}, 0},
          {{"SlotScore", "SlotReservedB", "SlotSource"}, 0},
          {{"SlotSerialStarted", "SlotComic", "SlotReservedC"}, 0}}},
        once(63, {"SlotJustFinished", "SlotOfferFee"}),
        fixed(64, 11, {"SlotProgress", "SlotTitle"}),
        once(65, {"ComicPickRow", "MagazinePickRow"}),
        once(66, {"ComicCount", "MagazineOfferDays"}),
        {67,
         76,
         LoopKind::Count,
         0,
         "ComicCount",
         {{{"ComicInstallmentVolume", "VolumePopularity", "VolumeMillionShown", "VolumeCopiesSold",
            "VolumePrice", "VolumeStock"},
           201},
          {{"ComicSettingLevel", "ComicSettingTheme", "ComicReservedA", "ComicSettingUsed",
            "ComicSettingCurrent"},
           3},
          {{"ComicRating", "ComicMerchDone"}, 21},
          {{"ComicReservedB", "ComicReservedC"}, 65},
          {{"ComicTitle", "ComicState", "ComicBaseValue", "ComicCommissioned", "ComicCommissionMagazine",
            "ComicVolumeCount", "ComicWonPrize"},
           0},
          {{"ComicAwardDaysLeft", "ComicAwardEntered", "ComicSubmitMagazine", "ComicMagazine",
            "ComicInstallments", "ComicFee", "ComicReservedD", "ComicReservedE"},
           0},
          {{"ComicStartDate", "ComicEndDate", "ComicSource", "ComicReservedF", "ComicPickList", "ComicScore",
            "ComicFilmAudience", "ComicReturnsWarned"},
           0},
          {{"ComicCopiesTotal", "ComicRank", "ComicAnimeState", "ComicFilmState", "ComicCopiesSold",
            "ComicRoyalties", "ComicAnimeFee"},
           0},
          {{"ComicBottomCount", "ComicReservedG", "ComicTopCount", "ComicAnimeWeekday", "ComicAnimeDaysLeft",
            "ComicFilmDays", "ComicDebutResult"},
           0},
          {{"ComicAnimeEpisodes", "ComicAnimeRating", "ComicInstallmentFee", "ComicReservedH",
            "ComicAnimeLowWeeks", "ComicFilmDaysToRelease", "ComicAwardPlace"},
           0}}},
        once(77, {"MediaOfferWeekday", "MediaOfferFee"}),
        fixed(78, 2, {"MilestoneVolume"}),
        once(79, {"ComicPickCount", "MagazineCommissioning", "SlotBusyCount"}),
        fixed(80, 7, {"SlotWorkPoints", "SlotWorkPointsDraft", "SlotReservedD"}),
        once(81, {"MagazineCount"}),
        {82,
         85,
         LoopKind::Count,
         0,
         "MagazineCount",
         {{{"MagazinePublisherName", "MagazineName", "MagazineDescription", "MagazineFee",
            "MagazineDealState", "MagazineAccepted"},
           0},
          {{"MagazineNumber", "MagazinePublisher", "PublisherRelation", "MagazineRelation",
            "MagazineDeadlineDay", "MagazineFrequency"},
           0},
          {{"MagazineVolumeShare", "MagazineStandard", "MagazineWorkCount", "MagazineVolumePrice",
            "MagazineHasSerial"},
           0},
          {{"PublisherName", "PublisherPrizeEdition", "PublisherPrizeGiven", "PublisherAcceptedCount"}, 0}}},
        once(86, {"PlayerWorkPoints", "PlayerWorkPointsFree", "PlayerPace", "PlayerPacePreview",
                  "PlayerWorkHours", "PlayerWorkInterval", "HoldButton", "HoldRow"}),
        once(87, {"PlayerReserved"}),
        fixed(88, 25, {"EquipmentReserved"}),
        once(89, {"EquipmentSelected"}),
        fixed(90, 11, {"EquipmentName", "EquipmentOwned", "EquipmentWorkPoints", "EquipmentPrice"}),
        fixed(91, 65,
              {"EventDaysLeft", "EventType", "EventComic", "EventMagazine", "EventSerial", "EventTarget"}),
        once(92, {"SpriteReservedA", "SpriteReservedB", "SpriteLast", "SpriteReservedC", "SpriteAllocMark",
                  "SpriteReservedD", "SpriteDrawCount", "SpriteActiveCount"}),
        {93,
         95,
         LoopKind::Fixed,
         501,
         nullptr,
         {{{"SpriteDepth", "SpriteDrawList", "SpriteInUse", "SpriteActiveList"}, 0},
          {{"SpriteX", "SpriteY", "SpriteSrcX", "SpriteSrcY"}, 0},
          {{"SpriteWidth", "SpriteHeight", "SpriteReservedE", "SpriteSortKey"}, 0}}},
        once(96, {"FurnitureCount"}),
        counted(97, "FurnitureCount", {"FurnitureSprite"}),
    };
}

// Counters that size no loop of the file, with the arrays they index.
const std::vector<std::pair<const char*, const char*>> kCounters = {
    {"GainCount", "GainTarget"},
    {"CandidateListCount", "CandidateListRow"},
    {"LevelUpMsgCount", "LevelUpMsg"},
    {"ThemeListCount", "ThemeListRow"},
    {"TalkCount", "TalkQueue"},
    {"TalkIndex", "TalkQueue"},
    {"AssetRankSortCount", "AssetRankOrder"},
    {"SalesRankCount", "SalesRankSlot"},
    {"ThemePickCount", "ThemePickList"},
    {"ComicPickCount", "ComicPickList"},
    {"SlotActiveCount", "SlotKind"},
    {"SlotBusyCount", "SlotKind"},
    {"SpriteDrawCount", "SpriteDrawList"},
    {"SpriteActiveCount", "SpriteActiveList"},
};

// The result of the one build: the groups in file order, the counters' limits, and a message for
// every inconsistency found.
struct Built {
    std::vector<Group> groups;
    std::vector<CounterLimit> counters;
    std::vector<std::string> problems;
};

const Built& built() {
    // Initialising a static local on the first call makes the name lookup and all the checks run
    // once. C++ runs that initialisation once even when several threads call at the same time.
    static const Built b = [] {
        Built out;
        // Maps each name to its index in StateVars. A name listed twice maps to its later index,
        // because the assignment overwrites.
        std::map<std::string_view, int> byName;
        const auto& vars = StateVars();
        for (int k = 0; k < static_cast<int>(vars.size()); ++k)
            byName[vars[static_cast<std::size_t>(k)].name] = k;
        // An unknown name is recorded as a problem and gives -1, so a bad name skips only that
        // item and the rest of the layout is still built. Counter lookups report as group 0.
        auto find = [&](const char* name, int group) {
            auto it = byName.find(name);
            if (it == byName.end()) {
                out.problems.push_back("group " + std::to_string(group) + ": no variable " + name);
                return -1;
            }
            return it->second;
        };
        for (const GroupText& t : layoutText()) {
            Group g{t.first, t.last, t.loop, t.fixed, -1, 0, {}};
            // A looped group indexes every item by its pass, so its items carry one dimension more
            // than in a Once group.
            const int depthOuter = t.loop == LoopKind::Once ? 0 : 1;
            // Starts past any real bound so that the first array lowers it. A looped group none of
            // whose items resolves keeps this value.
            int capacity = 1 << 30;
            if (t.count) g.countVar = find(t.count, t.first);
            for (const LineText& lt : t.lines) {
                Line line;
                line.inner = lt.inner;
                // Example: in entry 54–62, a Fixed loop, the line with inner 129 needs
                // ElementValue to have 2 dimensions, while SlotMagazine on a line with inner 0
                // needs 1.
                const int depth = depthOuter + (lt.inner > 0 ? 1 : 0);
                for (const char* name : lt.items) {
                    const int k = find(name, t.first);
                    if (k < 0) continue;
                    const VarRef& v = vars[static_cast<std::size_t>(k)];
                    // A mismatch is reported, but the item is still kept on the line.
                    if (v.dims != depth)
                        out.problems.push_back("group " + std::to_string(t.first) + ": " + name + " has " +
                                               std::to_string(v.dims) + " dimensions, the line " +
                                               std::to_string(depth));
                    // The passes a looped group can make are bounded by its smallest first
                    // dimension. Arrays reaching index 10 and 12 give a capacity of 11.
                    if (depthOuter == 1 && v.dims >= 1) capacity = std::min(capacity, v.hi1 + 1);
                    // An inner loop of n passes needs a second dimension reaching n-1. For
                    // example, 65 passes fit an array whose hi2 is 64 but not one whose hi2 is 63.
                    if (lt.inner > 0 && v.dims == 2 && lt.inner > v.hi2 + 1)
                        out.problems.push_back("group " + std::to_string(t.first) + ": " + name +
                                               " inner loop past its bound");
                    // In a Once group an inner loop runs over the item's only dimension, so it is
                    // checked against hi1.
                    if (lt.inner > 0 && v.dims == 1 && depthOuter == 0 && lt.inner > v.hi1 + 1)
                        out.problems.push_back("group " + std::to_string(t.first) + ": " + name +
                                               " loop past its bound");
                    line.vars.push_back(k);
                }
                g.lines.push_back(std::move(line));
            }
            // A Once group makes a single pass, whatever its items' sizes.
            g.capacity = depthOuter ? capacity : 1;
            // Only a Fixed loop's pass count is known here; a Count loop's passes come from the
            // counter's value, so for it only the capacity is recorded. For example, fixed(3, 129,
            // …) needs every array in group 3 to reach index 128.
            if (t.loop == LoopKind::Fixed && t.fixed > g.capacity)
                out.problems.push_back("group " + std::to_string(t.first) + ": loop past its arrays");
            out.groups.push_back(std::move(g));
        }
        // Each limit pairs the counter's index with its array's length hi1+1; TalkCount and
        // TalkIndex are both bounded by TalkQueue's length. A pair with an unknown name is dropped
        // once its problem is recorded.
        for (const auto& [counter, array] : kCounters) {
            const int c = find(counter, 0), a = find(array, 0);
            if (c >= 0 && a >= 0) out.counters.push_back({c, vars[static_cast<std::size_t>(a)].hi1 + 1});
        }
        return out;
    }();
    return b;
}

} // namespace

const std::vector<VarRef>& StateVars() {
    using namespace ranges;
    // Each INK_S, INK_A or INK_A2 line of state_vars.inc becomes one entry, in the list's order,
    // with 0, 1 or 2 dimensions and its upper bounds (0 where a dimension is absent). The run and
    // Type arguments are not used here. The ranges namespace is opened so the range expressions in
    // the list can name its members unqualified.
    static const std::vector<VarRef> vars = {
#define INK_S(run, Name, Type, flags, range)                                                                 \
    {#Name, 0, 0, 0, isSaved(flags), &cellOf<&GameState::Name>, range},
#define INK_A(run, Name, Type, hi, flags, range)                                                             \
    {#Name, 1, hi, 0, isSaved(flags), &cellOf<&GameState::Name>, range},
#define INK_A2(run, Name, Type, hi1, hi2, flags, range)                                                      \
    {#Name, 2, hi1, hi2, isSaved(flags), &cellOf<&GameState::Name>, range},
#include "state/state_vars.inc"
#undef INK_S
#undef INK_A
#undef INK_A2
    };
    // built() reads this vector first, so its order fixes the indices stored in every Group, Line
    // and CounterLimit.
    return vars;
}

const std::vector<Group>& SaveLayout() {
    return built().groups;
}
// Returns a copy of the messages. It is empty when every name resolved and every dimension and
// bound agreed.
std::vector<std::string> LayoutProblems() {
    return built().problems;
}
const std::vector<CounterLimit>& CounterLimits() {
    return built().counters;
}

} // namespace ink::save
