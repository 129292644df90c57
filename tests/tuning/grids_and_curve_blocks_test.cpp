// The grids of section 13 and the five curve blocks: sections 47, 30, 31 and 46, and the unwritten one in their middle.
#include "tests/support/blocks.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace pq::test {
namespace {

constexpr Request m030_preview{"m030", "preview"};
constexpr Request m030_video{"m030", "video_standardvideo"};
constexpr Request m030_hdr_video{"m030", "video_hdrvivid"};
constexpr Request m060_capture{"m060", "capture"};
constexpr Request m060_video{"m060", "video_standardvideo"};

// The curve blocks, by their first byte.
constexpr std::size_t block47 = 547'588;
constexpr std::size_t block30 = 551'808;
constexpr std::size_t unwritten_block = 556'028;
constexpr std::size_t block31 = 560'248;
constexpr std::size_t block46 = 564'468;

constexpr std::size_t table_size = 1'024;
constexpr std::size_t tail_word = 4'188;

constexpr ByteRange tables_of(std::size_t curve_block)
{
    return {curve_block, curve_block + 4 * table_size};
}

TEST(GridsAndCurveBlocks, HoldTheCalibratedValues)
{
    expect_values({
        {base, 0, i32{0, 0, 1, 1, 4000, 3000, 10, 1, 4095, -4096, 1024, 1023}},
        {base, 17'704, i32{64, 4095, -4096}},
        {m030_video, 20, i32{2256, 10}},
        {m060_video, 20, i32{2256, 10}},
        {m060_capture, 20, i32{3000, 10}},
        {m060_capture, 10'360, i32{1025, 1026, 1026, 1027, 1027, 1027, 1027, 1027, 1026, 1025, 1024}},

        {base, block47, i32{0, 400, 802, 1120, 1380}},
        {base, block47 + 3 * table_size, i32{0, 31, 63, 95}},
        {base, block30 + 1'008, i32{16237, 16310, 16382, 16383}},
        {base, block46, i32{0, 1234, 1759, 2160}},
        {m030_video, block47, i32{0, 139, 283, 427, 571}},
        {m030_video, block47 + 512, i32{9398}},
        {m030_video, block30 + 1'008, i32{16255, 16319, 16382, 16383}},

        {base, block30 + tail_word, i32{0}},
        {base, block31 + tail_word, i32{1}},
        {base, block46 + tail_word, i32{1}},
        {m030_preview, block31 + tail_word, i32{1}},
        {m030_video, block31 + tail_word, i32{0}},
        {m030_video, block46 + tail_word, i32{0}},
        {m030_hdr_video, block46 + tail_word, i32{0}},

        {base, 3'744'744, i32{110, 90, 0, 0}},
    });
}

TEST(Grids, EachMeanFollowsItsGrid)
{
    for (const Request request : {base, m030_video, m060_capture, m060_video}) {
        const Block block = block_of(request);
        for (std::size_t record = 28; record < 19'668; record += 1'964) {
            const auto means = values_at<std::int32_t>(block, record + 12, 4);
            for (std::size_t g = 0; g < means.size(); ++g) {
                const auto grid = values_at<std::int32_t>(block, record + 28 + 484 * g, 121);
                EXPECT_NEAR(means[g], std::accumulate(grid.begin(), grid.end(), 0.0) / 121, 1)
                    << request << ", grid " << g << " of the record at " << record;
            }
        }
    }
}

TEST(CurveBlocks, EveryTableRisesOverTheFullRangeAndTheFirstThreeAgree)
{
    for (const Request request : {base, m030_preview, m030_video}) {
        const Block block = block_of(request);
        for (const std::size_t begin : {block47, block30, unwritten_block, block31, block46}) {
            SCOPED_TRACE(testing::Message() << request << ", curve block at " << begin);
            EXPECT_TRUE(same_bytes(block, block, {begin, begin + 2 * table_size}, begin + table_size));
            for (const std::size_t table : {begin, begin + 3 * table_size}) {
                const auto curve = values_at<std::int32_t>(block, table, 256);
                EXPECT_EQ(curve.front(), 0);
                EXPECT_EQ(curve.back(), 16383);
                EXPECT_EQ(std::adjacent_find(curve.begin(), curve.end(), std::greater_equal<>()), curve.end());
            }
        }
    }
}

TEST(CurveBlocks, ShareTheirCurves)
{
    const Block defaults = block_of(base);
    const Block video = block_of(m030_video);
    EXPECT_TRUE(same_bytes(defaults, defaults, tables_of(block31), block30));
    EXPECT_TRUE(same_bytes(video, defaults, {unwritten_block, block31}, block47));
    EXPECT_TRUE(same_bytes(video, video, tables_of(block46), block47));
    EXPECT_TRUE(same_bytes(block_of(m030_preview), video, tables_of(block31), block30));
    EXPECT_TRUE(same_bytes(block_of(m030_hdr_video), defaults, tables_of(block46)));
}

}
}
