// What module m060 decides for all its use cases (sections 6, 18 and 43), section 14, and the dual cameras' instances
// of two of them: section 69 of 14, and section 70 of 18.
#include "pq_setting.h"
#include "tests/support/blocks.h"

#include <algorithm>

namespace pq::test {
namespace {

constexpr Request m060{"m060", ""};
constexpr Request k508dun{"dualcam_k508dun_m030_m060", ""};
constexpr Request k541tem_m030{"dualcam_k541tem_m060_m030", ""};
constexpr Request k541tem_m060{"dualcam_k541tem_m060_m060", ""};
constexpr Request k552sop{"dualcam_k552sop_m060_m030", ""};

constexpr ByteRange section14{242'252, 280'792};
constexpr ByteRange section18{3'114'968, 3'124'126};
constexpr std::size_t section69_begin = 3'222'596;
constexpr std::size_t section70_begin = 3'261'208;

Block awb_block_of(Request request)
{
    Block awb(awb_block.size());
    char key[key_capacity] = "";
    EXPECT_EQ(getAlgoPqSetting(request.use_case, key, request.module, awb.data(), awb_block.size(), "awbAlgo"), 0)
        << request;
    return awb;
}

TEST(ModulesAndDualcam, BlocksHoldTheCalibratedValues)
{
    expect_values({
        // Section 6
        {base, 2'601'980, f32{-0.0060861F, 0.215566F, 0.0810872F, 0, 0, 0, 0.524754F}},
        {m060, 2'601'980, f32{0.0566014F, 0.000217657F, 0.0000112591F, 0, 0, 0, 0.393095F}},
        {m060, 2'628'548, u16{14'704, 750, 14'106, 737, 13'567, 724}},
        {m060, 2'628'976, u16{2473, 382, 14'995}},
        {m060, 2'646'296, u16{65'535}},
        {m060, 2'651'972, u16{866, 1287, 880, 1287, 893, 1287}},
        {m060, 2'675'488, u16{2343}},
        // Section 43
        {base, 1'780'976, i32{1023}},
        {base, 1'796'744, i32{200, 552, 234, 40, 1024, 13, 6, 0, 0}},
        {m060, 1'712'340, f32{1}},
        {m060, 1'785'840, i32{12, 11, 16, 14, 1, 14, 3, 0, -1}},
        {m060, 1'796'744, i32{200, 576, 232, 40, 1024, 12, 7, 0, 0}},
        // Sections 18 and 70
        {base, 3'115'004, i32{3033, 2095, 143, 47, 3234, -75, -60, 72, 3184}},
        {m060, 3'114'968, i32{1112, 782, 58, 73, 1112, -22, -429, -566, 964}},
        {m060, 3'115'428, i32{-22}},
        {m060, 3'124'120, i16{6644, 2673, 6428}},
        {k541tem_m030, 3'261'208, i32{1331, 1016, 49, -34, 1292, -27, 74, 148, 1524}},
        {k541tem_m030, 3'270'360, i16{7881, 3065, 7582}},
        {k541tem_m060, 3'261'208, i32{1433, 1131, 71, 73, 1441, -11, -587, -938, 1336}},
        {k541tem_m060, 3'269'848, i32{1194, 268, 934, 343}},
        {k541tem_m060, 3'270'328, i16{4814, 2908, 5550}},
        {k541tem_m060, 3'270'360, i16{6644, 2673, 6428}},
        {k552sop, 3'269'880, i32{598, 586, 554, 623}},
        {k552sop, 3'270'328, i16{5368, 3174, 5335}},
        // Sections 14 and 69. The curves are integers in the base image and floats in every other.
        {base, 279'600, i32{165, 150, 600, 800}},
        {{"m030", "capture"}, 279'576, i32{75, 60, 45}},
        {{"m060", "preview"}, 280'500, f32{0.025F, 0.015F, -0.025F, -0.02F}},
        {{"m030", "video"}, 242'252, i32{128}},
        {{"m030", "video"}, 279'668, f32{-0.07F, -0.035F, 0, 0.035F, 0.07F}},
        {{"m060", "video"}, 280'788, f32{0.005F}},
        {{k552sop.module, "video_hdrvivid"}, 3'260'192, f32{0.016F, 0.008F, 0, -0.01F}},
        {{k508dun.module, "video_hdrvivid"}, 3'260'724, f32{0.02F, 0.025F, 0.025F, 0.01F}},
    });
}

TEST(ModulesAndDualcam, AwbBlockOfM060DiffersFromThatOfM030OnlyInItsFields)
{
    const Block of_m030 = awb_block_of({"m030", "capture"});
    Block of_m060 = awb_block_of({"m060", "capture"});
    EXPECT_TRUE(same_bytes(block_of(base), of_m030, awb_block, 0));
    EXPECT_TRUE(same_bytes(block_of(m060), of_m060, awb_block, 0));
    EXPECT_EQ(values_at<std::uint16_t>(of_m030, 0, 4), (u16{353, 575, 351, 512}));
    EXPECT_EQ(values_at<std::uint16_t>(of_m060, 0, 4), (u16{355, 566, 353, 501}));

    // Every field differs, and once they are all put back nothing else does.
    constexpr ByteRange fields[] = {{0, 36},          {68, 76},         {38'584, 38'588}, {38'692, 38'704},
                                    {38'716, 38'728}, {65'260, 83'404}, {83'404, 112'204}};
    for (const ByteRange field : fields) {
        EXPECT_FALSE(same_bytes(of_m060, of_m030, field)) << "at " << field.begin;
        std::copy_n(&of_m030[field.begin], field.size(), &of_m060[field.begin]);
    }
    EXPECT_TRUE(same_bytes(of_m060, of_m030, {0, awb_block.size()}));
}

TEST(ModulesAndDualcam, BaseImageRepeatsSections14And18WithTheirSurroundings)
{
    const Block block = block_of(base);
    EXPECT_TRUE(same_bytes(block, block, {224'798, 280'848}, 3'205'142));
    EXPECT_TRUE(same_bytes(block, block, {3'114'944, 3'205'100}, 3'261'184));
}

TEST(ModulesAndDualcam, DualCamerasRepeatTheImagesOfTheirFallbackModule)
{
    for (const char* use_case : {"capture", "video"}) {
        const Block block = block_of({k552sop.module, use_case});
        EXPECT_TRUE(same_bytes(block, block, section14, section69_begin)) << use_case;
    }
    const Block block = block_of(k508dun);
    EXPECT_TRUE(same_bytes(block, block, section18, section70_begin));
}

TEST(ModulesAndDualcam, MatricesAreLargestOnTheDiagonal)
{
    for (const Request request : {base, k508dun, k541tem_m030, k541tem_m060, k552sop}) {
        const Block block = block_of(request);
        for (std::size_t matrix = 0; matrix < 60; ++matrix) {
            const i32 m = values_at<std::int32_t>(block, section70_begin + 36 * matrix, 9);
            EXPECT_GT(std::min({m[0], m[4], m[8]}), std::max({m[1], m[2], m[3], m[5], m[6], m[7]}))
                << request << ", matrix " << matrix;
        }
    }
}

TEST(ModulesAndDualcam, GridsOfM060Repeat)
{
    const Block block = block_of(m060);
    const auto grid = [](std::size_t index) { return 1'552'196 + 5'084 * index; };
    EXPECT_TRUE(same_bytes(block, block, {grid(4), grid(16)}, grid(0)));
    EXPECT_TRUE(same_bytes(block, block, {grid(20), grid(32)}, grid(16)));
    EXPECT_TRUE(same_bytes(block, block, {grid(38), grid(44)}, grid(36)));
}

}
}
