// The request path: refusals, the log call, tokens, the module fallback and the small exports beside it.
#include "pq_setting.h"
#include "tests/support/blocks.h"
#include "tests/support/log_capture.h"

#include <climits>
#include <fstream>
#include <sstream>

namespace pq::test {
namespace {

using namespace std::string_literals;

constexpr int full_size = 3'744'760;

TEST(Request, RefusalLogsItsFirstReasonAndTouchesNothing)
{
    const std::string too_long(256, 'x');
    const struct {
        const char* use_case;
        bool has_key_buffer;
        const char* module;
        int size;
        const char* line;
    } cases[] = {
        {nullptr, true, too_long.c_str(), 0, "6 29 [checkParam]: checkParam:invalid param"},
        {"capture", false, "m030", full_size, "6 29 [checkParam]: checkParam:invalid param"},
        {"capture", true, nullptr, full_size, "6 29 [checkParam]: checkParam:invalid param"},
        {too_long.c_str(), true, too_long.c_str(), 0, "6 52 [checkParam]: checkParam:uc is too long"},
        {"capture", true, too_long.c_str(), 0, "6 76 [checkParam]: checkParam:moduleName is too long"},
        {"capture", true, "m030", full_size - 1, "6 108 [checkParam]: checkParam:size is error"},
        {"capture", true, "m030", -1, "6 108 [checkParam]: checkParam:size is error"},
        {"capture", true, "m030", INT_MIN, "6 108 [checkParam]: checkParam:size is error"},
    };
    const Block untouched(block_size, 0xA5);
    for (const auto& [use_case, has_key_buffer, module, size, line] : cases) {
        SCOPED_TRACE(line);
        Block block = untouched;
        std::string key(key_capacity, '?');
        const LogCapture log;
        EXPECT_EQ(getPqSetting(use_case, has_key_buffer ? key.data() : nullptr, module, block.data(), size), -1);
        EXPECT_EQ(log.lines(), Lines{line});
        EXPECT_EQ(key, std::string(key_capacity, '?'));
        EXPECT_TRUE(same_bytes(block, untouched));
    }
}

TEST(Request, TheLimitsThemselvesAreAccepted)
{
    const std::string longest(255, 'x');
    const LogCapture log;
    EXPECT_EQ(getPqSettingSize(), full_size);
    EXPECT_EQ(checkParam(longest.c_str(), "", longest.c_str(), full_size), 0);
    EXPECT_EQ(checkParam("", "", "", INT_MAX), 0);
    EXPECT_EQ(log.lines(), Lines{});
}

TEST(Request, LogCallCarriesTheLibrarysIdentity)
{
    std::ostringstream content;
    content << std::ifstream(PQ_LIBRARY, std::ios::binary).rdbuf();
    const std::string file = content.str();
    const std::string build_id_note = "\3\0\0\0GNU\0"s; // The note's type and owner; the ID follows.
    const std::size_t note = file.find(build_id_note);
    ASSERT_NE(note, std::string::npos);
    std::uint32_t build_id = 0;
    std::memcpy(&build_id, &file[note + build_id_note.size()], sizeof build_id);

    const LogCapture log;
    answer_to({"m030", "capture"});
    ASSERT_EQ(log.calls().size(), 1U);
    const LogCall& call = log.calls().front();
    EXPECT_EQ(call.type, 3);
    EXPECT_EQ(call.level, 4);
    EXPECT_EQ(call.domain, 0xD002510U);
    EXPECT_EQ(call.tag, "HDF_LOG_TAG");
    EXPECT_EQ(call.build_id, build_id);
    ASSERT_EQ(call.format_offset, 131U);
    EXPECT_STREQ(call.format, "[%s]: %s: moduleName0:%s, pqsetting %s");
    EXPECT_STREQ(call.format - call.format_offset, "[%s]: %s:pqscene copy error!");
    EXPECT_EQ(call.text, "[getPqSetting]: getPqSetting: moduleName0:m030, pqsetting _pq_m030_capture");
}

TEST(Request, TokensAreAppended)
{
    const std::pair<const char*, Lines> cases[] = {
        {"capture_standard", {"kept", "capture", "standard"}},
        {"_capture", {"kept", "", "capture"}},
        {"capture__standard", {"kept", "capture", "", "standard"}},
        {"capture_", {"kept", "capture"}},
        {"capture__", {"kept", "capture", ""}},
        {"_", {"kept", ""}},
        {"", {"kept", ""}},
        {nullptr, {"kept"}},
    };
    for (const auto& [use_case, expected] : cases) {
        Lines tokens = {"kept"};
        CutSettingString(use_case, tokens);
        EXPECT_EQ(tokens, expected) << (use_case != nullptr ? use_case : "null");
    }
}

TEST(Request, ModuleFallsBackToTheNameAfterItsLastUnderscore)
{
    const struct {
        const char* module;
        const char* fallback;
        const char* key;
        Request same_block;
    } cases[] = {
        {"m090", nullptr, "_pq", base},
        {"m030_", nullptr, "_pq", base},
        {"m030_x", "x", "_pq", base},
        {"_m030", "m030", "_pq_m030_capture", {"m030", "capture"}},
        {"x_m030_m060", "m060", "_pq_m060_capture", {"m060", "capture"}},
    };
    for (const auto& [module, fallback, key, same_block] : cases) {
        SCOPED_TRACE(module);
        Lines expected = {"4 131 [getPqSetting]: getPqSetting: moduleName0:"s + module + ", pqsetting _pq"};
        if (fallback != nullptr)
            expected.push_back("4 170 [getPqSetting]: getPqSetting: moduleName1:"s + fallback + ", pqsetting " + key);

        const LogCapture log;
        const Answer answer = answer_to({module, "capture"});
        EXPECT_EQ(log.lines(), expected);
        EXPECT_EQ(answer.key, key);
        EXPECT_TRUE(same_bytes(answer.block, block_of(same_block)));
    }
}

TEST(Request, StringsInsideTheBlockAreReadBeforeItIsReset)
{
    const std::string module = "dualcam_k552sop_m060_m060";
    const std::string use_case = "video_hdrvivid_standard_portrait";
    const std::size_t both = module.size() + 1 + use_case.size() + 1;

    Answer expected;
    Lines expected_lines;
    {
        const LogCapture log;
        expected = answer_to({module.c_str(), use_case.c_str()});
        expected_lines = log.lines();
    }
    ASSERT_EQ(expected.key, "_pq_m060_video_hdrvivid_standard_portrait");

    // The module name first, then the use case, from the start, the middle and the very end of the block.
    for (const std::size_t at : {std::size_t{0}, block_size / 2, block_size - both}) {
        SCOPED_TRACE(at);
        Block block(block_size, 0xA5);
        char* const module_inside = reinterpret_cast<char*>(&block[at]);
        char* const use_case_inside = module_inside + module.size() + 1;
        std::memcpy(module_inside, module.c_str(), module.size() + 1);
        std::memcpy(use_case_inside, use_case.c_str(), use_case.size() + 1);

        char key[key_capacity] = "stale";
        const LogCapture log;
        EXPECT_EQ(getPqSetting(use_case_inside, key, module_inside, block.data(), full_size), 0);
        EXPECT_EQ(key, expected.key);
        EXPECT_EQ(log.lines(), expected_lines);
        EXPECT_TRUE(same_bytes(block, expected.block));
    }
}

TEST(Request, NullBlockSucceedsWithAnEmptyKey)
{
    char key[key_capacity] = "stale";
    const LogCapture log;
    EXPECT_EQ(getPqSetting("capture", key, "x_m030", nullptr, full_size), 0);
    EXPECT_STREQ(key, "");
    EXPECT_EQ(log.lines(), (Lines{"4 131 [getPqSetting]: getPqSetting: moduleName0:x_m030, pqsetting ",
                                  "4 170 [getPqSetting]: getPqSetting: moduleName1:m030, pqsetting "}));
}

TEST(SettingString, CopiesWhatFitsAndRefusesTheRestSilently)
{
    const std::string longest(254, 'x');
    char copy[key_capacity] = "";
    const LogCapture log;
    EXPECT_EQ(getPqSettingString(longest.c_str(), copy), 0);
    EXPECT_EQ(getPqSettingString(std::string(255, 'y').c_str(), copy), -1);
    EXPECT_EQ(getPqSettingString(nullptr, copy), -1);
    EXPECT_EQ(getPqSettingString("y", nullptr), -1);
    EXPECT_EQ(copy, longest);
    EXPECT_EQ(log.lines(), Lines{});
}

TEST(SettingString, FailedCopyIsLoggedAndReported)
{
    char overlapping[key_capacity + 1] = "overlap";
    const LogCapture log;
    EXPECT_EQ(getPqSettingString(overlapping, overlapping + 1), -1);
    EXPECT_EQ(log.lines(), Lines{"6 0 [getPqSettingString]: getPqSettingString:pqscene copy error!"});
}

}
}
