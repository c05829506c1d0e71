/*
 * Fills three GameState tables from the constant rows below: assistant candidates, vote entries
 * and the asset ranking. Each Build function walks its table in order and hands every row to the
 * matching Add function. That function asks TakeRow for a row through the table's count and name
 * arrays, then writes the parallel fields of that row. The asset ranking first takes a row for the
 * player, built from PlayerMoney, so the listed rows follow it; PlaceGameStart later writes the
 * player's name into that row.
 */
#include "core/content_tables.h"

#include "state/table.h"

namespace ink {

namespace {

// One person can stand in several tables under one name: the newcomer artist (candidate 1, vote 6,
// asset 5) and the martial artist (candidate 10, asset 40).
constexpr std::string_view kNewcomerArtist = "小松 浩太";
// One constant per person keeps the spelling identical in every table that lists them, so the
// tables can be matched by name.
constexpr std::string_view kMartialArtist = "权藤 猛";
// Comment text shared by two candidate rows, the third and the last, so both always read the same.
constexpr std::string_view kNicknameComment = "人称闪电之笔";

// One assistant candidate; AddAssistantCandidate copies each field unchanged into the Candidate
// arrays of the same row.
struct CandidateRow {
    std::string_view name;
    std::string_view comment;
    // Goes to CandidateWorkPoints; the rows here use 0 to 6.
    int workPoints;
    // Goes to CandidatePicture; the rows here use 1 to 4.
    int picture;
};

// clang-format off
constexpr CandidateRow kCandidates[] = {
    {"田岛 健吾", "拙笨", 2, 1},
    {kNewcomerArtist, "反响很低", 2, 1},
    {"早川 奈绪", kNicknameComment, 5, 2},
    {"村濑 由纪", "还行还行", 4, 2},
    {"大野 进", "普通", 3, 1},
    {"冈部 雅人", "画的很真实", 3, 1},
    {"鹤见 秀树", "原人气漫画家", 4, 1},
    {"宫前 千夏", "左撇子", 3, 2},
    {"朝仓 美铃", "相当有实力", 4, 2},
    {"松永 大辅", "很有想法", 3, 1},
    {kMartialArtist, "空手道很强", 2, 3},
    {"桥爪 玲子", "相当有实力", 5, 3},
    {"古贺 源太郎", "入行50年", 1, 3},
    {"小丸", "无", 0, 1},
    {"根岸 真理", "还行", 4, 4},
    {"平冢 亮", "还过得去", 2, 4},
    {"久住 翔", "很棒", 6, 4},
    {"柚木 葵", "相当好", 4, 4},
    {"三枝 透", kNicknameComment, 5, 2},
};
// clang-format on

struct VoteRow {
    // Empty only in the player's row.
    std::string_view name;
    // Copied into VoteChance as given; the player's row holds 0 until the vote window sets it.
    double chance;
};

// Row 0 is the player: no name, and a chance the vote window sets from the player's fame.
// clang-format off
constexpr VoteRow kVoteEntries[] = {
    {"", 0},
    {"荒井 雄一", 75},
    {"白石 千鹤", 40},
    {"高濑 刚史", 32},
    {"野口 里美", 40},
    {"艾伦·梅菲尔德", 26},
    {kNewcomerArtist, 32},
    {"桧山 洋平", 48},
    {"泷本 遥", 42},
    {"星丸", 56},
    {"蛙太郎", 50},
    {"望月 纱希", 34},
    {"矢岛 聪", 52},
    {"玛丽安·克莱因", 43},
    {"奥寺 拓也", 35},
    {"真锅 京介", 84},
};
// clang-format on

struct AssetRow {
    std::string_view name;
    std::string_view occupation;
    // Whole amount; AddAssetRankEntry also derives AssetRankStep from it.
    int64_t assets;
};

// Rows 1 to 99; row 0 is the player.
// clang-format off
constexpr AssetRow kAssetRanking[] = {
    {"堀内 昭夫", "大手银行干部", 259'874'120},
    {"桐生 隆之", "电脑公司经营者", 1'524'100'000},
    {"仓持 修平", "电脑公司经营者", 1'052'410'000},
    {"宇佐美 胜利", "都市银行总裁", 658'241'241},
    {kNewcomerArtist, "菜鸟漫画家", 3'600},
    {"荻原 敏行", "电影导演", 365'420'000},
    {"卡尔·维森博格", "作曲家", 5'000'000},
    {"入江 美沙", "艺术家", 654'000},
    {"今村 功", "软件开发者", 540'421'024},
    {"岩渕 正吾", "银行行长", 35'200'000},
    {"梅田 贤三", "银行干部", 54'210'250},
    {"江藤 信夫", "电脑公司原社长", 32'540'000},
    {"皮埃尔·拉蒙", "著名漫画家", 32'000'000},
    {"大泽 迅", "吉他演奏家", 325'420'000},
    {"杰克·霍尔布鲁克", "摩托车爱好者", 36'500'040},
    {"片桐 丰", "成金石油", 365'000'420},
    {"加纳 早苗", "网球教练", 5'120'000},
    {"菊地 刚三", "裸体男子", 16'000'000},
    {"久保田 凉", "舞台演员", 21'540'560},
    {"仓田 弘子", "高校教师", 500'000},
    {"黑木 宗一郎", "政治家", 350'002'000},
    {"小岛 源藏", "政治家", 545'211'450},
    {"五十岚 龙平", "汽车工厂社长", 650'000'000},
    {"近藤 庄吉", "家电公司社长", 1'520'000'000},
    {"西条 弥太郎", "家电公司社长", 241'000'000},
    {"酒井 德次郎", "私有铁路会长", 323'500'000},
    {"坂上 房雄", "不动产公司社长", 210'000'200},
    {"佐久间 一平", "漫画家", 51'200'000},
    {"泽村 晴美", "漫画家", 35'640'000},
    {"篠原 纯", "漫画家", 12'800'000},
    {"柴田 三郎", "犯人", 580'000},
    {"岛村 义男", "政治家", 36'000'000},
    {"庄司 万吉", "政治家", 51'202'400},
    {"杉浦 登", "投资家", 235'010},
    {"须藤 卓己", "投资家", 9'870'110},
    {"关口 勇", "英雄", 3'254'210},
    {"千田 铁平", "格斗家", 54'210'000},
    {"夜鸦", "游戏制作人", 68'654'120},
    {"竹内 航", "游戏制作人", 132'454'000},
    {kMartialArtist, "格斗家", 54'200'000},
    {"立花 宗助", "政治家", 354'100'000},
    {"塚本 拓真", "冒险企业社长", 421'501'200},
    {"土屋 金之助", "海产批发商", 98'742'000},
    {"筒井 亮介", "电视演员", 124'542'120},
    {"寺田 正直", "正派的人", 214'568'541},
    {"富永 法子", "律师", 2'410'212},
    {"永井 文彦", "小说家", 5'421'000},
    {"中野 权次", "总会屋先生", 145'875'410},
    {"西川 玄", "总会屋先生", 321'000'000},
    {"西田 音弥", "著名作曲家", 512'100'000},
    {"萩原 富士夫", "大百货公司老板", 1'101'210'101},
    {"服部 真一", "电子学研究人员", 12'454'210},
    {"滨田 光", "著名人", 35'654'210},
    {"早坂 喜八", "漫谈者", 65'421'010},
    {"樋口 守", "道德家", 39'154'210},
    {"平野 彩", "艺术家", 524'121'010},
    {"广濑 通男", "电话公司会长", 1'210'101'000},
    {"福田 匠", "工匠", 654'212'100},
    {"藤井 映二", "电影制片者", 245'124'120},
    {"古川 律", "音乐家", 65'454'545},
    {"星野 镜一", "电影导演", 845'454'100},
    {"堀田 小圆", "落语家", 3'214'210},
    {"前田 疾风", "F1赛车手", 68'754'512},
    {"牧野 重吉", "印刷会社社长", 654'210'000},
    {"增田 恭子", "作家", 24'541'210},
    {"丸山 开", "先驱者", 65'487'999},
    {"三浦 国光", "内阁总理大臣", 365'421},
    {"水谷 洁", "清洁工", 745'121'000},
    {"南 大吉", "成金石油", 1'325'412'000},
    {"目黑 凛", "演员", 324'444'444},
    {"森田 康介", "医生", 500'000'000},
    {"八木 金造", "银行会长", 321'000'000},
    {"安田 顺", "绝好调", 124'000'000},
    {"柳田 飞鸟", "运动员", 68'000'000},
    {"山口 健司", "企业家", 100'000'000},
    {"山下 绘里", "艺术家", 63'542'100},
    {"横山 宗近", "著名财团会长", 454'124'100},
    {"吉川 驹雄", "马主", 30'000'000},
    {"若林 骏", "马主", 230'000'000},
    {"和田 圭", "程式设计员", 354'212'000},
    {"渡会 秋人", "著名演出家", 65'421'000},
    {"佐伯 琴音", "音乐家", 354'219'901},
    {"日野 学", "研究者", 686'554'512},
    {"浅野 星也", "艺人", 755'442'211},
    {"今井 铁之助", "铁路公司会长", 985'200'000},
    {"大矶 金作", "高利贷名誉会长", 1'201'010'000},
    {"奈良 七郎", "管理者", 77'777'777},
    {"根本 玉次", "柏青哥者", 3'600'000},
    {"神田 绫乃", "设计师", 68'686'868},
    {"三好 田兵卫", "地主", 1'321'212'120},
    {"鹰野 征二", "企业掠夺者", 875'421'000},
    {"泷川 勤", "中小企业社长", 354'210'000},
    {"石冢 地平", "不动产会长", 99'954'545},
    {"秋山 典彦", "出版社专员", 1'010'101'245},
    {"有马 翔一", "职业高尔夫手", 666'666'666},
    {"饭岛 刀平", "评论家", 50'000'000},
    {"乌丸 万亭", "超落语家", 35'656'500},
    {"本乡 鸣海", "小说家", 986'565'600},
    {"保坂 路夫", "铁路研究家", 999'998'750},
};
// clang-format on

constexpr double kAssetStepDivisor = 200'000;

} // namespace

// Returns the row written, or -1 when TakeRow gives a negative row, in which case none of the
// Candidate arrays is touched.
int AddAssistantCandidate(GameState& s, std::string_view name, std::string_view comment, int workPoints,
                          int picture) {
    int row = TakeRow(s.CandidateCount, s.CandidateName);
    if (row < 0) return -1;
    s.CandidateName[row] = name;
    s.CandidateComment[row] = comment;
    s.CandidateWorkPoints[row] = workPoints;
    s.CandidatePicture[row] = picture;
    return row;
}

// Same rule as for candidates: name and chance go into the row TakeRow picked through VoteCount
// and VoteName, or -1 comes back and nothing is written.
int AddVoteEntry(GameState& s, std::string_view name, double chance) {
    int row = TakeRow(s.VoteCount, s.VoteName);
    if (row < 0) return -1;
    s.VoteName[row] = name;
    s.VoteChance[row] = chance;
    return row;
}

int AddAssetRankEntry(GameState& s, std::string_view name, std::string_view occupation, int64_t assets) {
    int row = TakeRow(s.AssetRankCount, s.AssetRankName);
    if (row < 0) return -1;
    s.AssetRankName[row] = name;
    s.AssetRankOccupation[row] = occupation;
    // Step is the amount divided by 200,000 as a double: 259,874,120 gives 1299.3706 and 3,600
    // gives 0.018.
    s.AssetRankStep[row] = static_cast<double>(assets) / kAssetStepDivisor;
    s.AssetRankAssets[row] = assets;
    // The spare field of every new row starts at Value(0).
    s.AssetRankSpare[row] = Value(0);
    return row;
}

// Return values are ignored, so a candidate that TakeRow refuses is left out without notice.
void BuildCandidates(GameState& s) {
    for (const auto& c : kCandidates) AddAssistantCandidate(s, c.name, c.comment, c.workPoints, c.picture);
}

// The player's empty row is the first entry in the table, so it is added before any named entrant;
// refused rows are dropped as for candidates.
void BuildVoteEntries(GameState& s) {
    for (const auto& v : kVoteEntries) AddVoteEntry(s, v.name, v.chance);
}

void BuildAssetRanking(GameState& s) {
    // Player row first, with an empty name and the current PlayerMoney as assets; its step follows
    // the same division, so 1,000,000 gives 5.
    AddAssetRankEntry(s, "", "漫画家", s.PlayerMoney);
    for (const auto& a : kAssetRanking) AddAssetRankEntry(s, a.name, a.occupation, a.assets);
}

} // namespace ink
