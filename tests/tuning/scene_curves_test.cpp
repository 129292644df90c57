// The small sections that scenes decide: 3 and 26 to 29.
#include "tests/support/blocks.h"

#include <algorithm>
#include <functional>

namespace pq::test {
namespace {

constexpr Request still{"m030", "capture"};
constexpr Request moon{"m030", "capture_standard_realityothers_moon"};
constexpr Request smooth_flower{"m060", "preview_standard_realityothers_smoothflower"};
constexpr Request vivid_flower{"m030", "preview_standard_realityothers_vividflower"};
constexpr Request smooth_others{"m060", "capture_standard_realityothers_smoothothers"};
constexpr Request vivid_others{"m030", "capture_standard_realityothers_vividothers"};
constexpr Request smooth_pet{"m030", "capture_standard_zothers_smoothpet"};
constexpr Request vivid_night{"m060", "capture_standard_zothers_vividnight"};
constexpr Request vivid_food{"m060", "preview_standard_zothers_vividfood"};
constexpr Request video{"m060", "video_standardvideo"};
constexpr Request hdrvivid{"m030", "video_hdrvivid"};
constexpr Request video_portrait{"m060", "video_hdrvivid_standard_portrait"};
constexpr Request video_others{"m030", "video_standardvideo_standard_smooth4k"};

constexpr std::size_t section26_record(std::size_t index)
{
    return 497'624 + 244 * index;
}
constexpr std::size_t section27_first(std::size_t index)
{
    return 512'992 + 2'172 * index;
}
constexpr std::size_t section27_second(std::size_t index)
{
    return section27_first(index) + 1'032;
}
constexpr std::size_t section27_points = 257;

TEST(SceneCurves, CalibratedValuesReachTheBlock)
{
    expect_values({
        // Section 3
        {base, 3'017'816, i32{0, 1166, 1556, -1484}},
        {base, 3'018'276, i32{-224, 0}},
        {vivid_flower, 3'017'816, i32{1, 1166}},
        {smooth_flower, 3'017'816, i32{2, -779, -2505}},
        {smooth_flower, 3'017'944, i32{0, -1321, -1904}},
        {smooth_flower, 3'018'272, i32{186, -504}},

        // Section 26
        {base, 498'860, i32{200, 190, 180, 170}},
        {base, 499'888, i32{100, 103, 107, 111, 115}},
        {base, 504'104, i32{63, 50, 42, 23, 10, 6, 4}},
        {still, 499'404, i32{100, 105, 115, 125, 140}},
        {still, 499'628, i32{100, 100, 100}},
        {video, 499'388, i32{125, 105, 105}},
        {video_portrait, 498'436, i32{110, 120, 125, 135}},
        {smooth_flower, 499'844, i32{350, 300, 270}},
        {smooth_flower, 504'108, i32{57, 45, 23}},
        {smooth_pet, 498'624, i32{300, 300, 270}},
        {smooth_pet, 504'108, i32{63, 50, 40, 30, 20, 15}},
        {vivid_night, 497'684, i32{250, 250, 200}},
        {vivid_food, 497'684, i32{250, 250, 170}},
        {smooth_others, 499'132, i32{286, 150, 100}},
        {video_others, 499'396, i32{125, 150, 150, 150, 150, 170}},

        // Section 27
        {base, 515'132, i32{0, 0, 41, 0, 1024, 256, 90, 80}},
        {base, 516'196, i32{0, 2, 4, 6, 10}},
        {base, 529'228, i32{0, 11, 20, 26}},
        {still, 529'228, i32{0, 4, 8, 12}},
        {hdrvivid, 534'680, i32{128, 65'535}},
        {smooth_others, 517'848, i32{565, 569}},
        {smooth_others, 520'020, i32{597, 600}},
        {smooth_flower, 515'676, i32{565, 569}},
        {smooth_flower, 517'848, i32{526, 530}},
        {vivid_others, 533'052, i32{527, 531}},
        {vivid_flower, 517'848, i32{527, 531}},
        {vivid_flower, 533'556, i32{1009, 1016, 1023}},
        {smooth_pet, 512'996, i32{8, 16, 25, 33}},

        // Sections 28 and 29
        {base, 571'180, f32{1.4F, 1.1F}},
        {base, 571'200, i32{1024, 974, 919}},
        {base, 636'100, f32{0.6F, 0.4F, 0.3F}},
        {base, 636'188, i32{1024, 896, 768}},
        {still, 581'776, f32{1.6F, 0, 1.6F, 0, 1.2F, 0}},
        {still, 592'396, f32{1.7F, 1.2F}},
        {smooth_others, 592'600, f32{0.025F, 0.015F, 0.0125F}},
        {moon, 592'384, f32(8, 0)},
        {moon, 636'088, f32(8, 0)},
    });
}

TEST(SceneCurves, FlowerAndPetCurvesOfSection26MirrorEachOther)
{
    for (const Request request : {smooth_flower, smooth_pet}) {
        const Block block = block_of(request);
        for (std::size_t record = 0; record < 10; ++record) {
            const auto both = values_at<std::int32_t>(block, section26_record(record), 34);
            EXPECT_EQ(both, i32(both.rbegin(), both.rend())) << request << ", record " << record;
        }
    }
}

TEST(SceneCurves, EveryCurveOfSection27RisesOverTheFullRange)
{
    for (const Request request :
         {base, still, hdrvivid, smooth_flower, vivid_flower, smooth_others, vivid_others, smooth_pet}) {
        const Block block = block_of(request);
        for (std::size_t record = 0; record < 10; ++record) {
            for (const std::size_t offset : {section27_first(record), section27_second(record)}) {
                SCOPED_TRACE(testing::Message() << request << ", curve at " << offset);
                const auto curve = values_at<std::int32_t>(block, offset, section27_points);
                EXPECT_EQ(curve.front(), 0);
                EXPECT_EQ(curve.back(), 1023);
                EXPECT_TRUE(std::adjacent_find(curve.begin(), curve.end(), std::greater_equal<>()) == curve.end());
            }
        }
    }
}

TEST(SceneCurves, StreamsStraightenTheSecondCurveOfSection27AndScenesDoNot)
{
    const Block defaults = block_of(base);
    const auto second = [](const Block& block, std::size_t record) {
        return values_at<std::int32_t>(block, section27_second(record), section27_points);
    };
    const auto straight = values_at<std::int32_t>(defaults, section27_first(0), section27_points);

    for (const Request request : {still, hdrvivid}) {
        const Block block = block_of(request);
        for (std::size_t record = 0; record < 10; ++record) {
            EXPECT_EQ(second(block, record), straight) << request << ", record " << record;
        }
    }
    const Block scene = block_of(video_others);
    for (std::size_t record = 0; record < 10; ++record) {
        EXPECT_EQ(second(scene, record), second(defaults, record)) << "record " << record;
        EXPECT_NE(second(scene, record), straight) << "record " << record;
    }
}

}
}
