// Section 17: calibrated values of the base content and of every image, and what the images share.
#include "tests/support/blocks.h"

#include <algorithm>

namespace pq::test {
namespace {

constexpr Request smooth_flower{"m030", "capture_standard_realityothers_smoothflower"};
constexpr Request vivid_flower{"m030", "capture_standard_realityothers_vividflower"};
constexpr Request smooth_greenplant{"m030", "capture_standard_realityothers_smoothgreenplant"};
constexpr Request vivid_greenplant{"m030", "capture_standard_realityothers_vividgreenplant"};
constexpr Request smooth_others{"m030", "capture_standard_realityothers_smoothothers"};
constexpr Request vivid_others{"m030", "capture_standard_realityothers_vividothers"};
constexpr Request bluesky{"m030", "preview_standard_zothers_bluesky"};
constexpr Request smooth_bluesky{"m030", "preview_standard_zothers_smoothbluesky"};
constexpr Request vivid_bluesky{"m030", "preview_standard_zothers_vividbluesky"};
constexpr Request food{"m030", "preview_standard_zothers_food"};
constexpr Request smooth_food{"m030", "preview_standard_zothers_smoothfood"};
constexpr Request vivid_food{"m030", "preview_standard_zothers_vividfood"};
constexpr Request night{"m060", "preview_standard_zothers_night"};
constexpr Request smooth_night{"m060", "preview_standard_zothers_smoothnight"};
constexpr Request vivid_night{"m060", "preview_standard_zothers_vividnight"};
constexpr Request sunset{"m060", "preview_standard_zothers_sunset"};
constexpr Request styled_sunset{"m060", "preview_standard_zothers_vividsunset"};
constexpr Request supernight{"m060", "preview_standard_zothers_supernight"};
constexpr Request smooth_supernight{"m060", "preview_standard_zothers_smoothsupernight"};
constexpr Request vivid_supernight{"m060", "preview_standard_zothers_vividsupernight"};
constexpr Request pet{"m060", "preview_standard_zothers_pet"};
constexpr Request portrait{"m060", "preview_standard_zportrait_portrait"};
constexpr Request smooth_portrait{"m060", "capture_standard_zportrait_smoothportrait"};
constexpr Request vivid_portrait{"m060", "capture_standard_zportrait_vividportrait"};
constexpr Request video_others{"m030", "video_standardvideo_standard_smooth4k"};
constexpr Request video_portrait{"m060", "video_hdrvivid_standard_vividportrait"};

constexpr ByteRange section{280'848, 449'168};
constexpr std::size_t columns = 17;
constexpr std::size_t entries = 48 * columns; // of a grid, and of a quarter of a table

constexpr std::size_t table(std::size_t index)
{
    return 280'916 + index * 4 * entries;
}

constexpr std::size_t grid(std::size_t index)
{
    return 354'388 + index * 2 * entries;
}

TEST(Section17, BaseHoldsItsCalibratedValues)
{
    expect_values({
        {base, 280'848, i32{0, 3, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 5, 5, 5, 0, 60}},
        {base, 280'916, u8(65'280, 128)},
        {base, 346'196, i32{1, 1, 0, 0, 100, 104, 108, 111, 113, 112}},
        {base, 346'580, i32{33, 42, 50, 59}},
        {base, 349'272, i32{179, 186, 192, 198}},
        {base, 350'064, i32{320, 150, -10, -9}},
        {base, 353'708, i32{32, 32, 0, 32, 64, 64, 128, 128, -19}},
        {base, 354'112, i32{192, 128, 160, 128, 0, 0, 256}},
        {base, 380'498, u16{128, 160}},
        {base, 406'596, u16{160, 152, 144, 144, 144, 144, 144, 144}},
        {base, 449'160, i32{176, 189, 256}},
    });
}

TEST(Section17, ImagesHoldTheirCalibratedValues)
{
    expect_values({
        {smooth_flower, 280'916, u8{128, 152, 152, 150, 148}},
        {smooth_flower, 348'712, i32{179, 190, 202, 213, 224, 235, 238}},
        {vivid_flower, 354'388, u16{28, 87, 115, 120}},
        {smooth_greenplant, 280'848, i32{8, 3, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0}},
        {smooth_greenplant, 382'132, u16{128, 174, 165, 158}},
        {vivid_greenplant, 280'916, u8{128, 174, 165, 158}},
        {smooth_others, 347'844, i32{1, 60}},
        {vivid_others, 280'920, u8{142, 146, 147, 149}},
        {bluesky, 346'212, i32{104, 107, 110, 112, 115}},
        {bluesky, 348'416, i32{229, 239, 250, 256}},
        {smooth_bluesky, 346'212, i32{105, 108, 110, 114, 117}},
        {smooth_bluesky, 355'382, u16{123, 123}},
        {vivid_bluesky, 355'382, u16{128, 128}},
        {food, 313'560, u8{120, 122, 124, 130}},
        {smooth_food, 380'508, u16{135, 140, 138, 137}},
        {vivid_food, 280'920, u8{154, 174, 169, 164}},
        {vivid_food, 280'892, i32{0}},
        {night, 313'556, u8{213, 141, 86, 93}},
        {smooth_night, 354'416, u16{128, 139, 64}},
        {vivid_night, 380'506, u16{143, 162, 188}},
        {sunset, 354'392, u16{170, 150, 130}},
        {styled_sunset, 380'500, u16{128, 252, 215}},
        {supernight, 280'916, u8{128, 229, 176}},
        {smooth_supernight, 280'920, u8{162, 208, 208}},
        {vivid_supernight, 380'506, u16{162, 191, 234}},
        {pet, 380'500, u16{128, 131, 136, 140}},
        {portrait, 354'592, u16{134, 122, 121, 120}},
        {portrait, 449'156, i32{125, 134, 144}},
        {smooth_portrait, 350'064, i32{384, 128}},
        {smooth_portrait, 430'460, i32{13, 26, 39, 51}},
        {vivid_portrait, 380'526, u16{138, 136, 132, 128}},
        {video_others, 280'848, i32{18, 3, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1}},
        {video_portrait, 280'848, i32{2, 3, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1}},
    });
}

TEST(Section17, VividStyleDiffersFromSmoothOnlyInItsOwnPlaces)
{
    const struct {
        Request smooth, vivid;
        std::vector<ByteRange> own;
    } cases[] = {
        {smooth_flower, vivid_flower, {{grid(0), grid(1)}, {grid(16), grid(17)}}},
        {smooth_greenplant, vivid_greenplant, {{table(0), table(7)}, {table(10), table(13)}}},
        {smooth_others, vivid_others, {{table(0), table(7)}}},
        {smooth_bluesky, vivid_bluesky, {{355'306, 355'426}}},
        {smooth_food,
         vivid_food,
         {{280'892, 280'896}, {table(0), table(7)}, {table(10), table(17)}, {grid(16), grid(17)}}},
        {smooth_night, vivid_night, {{grid(16), grid(17)}}},
        {smooth_supernight, vivid_supernight, {{grid(16), grid(17)}}},
        {smooth_portrait, vivid_portrait, {{grid(16), grid(17)}}},
    };
    for (const auto& [smooth, vivid, own] : cases) {
        SCOPED_TRACE(vivid);
        const Block a = block_of(smooth);
        const Block b = block_of(vivid);
        std::size_t shared_from = section.begin;
        for (const ByteRange range : own) {
            EXPECT_TRUE(same_bytes(a, b, {shared_from, range.begin}));
            EXPECT_FALSE(same_bytes(a, b, range));
            shared_from = range.end;
        }
        EXPECT_TRUE(same_bytes(a, b, {shared_from, section.end}));
    }
}

TEST(Section17, ScenesShareTablesAndGrids)
{
    const struct {
        Request a, b;
        ByteRange range;
    } cases[] = {
        {night, sunset, {table(0), table(20)}},
        {smooth_night, styled_sunset, {table(0), table(20)}},
        {smooth_portrait, video_portrait, {table(0), table(20)}},
        {smooth_flower, smooth_greenplant, {table(17), table(20)}},
        {vivid_flower, smooth_greenplant, {grid(0), grid(1)}},
        {smooth_others, video_others, {table(7), table(10)}},
        {smooth_others, video_others, {grid(16), grid(17)}},
        {bluesky, smooth_portrait, {346'196, 349'288}},
    };
    for (const auto& [a, b, range] : cases)
        EXPECT_TRUE(same_bytes(block_of(a), block_of(b), range)) << a << " and " << b;
}

TEST(Section17, SomeGridsRepeatEveryQuarterOfATable)
{
    const struct {
        Request request;
        std::size_t grid_index, table_index;
    } cases[] = {
        {smooth_others, 0, 16}, {smooth_others, 1, 12}, {vivid_food, 0, 16}, {vivid_food, 16, 6}, {portrait, 0, 12},
    };
    for (const auto& [request, grid_index, table_index] : cases) {
        const Block block = block_of(request);
        const u16 wide = values_at<std::uint16_t>(block, grid(grid_index), entries);
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            const u8 narrow = values_at<std::uint8_t>(block, table(table_index) + quarter * entries, entries);
            EXPECT_TRUE(std::equal(wide.begin(), wide.end(), narrow.begin())) << request << ", grid " << grid_index;
        }
    }
}

}
}
