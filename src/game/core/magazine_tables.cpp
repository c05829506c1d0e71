/*
 * Holds the ten magazines with their publishers and writes them into the state in two passes over
 * the same rows. The first pass fills the name columns and each publisher's name; the second fills
 * the numbers and attributes. Both passes take rows through TakeRow from MagazineCount, so
 * BuildMagazines sets that counter to 0 before each pass to make row k of both passes the same
 * magazine.
 */
#include "core/content_tables.h"

#include "state/table.h"

namespace ink {

namespace {

// Every magazine is given this frequency value.
constexpr int kWeekly = 2;

struct MagazineRow {
    std::string_view publisherName;
    std::string_view name;
    // One-based; AddMagazine is given publisher - 1 as the PublisherName index.
    int publisher;   // 1..5
    int deadlineDay; // weekday, 0 = Sunday
    double volumeShare;
    double standard;
    int seriesCount;
    int64_t volumePrice;
    int64_t fee;
    std::string_view description;
};

// Publisher 1 owns rows 0 and 1, publisher 2 rows 2 and 3, publisher 3 rows 4 and 5, publisher 4
// row 6 alone and publisher 5 rows 7 to 9.
// clang-format off
constexpr MagazineRow kMagazines[] = {
    {"星鸦社", "周刊少年火花", 1, 4, 19, 240, 15, 400, 1'000'000,
     " 主要刊登少年向的搞笑漫画，人气非常高，投稿也非常难被采用。"},
    {"星鸦社", "周刊运动冲刺", 1, 5, 20, 200, 17, 400, 500'000, " 以运动题材为主，有很多热门连载。"},
    {"青岚书房", "青年潮流周报", 2, 5, 19, 220, 13, 390, 500'000,
     " 青年向的漫画杂志，刊登了很多热门漫画，在招募新人。"},
    {"青岚书房", "周刊小小星球", 2, 2, 19, 200, 16, 390, 1'000'000,
     " 极受孩子欢迎的杂志，很多人气漫画家在连载。"},
    {"桐叶出版", "周刊新芽", 3, 4, 20, 200, 15, 400, 300'000,
     " 每月刊登从读者中征集的漫画，很多人从这里起步成长为职业漫画家。"},
    {"桐叶出版", "周刊午休", 3, 3, 20, 220, 16, 420, 400'000, " 适合在办公室之类的地方阅读。"},
    {"鲸潮社", "周刊少年巨浪", 4, 3, 18, 260, 17, 410, 2'000'000,
     " 超人气杂志，600万本的发行量，想被采用非常困难。"},
    {"墨湖馆", "青年鲸歌", 5, 6, 21, 200, 15, 390, 500'000,
     " 在青年层中人气很高，热门漫画不多，但发行量很大。"},
    {"墨湖馆", "周刊墨湖精选", 5, 2, 19, 200, 15, 400, 1'500'000,
     " 以连载为主，漫画极棒，因大部分是有影响力的漫画家，新人想要刊登会很难。"},
    {"墨湖馆", "少年宝箱", 5, 1, 22, 240, 16, 390, 300'000, " 少年向的漫画杂志，也刊登各式各样的玩具消息。"},
};
// clang-format on

} // namespace

int AddMagazine(GameState& s, std::string_view publisherName, std::string_view magazineName,
                int publisherIndex) {
    // The index is checked before a row is taken, so a bad publisher index takes no magazine row.
    if (publisherIndex < 0 || publisherIndex >= Capacity(s.PublisherName)) return -1;
    int row = TakeRow(s.MagazineCount, s.MagazineName);
    if (row < 0) return -1;
    s.MagazinePublisherName[row] = publisherName;
    s.MagazineName[row] = magazineName;
    // Written once per magazine, so a publisher with several magazines gets its name written
    // again, the same name each time in this table.
    s.PublisherName[publisherIndex] = publisherName;
    return row;
}

int SetMagazineAttributes(GameState& s, int publisher, int number, int frequency, int deadlineDay,
                          double volumeShare, double standard, int seriesCount, int64_t volumePrice,
                          std::string_view description, int64_t fee) {
    // Takes rows against MagazinePublisher's room rather than MagazineName's.
    int row = TakeRow(s.MagazineCount, s.MagazinePublisher);
    if (row < 0) return -1;
    s.MagazinePublisher[row] = publisher;
    s.MagazineNumber[row] = number;
    s.MagazineFrequency[row] = frequency;
    s.MagazineDeadlineDay[row] = deadlineDay;
    s.MagazineVolumeShare[row] = volumeShare;
    s.MagazineStandard[row] = standard;
    s.MagazineWorkCount[row] = seriesCount;
    s.MagazineVolumePrice[row] = volumePrice;
    s.MagazineDescription[row] = description;
    s.MagazineFee[row] = fee;
    return row;
}

void BuildMagazines(GameState& s) {
    // Each pass starts at row 0, so a row gets its attributes where it got its names.
    s.MagazineCount = 0;
    for (const auto& m : kMagazines) AddMagazine(s, m.publisherName, m.name, m.publisher - 1);
    s.MagazineCount = 0;
    // number counts magazines across the whole table, not within a publisher, so row 6, publisher
    // 4's only magazine, gets number 7.
    int number = 1;
    for (const auto& m : kMagazines) {
        // The argument order puts description before fee, unlike the order of the row's fields.
        SetMagazineAttributes(s, m.publisher, number++, kWeekly, m.deadlineDay, m.volumeShare, m.standard,
                              m.seriesCount, m.volumePrice, m.description, m.fee);
    }
}

} // namespace ink
