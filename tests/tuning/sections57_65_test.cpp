// The record arrays of sections 57 and 65: calibrated values, and how the images relate to the base and each other.
#include "tests/support/blocks.h"

namespace pq::test {
namespace {

constexpr Request capture{"m030", "capture"};
constexpr Request hdr{"m030", "capture_standard_realityothers_landscape_airawhdrp"};
constexpr Request hdr_face{"m060", "capture_standard_realityothers_landscape_airawhdrpface"};
constexpr Request preview{"m060", "preview"};
constexpr Request moon{"m030", "preview_standard_realityothers_moon"};
constexpr Request video{"m030", "video_standardvideo"};

constexpr std::size_t count57 = 449'408;
constexpr std::size_t count65 = 124'448;

constexpr std::size_t record57(std::size_t index)
{
    return 449'412 + 808 * index;
}

constexpr std::size_t record65(std::size_t index)
{
    return 124'456 + 2'432 * index;
}

TEST(Section57, HoldsItsCalibratedValues)
{
    expect_values({
        {base, count57, i32{19, 50, 50, 75, 64}},
        {base, record57(0) + 184, i32{2, 4, 20, 20, 2, 4, 20, 20, 6, 6, 8, 8}},
        {base, record57(13) + 496, i32{5, 15, 5, 15}},
        {base, record57(16), i32{6'400, 5'500, 7'200}},
        {base, record57(31) + 740, i32{1'024, 32}},
        {capture, record57(0) + 200, i32{1, 2, 14, 14, 3, 3, 5, 5}},
        {capture, record57(31) + 184, i32(48, 3)},
        {hdr, count57, i32{15}},
        {hdr, record57(2) + 496, i32{7, 15, 7, 15}},
        {hdr, record57(14) + 184, i32(48, 1)},
        {hdr_face, record57(3) + 496, i32{5, 10, 5, 10}},
        {preview, count57, i32{11}},
        {moon, count57, i32{19}},
        {moon, record57(5) + 48, i32{32, 32}},
        {moon, record57(5) + 200, i32{0, 0, 5, 5, 2, 2, 3, 3}},
        {video, count57, i32{11}},
        {video, record57(2) + 264, i32(28, 32)},
        {video, record57(2) + 496, i32{60, 64, 60, 64}},
        {video, record57(10) + 184, i32(48, 3)},
    });
}

TEST(Section57, BoundsOfPreviewAndVideoAreTheMidpointsBetweenLevels)
{
    for (const Request& request : {preview, video}) {
        const Block block = block_of(request);
        const auto level = [&](std::size_t index) { return values_at<std::int32_t>(block, record57(index), 1)[0]; };
        constexpr std::size_t last = 10;
        for (std::size_t i = 0; i <= last; ++i) {
            const i32 midpoints{(level(i == 0 ? i : i - 1) + level(i)) / 2,
                                (level(i) + level(i == last ? i : i + 1)) / 2};
            EXPECT_EQ(values_at<std::int32_t>(block, record57(i) + 4, 2), midpoints) << request << ", record " << i;
        }
    }
}

TEST(Section57, FacesChangeOnlyTheLimitsOfTheFirstFourHdrRecords)
{
    const Block plain = block_of(hdr);
    const Block face = block_of(hdr_face);
    std::size_t begin = count57;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(same_bytes(plain, face, {begin, record57(i) + 496}));
        begin = record57(i) + 512;
    }
    EXPECT_TRUE(same_bytes(plain, face, {begin, record57(32)}));
}

TEST(Section57, UpperVideoRecordsAreBaseRecordsUnderNewLevels)
{
    const Block block = block_of(video);
    const Block original = block_of(base);
    for (std::size_t i = 7; i <= 10; ++i)
        EXPECT_TRUE(same_bytes(block, original, {record57(i) + 12, record57(i + 1)}, record57(i + 4) + 12));
}

TEST(Section65, HoldsItsCalibratedValues)
{
    const i32 entries{120, 40, 46, 120, 40, 46, 120, 40, 46, 120, 46, 40, 120, 46, 40, 120, 46, 40};
    expect_values({
        {base, count65, i32{19, 0, 50}},
        {base, record65(1) + 104, f64{8.0}},
        {base, record65(8) + 1'720, i32{292}},
        {base, record65(13) + 2'080, i32{128}},
        {base, record65(31) + 2'408, i32{8'192, 32, 32, 8'192, 32, 32}},
        {capture, record65(9) + 2'084, i32{1'500}},
        {capture, record65(14) + 1'620, entries},
        {hdr, record65(11) + 1'696, i32{1'300}},
        {hdr, record65(14) + 732, i32{0, 32, 120, 120, 0, 0}},
        {hdr, record65(15) + 1'864, entries},
        {preview, record65(5) + 8, i32{48, 32, 128, 0, 200, 0, 200}},
        {preview, record65(9) + 1'768, i32{3'200}},
        {preview, record65(14), i32{3'200}},
        {video, count65, i32{11}},
        {video, record65(3) + 104, f64{6.0}},
        {video, record65(4) + 104, f64{20.0}},
        {video, record65(9), i32{2'600}},
    });
}

TEST(Section65, BothTablesOfABaseRecordHoldTheSameEntries)
{
    const Block block = block_of(base);
    for (std::size_t i = 0; i < 32; ++i)
        EXPECT_TRUE(same_bytes(block, block, {record65(i) + 1'620, record65(i) + 1'692}, record65(i) + 1'864));
}

}
}
