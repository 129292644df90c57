// The algorithm block service.
#include "pq_setting.h"
#include "tests/support/blocks.h"
#include "tests/support/log_capture.h"

namespace pq::test {
namespace {

constexpr unsigned int awb_size = 419'776;
// The algorithm block is the range [2563288, 2983064) of the whole block: this offset plus
// awb_size.
constexpr std::size_t awb_offset = 2'563'288;

// The lookup depends on the algorithm's name alone, case included: the other three arguments may
// be null, and an unknown or empty name gives 0.
TEST(Algorithm, SizeIsKnownForTheExactNameOnly)
{
    EXPECT_EQ(getAlgoPqSize(nullptr, nullptr, nullptr, "awbAlgo"), awb_size);
    EXPECT_EQ(getAlgoPqSize("capture", "", "m030", "AwbAlgo"), 0U);
    EXPECT_EQ(getAlgoPqSize("capture", "", "m030", ""), 0U);
}

TEST(Algorithm, CopiesExactlyItsPartOfTheRequestsBlock)
{
    for (const char* module : {"m030", "m060", "dualcam_k541tem_m060_m060", "m090"}) {
        SCOPED_TRACE(module);
        const Answer whole = answer_to({module, "preview"});
        // One byte more than needed, and the call is told of it. The last byte must still keep its
        // 0xA5.
        Block awb(awb_size + 1, 0xA5);
        char key[key_capacity] = "";
        EXPECT_EQ(getAlgoPqSetting("preview", key, module, awb.data(), awb_size + 1, "awbAlgo"), 0);
        EXPECT_EQ(key, whole.key);
        EXPECT_TRUE(same_bytes(awb, whole.block, {0, awb_size}, awb_offset));
        EXPECT_EQ(awb.back(), 0xA5);
    }
}

// The cases stop at successively later steps. A null use case is refused before the key is
// written, so "stale" remains. The others have their key by then: an unknown algorithm still
// returns 0, while a size one byte short or a null copier returns -1. The buffer stays as it was
// in all four.
TEST(Algorithm, CopiesNothingOtherwise)
{
    const std::string walked = "4 131 [getPqSetting]: getPqSetting: moduleName0:m030, pqsetting _pq_m030_capture";
    const std::string empty_copier = "6 209 [getAlgoPqSetting]: getAlgoPqSetting: function is nullptr";
    const struct {
        const char* use_case;
        unsigned int size;
        const char* algorithm;
        int result;
        const char* key;
        Lines lines;
    } cases[] = {
        {nullptr, awb_size, "awbAlgo", -1, "stale", {"6 29 [checkParam]: checkParam:invalid param"}},
        {"capture", awb_size, "aeAlgo", 0, "_pq_m030_capture", {walked}},
        {"capture", awb_size - 1, "awbAlgo", -1, "_pq_m030_capture", {walked}},
        {"capture", awb_size, "empty", -1, "_pq_m030_capture", {walked, empty_copier}},
    };
    // The registry outlives this test, so the null entry is erased again at the end.
    g_mapGetAlgoPQSetting["empty"] = nullptr;
    const Block untouched(awb_size, 0xA5);
    for (const auto& [use_case, size, algorithm, result, expected_key, lines] : cases) {
        SCOPED_TRACE(algorithm);
        Block awb = untouched;
        char key[key_capacity] = "stale";
        const LogCapture log;
        EXPECT_EQ(getAlgoPqSetting(use_case, key, "m030", awb.data(), size, algorithm), result);
        EXPECT_STREQ(key, expected_key);
        EXPECT_EQ(log.lines(), lines);
        EXPECT_TRUE(same_bytes(awb, untouched, {0, awb_size}));
    }
    g_mapGetAlgoPQSetting.erase("empty");
}

// Calls the copier directly, without the parameter checks of getAlgoPqSetting, so it has to refuse
// a null target and a null source by itself.
TEST(Algorithm, CopierRefusesNullPointers)
{
    Block block(block_size);
    const Block untouched(awb_size, 0xA5);
    Block awb = untouched;
    EXPECT_NE(GetAlgoPQSettingAwb(nullptr, awb_size, block.data()), 0);
    EXPECT_NE(GetAlgoPQSettingAwb(awb.data(), awb_size, nullptr), 0);
    EXPECT_TRUE(same_bytes(awb, untouched, {0, awb_size}));
}

}
}
