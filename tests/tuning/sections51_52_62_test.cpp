// Sections 51, 52 and 62: arrays of records, one to a level.
#include "tests/support/blocks.h"

namespace pq::test {
namespace {

constexpr Request capture{"m030", "capture"};
constexpr Request yuv{"m060", "capture_standard_realityothers_landscape_yuv"};
constexpr Request preview{"m030", "preview"};
constexpr Request moon{"m060", "preview_standard_realityothers_moon"};
constexpr Request vivid_others{"m030", "preview_standard_realityothers_vividothers"};
constexpr Request standardvideo{"m030", "video_standardvideo"};
constexpr Request hdrvivid{"m060", "video_hdrvivid"};
constexpr Request dualvideo{"m060", "video_standardvideo_dualvideo"};

struct RecordArray {
    std::size_t count_at;
    std::size_t record_size;

    [[nodiscard]] constexpr std::size_t at(std::size_t record, std::size_t word = 0) const
    {
        return count_at + 4 + record * record_size + word * 4;
    }
};

constexpr RecordArray section51{202'396, 700};
constexpr RecordArray section52{3'104'992, 308};
constexpr RecordArray section62{2'983'064, 652};
constexpr std::size_t coefficients = 202'336;

i32 levels_in_use(Request request, RecordArray array)
{
    const Block block = block_of(request);
    i32 levels(values_at<std::uint32_t>(block, array.count_at, 1).front());
    for (std::size_t record = 0; record < levels.size(); ++record) {
        levels[record] = values_at<std::int32_t>(block, array.at(record), 1).front();
    }
    return levels;
}

TEST(Sections51And52And62, HoldTheirCalibratedValues)
{
    expect_values({
        {base, 202'312, f64{2.5518477705e-06, 0.0002185444366173, 0}},
        {base, 202'392, i32{3300, 19, 50, 0, 0, 0}},
        {base, section51.at(4, 90), i32{12, 32, 64, 96, 128, 256}},
        {base, section51.at(31, 56), i32{6, 10}},
        {capture, section51.at(15), i32{12'800}},
        {yuv, coefficients, f64{3.4547e-12, -1.22081998e-08, 0.000911070562359, 0, 2.5518477705e-06}},
        {preview, coefficients + 32, f64{2.5518477705e-06, 0.000218544436617, 0}},
        {preview, section51.at(3, 32), i32{15, 5, 128}},
        {moon, section51.at(0, 14), i32{40, 25}},
        {vivid_others, section51.at(6, 90), i32{8, 16, 46, 68, 128, 480, 78, 68, 62, 108, 320, 512, 512}},
        {standardvideo, section51.at(2, 28), i32{88, 108, 40, 84}},
        {hdrvivid, section51.at(2, 28), i32{82, 48, 80, 90}},
        {hdrvivid, section51.at(1, 100), i32{110, 1536, 1536}},

        {base, section52.at(16, 65), i32{15'000, 25'000}},
        {preview, section52.at(16, 65), i32{170'000, 170'000}},
        {preview, section52.at(17, 64), i32{9300}},
        {hdrvivid, section52.at(7, 21), i32(8, 215)},

        {base, section62.at(9, 103), u16{4078, 1024, 4000, 260}},
        {base, section62.at(31, 161), i32{0, 100}},
        {capture, section62.at(13, 11), i32{6, 3300}},
        {preview, section62.at(9, 102), u16{0, 0, 4078, 256, 1024, 1028}},
        {preview, section62.at(14, 54), i32{3, 3, 3, 3, 2, 2, 2, 2}},
        {vivid_others, section62.at(10, 10), i32{1, 2, 180}},
        {vivid_others, section62.at(3, 13), u8{64, 64, 64, 48, 48, 32, 16, 4, 2, 1, 0}},
        {standardvideo, section62.at(8, 11), i32{18, 18}},
        {dualvideo, section62.at(8, 13), u8{80, 72, 68, 64, 64, 64, 64, 56, 48, 40, 32, 32, 32, 16, 16, 8, 8, 4, 2}},
    });
}

TEST(Sections51And52And62, CountTheLevelsOfTheirStream)
{
    const i32 preview_levels{50, 100, 150, 200, 400, 600, 700, 800, 1200, 1600, 2200, 2800, 3200};
    EXPECT_EQ(levels_in_use(preview, section51), preview_levels);
    EXPECT_EQ(levels_in_use(vivid_others, section51), preview_levels);
    EXPECT_EQ(levels_in_use(moon, section51), (i32{50, 100, 200, 400, 600, 700, 800, 1200, 1600, 2200, 2800, 3200}));

    i32 video_levels{50, 100, 200, 400, 600, 800, 1200, 1600, 2000, 2600, 3200};
    EXPECT_EQ(levels_in_use(hdrvivid, section51), video_levels);
    EXPECT_EQ(levels_in_use(standardvideo, section52), video_levels);

    // Section 62 also counts four records that keep their base levels.
    video_levels.insert(video_levels.end(), {1600, 2200, 2800, 3500});
    EXPECT_EQ(levels_in_use(standardvideo, section62), video_levels);
    EXPECT_EQ(levels_in_use(dualvideo, section62), video_levels);
}

TEST(Sections51And52And62, YuvAddsOnlyTheCoefficientsToCapture)
{
    const Block plain = block_of(capture);
    EXPECT_EQ(values_at<double>(plain, coefficients, 7), f64(7, 0.0));
    EXPECT_TRUE(same_bytes(block_of(yuv), plain, {coefficients + 56, section51.at(32)}));
}

TEST(Sections51And52And62, TheVideoFormatsAgreeAboveTheThreeLowestLevels)
{
    EXPECT_TRUE(same_bytes(block_of(hdrvivid), block_of(standardvideo), {section51.at(3), section51.at(32)}));
}

TEST(Sections51And52And62, DualvideoTakesOverBaseRecordsBeyondItsOwnCurve)
{
    const Block image = block_of(dualvideo);
    const Block original = block_of(base);
    std::size_t record = 0;
    for (const std::size_t source : {0U, 1U, 3U, 5U, 7U, 9U, 10U, 11U, 12U, 13U, 14U}) {
        const ByteRange rest{section62.at(record, 18), section62.at(record + 1)};
        EXPECT_TRUE(same_bytes(image, original, rest, section62.at(source, 18))) << "record " << record;
        ++record;
    }
}

}
}
