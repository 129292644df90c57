// The small sections that streams and video formats decide: 0, 1, 4, 15, 16, 19, 23, 40, 44 and 67.
#include "tests/support/blocks.h"

#include <algorithm>
#include <array>

namespace pq::test {
namespace {

constexpr Request capture{"m030", "capture"};
constexpr Request preview{"m060", "preview"};
constexpr Request standardvideo{"m030", "video_standardvideo"};
constexpr Request hdrvivid{"m060", "video_hdrvivid"};
constexpr Request dualvideo{"m030", "video_standardvideo_dualvideo"};

constexpr std::size_t section19_word(std::size_t record, std::size_t word)
{
    return 1'525'120 + 160 * record + 4 * word;
}

constexpr std::size_t section23_word(std::size_t record, std::size_t word)
{
    return 83'792 + 128 * record + 4 * word;
}

TEST(StreamSettings, CalibratedValuesReachTheBlock)
{
    expect_values({
        // Section 0
        {base, 3'005'752, i32{10, 30, 50, 65, 80}},
        {capture, 3'013'084, i32{60'000, 16'384}},
        {preview, 3'013'984, i32{300, 2852, 256, 5663, 256, 10'000, 281}},
        {standardvideo, 3'008'672, i32{72, 68, 60, 58, 54, 44}},
        {standardvideo, 3'015'776, i32{3072, 4096, 5120, 6144, 7168}},
        {hdrvivid, 3'008'672, i32{72, 65, 56, 54, 52, 44}},
        {dualvideo, 3'013'856, i32{2835, 256, 3465, 256, 5500, 275}},
        // Section 1
        {base, 3'050'136, i32{1}},
        {hdrvivid, 3'049'784, f32{0.09F, 0.7F, 0.18F, 0.7F}},
        // Section 4
        {capture, 112'788, i32{80, 60, 60}},
        {preview, 109'028, i32{40, 25, 25}},
        {hdrvivid, 109'028, i32{80, 50, 50}},
        {standardvideo, 109'028, i32{320, 200, 200}},
        // Sections 16 and 15, and the flag of section 15 between their spans
        {hdrvivid, 3'104'912, i32{0, 1253, -229, 0, -42, 1065, 0, -20, -80, 1123, 1, 771, 203, 47}},
        {standardvideo, 3'104'952, i32{1, 1253, -229, 0, -42, 1065, 0, -20, -80, 1123}},
        // Section 19
        {base, 1'525'116, i32{19, 0, 50, 75, 500}},
        {base, section19_word(15, 1), i32{4250, 5700}},
        {base, section19_word(31, 36), i32{64, 64, 64, 64}},
        {capture, 1'525'116, i32{19, 1, 50, 75, 500, 10, 32, 96, 128, 196, 225}},
        {preview, section19_word(14, 25), i32{3, 3}},
        {hdrvivid, section19_word(7, 25), i32{26, 26}},
        {dualvideo, section19_word(7, 25), i32{32, 20}},
        {dualvideo, section19_word(11, 0), i32{1, 1400, 1900}},
        // Section 23
        {base, 83'768, i32{32, 0, 15'000}},
        {base, section23_word(30, 27), i32{12'800, 150'000}},
        {capture, section23_word(6, 5), i32{1, 3, 1, 60, 130, 30}},
        {capture, section23_word(7, 5), i32{2, 3, 2, 188, 0, 52}},
        {preview, section23_word(4, 7), i32{2, 188, 0, 52, 95, 95}},
        {standardvideo, section23_word(3, 27), i32{400}},
        // Section 40
        {capture, 3'079'356, i32{100, 120}},
        {preview, 3'079'356, i32{30, 40}},
        {standardvideo, 3'079'356, i32{0, 0}},
        // Section 44
        {preview, 3'114'916, i32{6400, 4800, 2000, 10, -30, 0}},
        {preview, 3'114'940, f32{0.001F}},
        {hdrvivid, 3'114'944, i32{1}},
        // Section 67
        {standardvideo, 3'205'108, i32{27, 92, 9, 497, 463, 64, 64, 454, 506}},
        {hdrvivid, 3'205'108, i32{34, 87, 8, 494, 466, 64, 64, 453, 507}},
    });
}

TEST(StreamSettings, NoRowOfTheStillGridRises)
{
    const Block block = block_of(preview);
    for (std::size_t row = 0; row < 8; ++row) {
        const i32 values = values_at<std::int32_t>(block, 3'008'368 + 56 * row, 14);
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << "row " << row;
    }
}

TEST(StreamSettings, CountedRecordsOfSection19CoverTheLevelsWithoutGaps)
{
    for (const Request request : {base, capture, preview, standardvideo, dualvideo}) {
        const Block block = block_of(request);
        const std::size_t count = values_at<std::uint32_t>(block, 1'525'116, 1).front();
        std::int32_t reached = 50;
        for (std::size_t record = 0; record < count; ++record) {
            const i32 bounds = values_at<std::int32_t>(block, section19_word(record, 1), 2);
            EXPECT_EQ(bounds[0], reached) << request << ", record " << record;
            EXPECT_LT(bounds[0], bounds[1]) << request << ", record " << record;
            reached = bounds[1];
        }
        EXPECT_GE(reached, 3200) << request;
    }
}

TEST(StreamSettings, VideoTakesItsRecordsOfSection19FromTheBaseContent)
{
    constexpr std::array<std::size_t, 11> chosen{0, 1, 3, 5, 7, 9, 10, 11, 12, 13, 14};
    const Block defaults = block_of(base);
    const Block dual = block_of(dualvideo);
    const Block standard = block_of(standardvideo);
    for (std::size_t record = 0; record < chosen.size(); ++record) {
        const std::size_t begin = section19_word(record, 3);
        const std::size_t source = section19_word(chosen[record], 3);
        EXPECT_TRUE(same_bytes(dual, defaults, {begin, section19_word(record, 40)}, source)) << record;
        EXPECT_TRUE(same_bytes(standard, defaults, {begin, section19_word(record, 25)}, source)) << record;
    }
}

}
}
