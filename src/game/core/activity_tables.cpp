/*
 * Fills the outing, side-job and training tables of the game state from constant rows. Each Add
 * function takes the next row of its table through TakeRow, copies its arguments into the parallel
 * columns at that row and returns the row. Each Build function walks its constant array in order
 * and calls its Add once per entry. Outings and side jobs get ids counting from 1 in array order.
 * Training courses all share one length, cost and stamina drain.
 */
#include "core/content_tables.h"

#include "state/table.h"

namespace ink {

namespace {

// One outing destination, listed in the order its id counts. minutes, cost and the three texts are
// copied unchanged into the state's Outing columns.
struct OutingRow {
    std::string_view name;
    int minutes;
    int64_t cost;
    std::string_view titleText;
    std::string_view statusText;
    std::string_view spareText;
    int defaultOption; // the chooser's option button, inside the destination's own frame
};

// Ids are the row plus 1.
// clang-format off
constexpr OutingRow kOutings[] = {
    {"散步", 60, 0, "散步中", "正散步着", "散步中", 10},
    {"买书读", 60, 1000, "读书中", "正读着书", "读书中", 1},
    {"前往观战", 120, 3000, "鉴赏中", "正在看电影", "观战中", 18},
    {"去玩柏青哥", 90, 2000, "玩柏青哥中", "正在玩柏青哥", "玩柏青哥中", 6},
    {"去看电影", 120, 1800, "鉴赏中", "正在鉴赏电影", "鉴赏中", 27},
    {"去社会参观", 120, 3600, "参观中", "社会参观", "参观中", 24},
    {"去电玩中心", 90, 2000, "游戏中", "正在去游戏中心", "游戏中", 16},
    {"去赛马", 60, 2000, "赛马中", "正在赛马", "赛马中", 9},
    {"去博物馆", 90, 2500, "参观中", "正在博物馆参观", "参观中", 33},
    {"去购物", 60, 2000, "购物中", "正在购物", "购物中", 35},
};
// clang-format on

struct SideJobRow {
    // One side job. Its pay, minutes and staminaCost go into the Job columns. Only statusText
    // differs by row among its texts.
    std::string_view name;
    int minutes;
    int64_t pay;
    double staminaCost;
    std::string_view statusText;
};

// Every side job shares this title text and this spare text; BuildSideJobs passes both to each
// row.
constexpr std::string_view kJobTitleText = "正在打工";
constexpr std::string_view kJobSpareText = "打工中";

// Ids are the row plus 1.
// clang-format off
constexpr SideJobRow kSideJobs[] = {
    {"速食店", 300, 3900, 4, "在速食店打工中"},
    {"电视台广告", 360, 20000, 4, "在电视台打工中"},
    {"体育馆", 300, 15000, 4, "在体育馆打工中"},
    {"食品公司", 240, 12000, 4, "在食品公司打工中"},
    {"计算机公司", 360, 25000, 4, "在计算机公司打工中"},
    {"电影摄影棚", 360, 28000, 4, "在电影摄影棚打工中"},
    {"职业介绍所", 420, 30000, 2, "在职业介绍所打工中"},
    {"游乐场", 240, 20000, 4, "在游乐场打工中"},
    {"地铁工地", 360, 30000, 6, "在地铁工地打工中"},
    {"拉面屋", 180, 10000, 4, "在拉面屋打工中"},
    {"谍报组织", 240, 50000, 4, "在谍报组织打工中"},
    {"鬼屋", 300, 14800, 4, "在鬼屋打工中"},
    {"飞机场", 300, 24800, 4, "在飞机场打工中"},
    {"文化设施", 240, 9000, 4, "在文化设施打工中"},
    {"新技术研究所", 240, 25000, 4, "在新技术研究所打工中"},
    {"游戏公司", 180, 6000, 4, "在游戏公司打工中"},
    {"旧书屋", 180, 4000, 2, "在旧书屋打工中"},
    {"警察局", 240, 10000, 4, "在警察局打工中"},
    {"古城修复现场", 180, 20000, 5, "在古城修复现场打工中"},
    {"牧场", 300, 18000, 4, "在牧场打工中"},
    {"涉谷的时尚店", 180, 21000, 4, "在涉谷的时尚店打工中"},
    {"生物研究所", 180, 14000, 4, "在生物研究所打工中"},
};
// clang-format on

struct TrainingRow {
    int kind;              // the skill it trains
    std::string_view name; // also the status text
    std::string_view description;
    std::string_view titleText;
};

// Every training course shares this length, cost and stamina. BuildTrainingCourses passes them to
// each row, so a course's kind and texts are all that set it apart.
constexpr int kTrainingMinutes = 600;
constexpr int64_t kTrainingCost = 3000;
constexpr double kTrainingStamina = 5;

// clang-format off
constexpr TrainingRow kTrainingCourses[] = {
    {6, "进行教养的修行", "进行教养的修行，教养能够得到提升。", "教养修行中"},
    {7, "进行构思力的修行", "进行构思力的修行。构思力能够得到提升。", "构思力修行中"},
    {8, "进行知识的修行", "进行知识的修行。知识能够得到提升。", "智力修行中"},
    {9, "进行创造力的修行", "进行创造力的修行。创造力能够得到提升。", "创造力修行中"},
    {10, "进行画功的修行", "进行画功的修行。画功能够得到提升。", "画功修行中"},
};
// clang-format on

} // namespace

// The texts come in the order spare, status, title, which differs from OutingRow's field order, so
// a caller must match arguments by name. When TakeRow gives a negative row, the function returns
// -1 with nothing written.
int AddOuting(GameState& s, int minutes, int64_t cost, int defaultOption, std::string_view name,
              std::string_view spareText, std::string_view statusText, std::string_view titleText, int id) {
    int row = TakeRow(s.OutingCount, s.OutingName);
    if (row < 0) return -1;
    s.OutingName[row] = name;
    s.OutingId[row] = id;
    s.OutingSpareText[row] = spareText;
    s.OutingStatusText[row] = statusText;
    s.OutingTitleText[row] = titleText;
    s.OutingMinutes[row] = minutes;
    s.OutingCost[row] = cost;
    s.OutingDefaultOption[row] = defaultOption;
    return row;
}

// Works like AddOuting, on the Job columns: a negative row from TakeRow returns -1 and writes
// nothing.
int AddSideJob(GameState& s, int minutes, int64_t pay, double staminaCost, std::string_view name,
               std::string_view spareText, std::string_view statusText, std::string_view titleText, int id) {
    int row = TakeRow(s.JobCount, s.JobName);
    if (row < 0) return -1;
    s.JobName[row] = name;
    s.JobId[row] = id;
    s.JobSpareText[row] = spareText;
    s.JobMinutes[row] = minutes;
    s.JobPay[row] = pay;
    s.JobStatusText[row] = statusText;
    s.JobTitleText[row] = titleText;
    s.JobStaminaCost[row] = staminaCost;
    return row;
}

// Works like AddOuting, on the Training columns. reserved is stored as given, and statusText comes
// last after titleText.
int AddTrainingCourse(GameState& s, int minutes, int64_t cost, double stamina, std::string_view name,
                      std::string_view reserved, std::string_view description, std::string_view titleText,
                      std::string_view statusText, int kind) {
    int row = TakeRow(s.TrainingCount, s.TrainingName);
    if (row < 0) return -1;
    s.TrainingName[row] = name;
    s.TrainingKind[row] = kind;
    s.TrainingReserved[row] = reserved;
    s.TrainingDescription[row] = description;
    s.TrainingTitleText[row] = titleText;
    s.TrainingStatusText[row] = statusText;
    s.TrainingMinutes[row] = minutes;
    s.TrainingCost[row] = cost;
    s.TrainingStamina[row] = stamina;
    return row;
}

void BuildTrainingCourses(GameState& s) {
    for (const auto& t : kTrainingCourses) {
        // Each course's name is passed again as its status text, and its reserved text is empty.
        // For example, the kind 6 row gets the title "教养修行中" and the status "进行教养的修行".
        AddTrainingCourse(s, kTrainingMinutes, kTrainingCost, kTrainingStamina, t.name, "", t.description,
                          t.titleText, t.name, t.kind);
    }
}

// Ids follow array order from 1. For example, 前往观战 is the third row, so it gets id 3 with 120
// minutes and cost 3000.
void BuildOutings(GameState& s) {
    int id = 1;
    for (const auto& o : kOutings) {
        AddOuting(s, o.minutes, o.cost, o.defaultOption, o.name, o.spareText, o.statusText, o.titleText,
                  id++);
    }
}

// Ids count from 1 as with outings. For example, 谍报组织 is the eleventh row, so it gets id 11,
// paying 50000 for 240 minutes at a stamina cost of 4.
void BuildSideJobs(GameState& s) {
    int id = 1;
    for (const auto& j : kSideJobs) {
        AddSideJob(s, j.minutes, j.pay, j.staminaCost, j.name, kJobSpareText, j.statusText, kJobTitleText,
                   id++);
    }
}

} // namespace ink
