// Walks of every shape through the built library: how far each gets, and which node decides what.
#include "params/sections.h"
#include "pq_setting.h"
#include "tests/support/blocks.h"
#include "tests/support/log_capture.h"

#include <algorithm>

namespace pq::test {
namespace {

using namespace std::string_literals;
using Sections = std::vector<int>;

/// The sections in which two blocks differ, in ascending order. Any other difference fails the test.
Sections sections_apart(Block a, const Block& b)
{
    Sections apart;
    for (const auto& [number, span] : written_sections) {
        if (!same_bytes(a, b, span))
            apart.push_back(number);
        std::memcpy(&a[span.begin], &b[span.begin], span.size());
    }
    EXPECT_TRUE(same_bytes(a, b));
    std::sort(apart.begin(), apart.end());
    return apart;
}

TEST(SceneGraph, FullUseCasesAreWalkedToTheirLastToken)
{
    for (const char* module : {"m030", "m060"}) {
        for (const char* use_case : {
                 "capture_portraitmode_realityothers_smoothgreenplant_airawhdrplitequardface",
                 "capture_supernight_zothers_supernight_yuv",
                 "preview_scanmode_realityothers_landscape_yuv",
                 "preview_portraitmode_zportrait_vividportrait",
                 "video_standardvideo_superslowmotion_smoothportrait4k",
                 "video_hdrvivid_standard_video4k_ispnn",
             })
            EXPECT_EQ(answer_to({module, use_case}).key, "_pq_"s + module + '_' + use_case);
    }
}

TEST(SceneGraph, AWalkEndsAtTheFirstTokenThatIsNotRegistered)
{
    const std::pair<const char*, const char*> cases[] = {
        {"capture_night", "capture"},                                      // a token of the wrong level
        {"capture_standard_Zothers_food", "capture_standard"},             // letter case
        {"capture__standard", "capture"},                                  // an empty token
        {"capture_thirdparty_zothers_food", "capture_thirdparty"},         // a mode without children
        {"preview_portraitmode_zothers_food", "preview_portraitmode"},     // a mode with some categories
        {"preview_flash_zothers_food_yuv", "preview_flash_zothers_food"},  // capture's leaves are not preview's
        {"video_hdrvivid_macroshot_portrait", "video_hdrvivid_macroshot"}, // a scene that is not shared
        {"capture_quad_zothers_pet_yuv_airawhdrp", "capture_quad_zothers_pet_yuv"}, // tokens after a leaf
    };
    for (const auto& [use_case, walked] : cases) {
        const Answer answer = answer_to({"m030", use_case});
        EXPECT_EQ(answer.key, "_pq_m030_"s + walked);
        EXPECT_TRUE(same_bytes(answer.block, block_of({"m030", walked}))) << use_case;
    }
    for (const char* use_case : {"", "_capture", "standard"})
        EXPECT_EQ(answer_to({"m030", use_case}).key, "_pq_m030");
}

TEST(SceneGraph, EachNodeChangesItsOwnSectionsAndNoOthers)
{
    const struct {
        Request request;
        Request other;
        Sections apart;
    } cases[] = {
        {{"m030", ""}, base, {}},
        {{"m060", ""}, base, {6, 18, 43}},
        {{"m030", "capture"}, base, {0, 4, 14, 19, 23, 26, 27, 28, 51, 57, 62, 65}},
        {{"m060", "capture"}, {"m030", "capture"}, {6, 13, 18, 27, 43}},
        {{"m030", "video"}, base, {14, 54}},
        {{"m030", "capture_flash_zothers_food"}, {"m030", "capture"}, {}},
        {{"m030", "capture_flash_zothers_food_yuv"}, {"m030", "capture"}, {51}},
        {{"m030", "capture_flash_zothers_vividfood_airawhdrp"}, {"m030", "capture"}, {17, 26, 57, 65}},
        {{"m030", "preview_flash_zothers_smoothsunset"}, {"m030", "preview"}, {3, 17, 26, 27, 28}},
        {{"m030", "video_standardvideo_dualvideo"}, {"m030", "video_standardvideo"}, {0, 19, 62}},
        // A shared child decides the same, whichever parent leads to it.
        {{"m060", "capture_flash_zothers_smoothpet_yuv"}, {"m060", "capture_standard_zothers_smoothpet_yuv"}, {}},
        {{"m060", "video_hdrvivid_stagger2exp_vivid4k"}, {"m060", "video_hdrvivid_standard_vivid4k"}, {}},
    };
    for (const auto& [request, other, apart] : cases)
        EXPECT_EQ(sections_apart(block_of(request), block_of(other)), apart) << request << " and " << other;
}

TEST(SceneGraph, TheDeepestNodeDecidesTheWholeSection)
{
    // The stream node changes record 16 of section 57, and the leaf does not.
    constexpr ByteRange record_16{449'412 + 16 * 808, 449'412 + 17 * 808};
    const Block base_image = block_of(base);
    EXPECT_FALSE(same_bytes(block_of({"m030", "capture_standard_zothers_food"}), base_image, record_16));
    EXPECT_TRUE(same_bytes(block_of({"m030", "capture_standard_zothers_food_airawhdrp"}), base_image, record_16));
}

TEST(SceneGraph, ADualCameraAddsItsSectionsToThoseOfItsFallbackModule)
{
    const struct {
        const char* module;
        const char* use_case;
        const char* first_walk;
        const char* fallback;
        Sections apart;
    } cases[] = {
        {"dualcam_k508dun_m030_m030", "capture", "_capture", "m030", {69}},
        {"dualcam_k508dun_m030_m060", "preview_standard_zothers_food", "_preview", "m060", {69, 70}},
        {"dualcam_k541tem_m060_m030", "video_hdrvivid_standard", "_video_hdrvivid", "m030", {68, 69, 70}},
        {"dualcam_k552sop_m060_m060", "video_hdrvivid", "_video", "m060", {68, 69, 70}},
    };
    for (const auto& [module, use_case, first_walk, fallback, apart] : cases) {
        SCOPED_TRACE(module);
        const Answer plain = answer_to({fallback, use_case});
        const LogCapture log;
        const Answer dual = answer_to({module, use_case});
        EXPECT_EQ(dual.key, plain.key);
        EXPECT_EQ(sections_apart(dual.block, plain.block), apart);
        EXPECT_EQ(log.lines(),
                  (Lines{"4 131 [getPqSetting]: getPqSetting: moduleName0:"s + module + ", pqsetting _pq_" + module +
                             first_walk,
                         "4 170 [getPqSetting]: getPqSetting: moduleName1:"s + fallback + ", pqsetting " + plain.key}));
    }
}

}
}
