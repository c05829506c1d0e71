/*
 * Holds the constant comic content (page formats, readerships, genres, themes, novels and existing
 * works) and appends it to the game state's tables. Each Add function claims the next row through
 * TakeRow, which advances the table's counter or yields -1 when the table is full, and then writes
 * that row's parallel columns. The Build functions walk the constant arrays in order, so a table's
 * row numbers follow array order. Elements keep one counter per category, so formats, audiences
 * and genres are each numbered from their own counter.
 */
#include "core/content_tables.h"

#include "state/table.h"

namespace ink {

namespace {

// Shared by the three element kinds: the category picks both the counter and the columns, so each
// category numbers its rows on its own. The row is claimed against ElementName's room and checked
// before any column is written, so a full category gets nothing written.
int AddElement(GameState& s, int category, std::string_view name, double value) {
    int row = TakeRow(s.ElementCount[category], s.ElementName[category]);
    if (row < 0) return -1;
    s.ElementName[category][row] = name;
    s.ElementValue[category][row] = value;
    return row;
}

// One element constant: its display name and the value stored in ElementValue for its row.
struct ElementRow {
    std::string_view name;
    double value;
};

// When BuildComicElements runs on counters at 0, these four become format rows 0 to 3, the
// audiences become audience rows 0 to 3 and the genres become genre rows 0 to 2.
constexpr ElementRow kFormats[] = {{"12页", 40}, {"22页", 40}, {"34页", 40}, {"四格漫画", 20}};
constexpr ElementRow kAudiences[] = {{"少年层", 30}, {"少女层", 22}, {"青年层", 26}, {"一般层", 22}};
constexpr ElementRow kGenres[] = {{"搞笑漫画", 20}, {"剧情漫画", 23}, {"纪实漫画", 12}};

// Row order matters: the lists show rows in this order, and adaptations and plagiarised works take
// three neighbouring rows. Id 42 stands on two rows.
struct ThemeRow {
    // Stored in ThemeId, apart from the row number: the row is the theme's place in this array and
    // the id is the number given here, so row 0 carries id 24 and row 1 carries id 87.
    int id;
    std::string_view name;
    // Written to ThemeFactor as it stands.
    double factor;
};

// clang-format off
constexpr ThemeRow kThemes[] = {
    {24, "企业战士", 1},
    {87, "技术研究所", 1.2},
    {10, "上班族", 1},
    {89, "旧书屋", 1.1},
    {51, "消防员", 0.8},
    {34, "间谍", 1.4},
    {84, "谍报成员", 1.4},
    {3, "警察官", 2},
    {95, "杀人事件", 1.2},
    {28, "漫画家", 1.2},
    {48, "小说家", 0.6},
    {42, "医生", 0.9},
    {4, "暴力团", 1.1},
    {5, "西部剧", 1.2},
    {6, "侦探物", 1.3},
    {7, "刑事物", 1.1},
    {11, "战争", 0.5},
    {12, "中世", 0.6},
    {13, "冒险", 0.8},
    {14, "空手", 0.7},
    {15, "柔道", 0.7},
    {16, "职业摔跤", 0.2},
    {49, "高尔夫", 0.8},
    {55, "棒球", 1},
    {69, "棒球监督", 1},
    {61, "赛车比赛", 0.6},
    {70, "足球", 0.01},
    {62, "足球教练", 0.01},
    {81, "篮球", 3},
    {29, "中国拳术", 1.4},
    {40, "F1赛车", 1.1},
    {72, "汽车", 1.3},
    {17, "百货公司", 1.5},
    {92, "时尚", 1.1},
    {18, "旅馆", 1.6},
    {75, "便利店", 0.8},
    {19, "古代历史", 0.6},
    {20, "近未来", 1.9},
    {93, "生物技术", 2},
    {94, "克隆技术", 1.6},
    {21, "寿司屋", 1.4},
    {82, "拉面", 2},
    {83, "烹调", 1},
    {22, "柏青哥", 1.3},
    {23, "赌博", 1},
    {9, "赛马", 1},
    {90, "牧场", 0.8},
    {91, "纯种马", 1.1},
    {25, "新闻播音员", 0.8},
    {26, "相声", 0.6},
    {0, "火车", 2},
    {1, "新干线", 2},
    {80, "地下铁", 2},
    {85, "飞机", 1},
    {86, "跑道", 1},
    {73, "空姐", 1.3},
    {2, "宇宙", 2},
    {27, "幻想", 1.2},
    {41, "魔法使", 1.1},
    {30, "机器人", 0.9},
    {32, "海贼", 1.1},
    {37, "神社", 1},
    {38, "寺庙", 1},
    {39, "城堡", 1},
    {42, "恋爱", 1.2},
    {54, "爱情喜剧", 1.2},
    {76, "大学", 0.8},
    {77, "高校", 0.8},
    {78, "中学", 0.8},
    {79, "小学", 0.8},
    {43, "世界旅行", 1},
    {44, "监狱", 0.8},
    {45, "动物园", 1.1},
    {46, "饲养连续剧", 0.8},
    {47, "盆栽", 0.5},
    {50, "锦标赛", 0.6},
    {52, "妖术使", 1},
    {53, "妖怪", 1.4},
    {8, "有钱人", 1.1},
    {56, "成金石油", 0.3},
    {59, "某宝藏", 2},
    {60, "不良", 1},
    {63, "东京", 1.3},
    {64, "计算机", 1.1},
    {57, "互联网", 1.2},
    {58, "骇客", 1.3},
    {31, "软件开发", 1.3},
    {65, "电视游戏", 1.3},
    {88, "电玩中心", 1.3},
    {71, "科幻", 2},
    {36, "时间机器", 1.2},
    {35, "原始时代", 0.8},
    {74, "恐龙", 0.6},
    {33, "历史剧", 1.1},
    {66, "武士", 1.1},
    {67, "江户商人", 1.1},
    {68, "将军", 1.1},
};
// clang-format on

struct WorkRow {
    std::string_view title;
    int first; // novels: publisher number; existing works: fame
    // Written to NovelPopularity or ExistingWorkPopularity; every row in both work tables uses a
    // value from 1 to 5.
    int popularity;
    std::string_view description;
};

// Two works stand in both tables under one title: "星之海盗团" (novel 9, existing work 15) and
// "忍者列车" (novel 33, existing work 27).
// clang-format off
constexpr WorkRow kNovels[] = {
    {"雾港的邮差", 1, 4, "港口小城的温情故事"},
    {"第七号车厢", 1, 2, "铁路迷喜欢的悬疑"},
    {"银杏坂的下午", 1, 2, "平淡的青春小说"},
    {"夜行的猫", 1, 4, "女性读者很多"},
    {"千年雪原", 1, 5, "百万畅销的冒险巨作"},
    {"灯塔的最后一夜", 1, 3, "评价稳定的文艺作品"},
    {"蓝色棒球帽", 2, 4, "热血的棒球小说"},
    {"狐狸新娘与雨", 2, 4, "妖怪题材的奇幻"},
    {"税务员的日记", 2, 1, "几乎没人读过"},
    {"星之海盗团", 2, 5, "漫画版也很有名"},
    {"月下拉面摊", 2, 4, "美食题材的人气作"},
    {"时间旅人的遗书", 2, 5, "累计销量超过三百万"},
    {"盆栽与我", 2, 1, "读者层很窄"},
    {"红砖仓库的秘密", 2, 3, "推理迷的话题作"},
    {"小镇议会纪事", 3, 1, "内容过于朴素"},
    {"铁皮少女的夏天", 3, 3, "科幻爱好者的最爱"},
    {"茶屋的剑客", 3, 3, "历史小说的佳作"},
    {"沉默的病房", 3, 2, "医疗题材"},
    {"天空赛道", 4, 3, "赛车小说"},
    {"纯种马之歌", 4, 5, "赛马迷必读的名作"},
    {"屋顶侦探社", 4, 3, "学生读者多"},
    {"柏青哥王者", 4, 2, "一部分人狂热支持"},
    {"第三次世界旅行", 4, 4, "旅行题材人气作"},
    {"龙与银铃", 4, 5, "奇幻小说的金字塔"},
    {"东京地下迷宫", 4, 5, "话题不断的大热作"},
    {"恐龙归来之日", 4, 5, "拍成电影也大卖"},
    {"外科医生的决断", 4, 3, "医疗剧的原作"},
    {"将军家的厨师", 4, 5, "全国都在读"},
    {"我的便利店", 4, 1, "新人的处女作"},
    {"骇客之夜", 4, 1, "销量惨淡"},
    {"宇宙电梯", 4, 5, "获得多项文学奖"},
    {"废校的钢琴", 5, 2, "小众的怀旧作品"},
    {"旧书屋的店主", 5, 3, "旧书爱好者推荐"},
    {"忍者列车", 5, 5, "漫画版同样有人气"},
    {"寺庙的猫住持", 5, 2, "治愈系的小品"},
    {"拳击场的雨", 2, 5, "男性读者压倒性支持"},
    {"初恋时刻表", 5, 5, "少女们的圣经"},
    {"海产批发商的女儿", 5, 2, "平凡的家庭故事"},
    {"克隆人的眼泪", 5, 3, "生物技术题材"},
};
// clang-format on

// clang-format off
constexpr WorkRow kExistingWorks[] = {
    {"烈火厨房", 3, 4, "料理漫画的代表作"},
    {"小枫的伞", 2, 1, "小众的少女漫画"},
    {"外星人上班族", 3, 2, "上班族爱读的搞笑"},
    {"野菜侦探", 1, 1, "几乎没人知道"},
    {"银河棒球部", 3, 5, "少年们都在读"},
    {"龙之剑士传", 5, 5, "国民级的冒险漫画"},
    {"无名的四格", 0, 1, "无名作者的作品"},
    {"便利店战记", 2, 2, "打工族的共鸣"},
    {"格斗老将传", 4, 2, "老读者怀念的名作"},
    {"弯道猎豹", 4, 4, "赛车漫画的经典"},
    {"课后魔法使", 2, 3, "小学生喜欢"},
    {"侦探少年K", 5, 3, "长期连载的推理"},
    {"恋爱计算题", 4, 5, "少女们的热门话题"},
    {"钢铁机兵团", 5, 5, "动画化大成功"},
    {"拉面之魂", 2, 4, "美食迷追捧"},
    {"星之海盗团", 5, 5, "小说改编的大热作"},
    {"擂台摔跤物语", 4, 4, "格斗迷热爱"},
    {"盆栽大师", 3, 1, "题材太冷门"},
    {"高校相声部", 4, 2, "有名但不再流行"},
    {"我家的仓鼠", 1, 1, "知道的人很少"},
    {"柔道一直线", 2, 4, "体育漫画的新星"},
    {"妖怪长屋", 5, 5, "几代人都读过"},
    {"云端乘务日记", 4, 3, "成年女性读者多"},
    {"时间巡查员", 2, 3, "科幻迷喜爱"},
    {"百货公司的幽灵", 1, 1, "连载很快结束"},
    {"绿茵少年团", 4, 4, "运动漫画人气作"},
    {"骰子之王", 3, 5, "成年人热烈支持"},
    {"忍者列车", 4, 4, "小说改编的名作"},
    {"海底城堡", 3, 2, "冒险迷喜欢"},
    {"中学生社长", 1, 1, "反响平平"},
    {"浪人与猫", 5, 5, "时代剧漫画的巅峰"},
    {"克隆少年", 4, 3, "话题性很高"},
    {"超时空恐龙队", 5, 5, "男孩子们的最爱"},
    {"消防队之歌", 2, 2, "踏实的职业漫画"},
};
// clang-format on

} // namespace

// Each of these three fixes the category for AddElement, so the name and value land in that
// category's columns.
int AddFormatElement(GameState& s, std::string_view name, double value) {
    return AddElement(s, ELEMENT_FORMAT, name, value);
}

int AddAudienceElement(GameState& s, std::string_view name, double value) {
    return AddElement(s, ELEMENT_AUDIENCE, name, value);
}

int AddGenreElement(GameState& s, std::string_view name, double value) {
    return AddElement(s, ELEMENT_GENRE, name, value);
}

// Claims a row against ThemeName's room and stores the id as given, so two rows may share one id,
// as the two id-42 rows do.
int AddTheme(GameState& s, int id, std::string_view name, double knowledge, double factor) {
    int row = TakeRow(s.ThemeCount, s.ThemeName);
    if (row < 0) return -1;
    s.ThemeId[row] = id;
    s.ThemeName[row] = name;
    s.ThemeKnowledge[row] = knowledge;
    s.ThemeFactor[row] = factor;
    if (knowledge > 0) s.ThemeKnown[row] = 1;
    return row;
}

// The publisher is stored as the plain number from the table (1 to 5 in kNovels), not as an index.
int AddNovel(GameState& s, std::string_view title, int publisher, int popularity,
             std::string_view description) {
    int row = TakeRow(s.NovelCount, s.NovelTitle);
    if (row < 0) return -1;
    s.NovelTitle[row] = title;
    s.NovelPublisher[row] = publisher;
    s.NovelPopularity[row] = popularity;
    s.NovelDescription[row] = description;
    return row;
}

// The row's first value lands in ExistingWorkFame; a fame of 0, as one row has, is stored like any
// other value.
int AddExistingWork(GameState& s, std::string_view title, int fame, int popularity,
                    std::string_view description) {
    int row = TakeRow(s.ExistingWorkCount, s.ExistingWorkTitle);
    if (row < 0) return -1;
    s.ExistingWorkTitle[row] = title;
    s.ExistingWorkFame[row] = fame;
    s.ExistingWorkPopularity[row] = popularity;
    s.ExistingWorkDescription[row] = description;
    return row;
}

// The three loops fill three separate category counters, so their order does not change any row
// number.
void BuildComicElements(GameState& s) {
    for (const auto& r : kFormats) AddFormatElement(s, r.name, r.value);
    for (const auto& r : kAudiences) AddAudienceElement(s, r.name, r.value);
    for (const auto& r : kGenres) AddGenreElement(s, r.name, r.value);
}

void BuildExistingWorks(GameState& s) {
    for (const auto& r : kExistingWorks) AddExistingWork(s, r.title, r.first, r.popularity, r.description);
}

void BuildNovels(GameState& s) {
    for (const auto& r : kNovels) AddNovel(s, r.title, r.first, r.popularity, r.description);
}

// Passes knowledge 0, so no theme is marked known here and ThemeKnown keeps what the state already
// held.
void BuildThemes(GameState& s) {
    for (const auto& r : kThemes) AddTheme(s, r.id, r.name, 0, r.factor);
}

} // namespace ink
