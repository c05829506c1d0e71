#include <gtest/gtest.h>

#include <memory>

#include "saveload/save_file.h"
#include "state/game_state.h"

using namespace ink;

namespace {

std::unique_ptr<GameState> FreshState() {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    return s;
}

// Two comics; comic 1 has a volume at entry 250 and an installment mark at entry 300.
std::unique_ptr<GameState> LongSerial() {
    auto s = FreshState();
    s->ComicCount = 2;
    s->ComicTitle[0] = "短篇", s->ComicTitle[1] = "长篇";
    s->ComicVolumeCount[1] = 251;
    s->VolumePopularity[1][200] = 7.25;
    s->VolumePopularity[1][250] = 12.5;
    s->VolumeMillionShown[1][250] = 1;
    s->VolumeCopiesSold[1][250] = 1'234'567;
    s->VolumePrice[1][250] = Currency{4'255'000};
    s->VolumeStock[1][250] = 98'765;
    s->ComicInstallmentVolume[1][300] = 251;
    return s;
}

} // namespace

// Entries above 200 come back from the block after the last group; the layout before it is what a
// file without the block holds, and a file without a comic of more than 201 volumes has no block.
TEST(SaveFileVolumesBlock, EntriesAbove200SurviveAndTheLayoutStaysAsBefore) {
    auto s = LongSerial();
    const auto withBlock = save::EncodeSaveFile(*s);
    ASSERT_TRUE(withBlock.problem.empty()) << withBlock.problem;
    auto back = FreshState();
    ASSERT_EQ(save::DecodeSaveFile(withBlock.bytes, *back), std::nullopt);
    EXPECT_DOUBLE_EQ(back->VolumePopularity[1][200], 7.25);
    EXPECT_DOUBLE_EQ(back->VolumePopularity[1][250], 12.5);
    EXPECT_EQ(back->VolumeMillionShown[1][250], 1);
    EXPECT_EQ(back->VolumeCopiesSold[1][250], 1'234'567);
    EXPECT_EQ(back->VolumePrice[1][250], Currency{4'255'000});
    EXPECT_EQ(back->VolumeStock[1][250], 98'765);
    EXPECT_EQ(back->ComicInstallmentVolume[1][300], 251);
    EXPECT_EQ(back->VolumeStock[0][250], 0);

    // Without the entries above 200 the file is the layout and a block without entries, as a comic
    // of more than 201 volumes always has the block; the layout is the beginning of either file.
    auto plain = LongSerial();
    plain->VolumePopularity[1][250] = 0, plain->VolumeMillionShown[1][250] = 0,
    plain->VolumeCopiesSold[1][250] = 0;
    plain->VolumePrice[1][250] = Currency{}, plain->VolumeStock[1][250] = 0,
    plain->ComicInstallmentVolume[1][300] = 0;
    const auto noEntries = save::EncodeSaveFile(*plain);
    const std::string emptyBlock = "\"VolumesBeyond200\",0\r\n";
    ASSERT_GT(noEntries.bytes.size(), emptyBlock.size());
    const std::string layoutOnly = noEntries.bytes.substr(0, noEntries.bytes.size() - emptyBlock.size());
    EXPECT_EQ(noEntries.bytes.substr(layoutOnly.size()), emptyBlock);
    EXPECT_EQ(withBlock.bytes.substr(0, layoutOnly.size()), layoutOnly);
    EXPECT_EQ(withBlock.bytes.substr(layoutOnly.size()),
              "\"VolumesBeyond200\",2\r\n1,250,0,12.5,1,1234567,425.5,98765\r\n1,300,251,0,0,0,0,0\r\n");
    auto other = FreshState();
    ASSERT_EQ(save::DecodeSaveFile(noEntries.bytes, *other), std::nullopt);
    // A file whose comics have at most 201 volumes has no block at all, and reads without it.
    auto shortSerial = std::make_unique<GameState>(*plain);
    shortSerial->ComicVolumeCount[1] = 201;
    const auto noBlock = save::EncodeSaveFile(*shortSerial);
    EXPECT_EQ(noBlock.bytes.find("VolumesBeyond200"), std::string::npos);
    ASSERT_EQ(save::DecodeSaveFile(noBlock.bytes, *other), std::nullopt);
    // Line ends may follow the last item; anything else is more than the file says it holds.
    ASSERT_EQ(save::DecodeSaveFile(withBlock.bytes + "\r\n\n", *other), std::nullopt);
    EXPECT_NE(save::DecodeSaveFile(noBlock.bytes + "\"something else\",1,2\r\n", *other), std::nullopt);

    // A state that an earlier file filled keeps none of its entries above 200 when a file without
    // them is read into it, as a load reads each file into the same kept state.
    ASSERT_EQ(save::DecodeSaveFile(noEntries.bytes, *back), std::nullopt);
    EXPECT_EQ(back->VolumeStock[1][250], 0);
    EXPECT_EQ(back->ComicInstallmentVolume[1][300], 0);
    EXPECT_DOUBLE_EQ(back->VolumePopularity[1][200], 7.25);
}

TEST(SaveFileVolumesBlock, DamagedBlockIsRefused) {
    const std::string layout = [] {
        auto p = FreshState();
        p->ComicCount = 2;
        p->ComicTitle[0] = "短篇", p->ComicTitle[1] = "长篇";
        p->ComicVolumeCount[1] = 251;
        p->VolumePopularity[1][200] = 7.25;
        const std::string bytes = save::EncodeSaveFile(*p).bytes;
        return bytes.substr(0, bytes.find("\"VolumesBeyond200\""));
    }();
    for (const char* block :
         {"\"VolumesBeyond200\",1\r\n1,200,0,1,0,0,0,0\r\n", // an entry of the layout
          "\"VolumesBeyond200\",1\r\n2,250,0,1,0,0,0,0\r\n", // no such comic
          "\"VolumesBeyond200\",1\r\n1,501,0,1,0,0,0,0\r\n", // past the table
          "\"VolumesBeyond200\",2\r\n1,250,0,1,0,0,0,0\r\n", // an entry missing
          "\"VolumesBeyond200\",-1\r\n", "\"VolumesBeyond200\",1\r\n1,250,0,x,0,0,0,0\r\n",
          "", // no block for a comic of 251 volumes
          "\"VolumesBeyond200\",1\r\n1,250,0,1,0,0,0,0\r\n1,251,0,1,0,0,0,0\r\n", // an entry past the count
          "\"VolumesBeyond200\",0,1\r\n", "\"VolumesBeyond201\",0\r\n"}) {
        auto back = FreshState();
        const auto fault = save::DecodeSaveFile(layout + block, *back);
        ASSERT_TRUE(fault.has_value()) << block;
        EXPECT_EQ(fault->rfind("存档文件已损坏，无法读取", 0), 0u) << *fault;
    }
}
