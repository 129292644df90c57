// The walk from inside, where the path and the section flags can be seen.
#include "params/chromatix_params.h"
#include "walk/node.h"
#include "walk/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace pq {
namespace {

namespace fs = std::filesystem;

class Walk : public testing::Test {
protected:
    std::set<int> closed_sections() const
    {
        std::set<int> closed;
        for (int section = 0; section < static_cast<int>(std::size(flags)); ++section) {
            if (flags[section])
                closed.insert(section);
        }
        return closed;
    }

    /// Walks afresh, but over the block as it is.
    void walk(ScenePath names)
    {
        path = std::move(names);
        key.clear();
        update_entry(block.get(), path, key, flags, /*keep=*/true);
    }

    std::unique_ptr<chromatix_params> block = std::make_unique<chromatix_params>();
    ScenePath path;
    std::string key;
    SectionFlags flags = {};
};

TEST_F(Walk, DiffsRunDeepestFirstAndTheUnmatchedRestStays)
{
    std::string order;
    const auto diff_noting = [&](char name) {
        return [&order, name](chromatix_params*, SectionFlags&) { order += name; };
    };
    const ChildRegistry children = {{"child", [&](chromatix_params* params, ScenePath&, std::string&, SectionFlags&) {
                                         inner_update(params, path, key, flags, {}, diff_noting('c'));
                                     }}};

    inner_update(block.get(), path, key, flags, children, diff_noting('p'));
    EXPECT_EQ(key + order, "") << "an empty path does nothing";

    path = {"parent", "child", "stranger", "child"};
    inner_update(block.get(), path, key, flags, children, diff_noting('p'));
    EXPECT_EQ(order, "cp");
    EXPECT_EQ(key, "_parent_child");
    EXPECT_EQ(path, (ScenePath{"stranger", "child"}));
}

TEST_F(Walk, ClaimsSetFlagsAndClosedSectionsAreNeverWritten)
{
    std::set<int> claimed;
    for (int section = 0; section <= 67; ++section)
        claimed.insert(section);
    for (const int open : {2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 43, 44, 48, 49, 54, 58})
        claimed.erase(open);

    walk({"pq", "m030"});
    EXPECT_EQ(closed_sections(), claimed);

    // This scene and its leaf write only sections that the module has claimed; the stream node adds section 14.
    flags[14] = true;
    walk({"pq", "m030", "capture", "standard", "zothers", "smoothsunset", "yuv"});
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(std::all_of(std::begin(block->bytes), std::end(block->bytes), [](auto byte) { return byte == 0; }));
}

// A second child under a name would never run, so a registry refuses to be built with one.
TEST(Registry, ANameRegisteredTwiceStopsTheLoad)
{
    Update* const child = [](chromatix_params*, ScenePath&, std::string&, SectionFlags&) {};
    const std::string message = R"(tests/walk_test\.cpp: the child "smooth4k" is registered twice)";
    EXPECT_DEATH(registry({{"smooth4k", child}, {"smooth4k", child}}), message) << "within one list";
    EXPECT_DEATH(registry({{"smooth4k", child}}, registry({{"portrait", child}, {"smooth4k", child}})), message)
        << "a node's own child under the name of a shared one";
    EXPECT_EQ(registry({{"portrait", child}}, registry({{"smooth4k", child}})).size(), 2U);
}

// Catches a unit that its parent forgot to register, or registered under another name.
TEST_F(Walk, EveryNodeDirectoryIsReachedByItsOwnPath)
{
    const fs::path root = fs::path(PQ_SOURCE_DIR) / "base";
    std::fill(std::begin(flags), std::end(flags), true);
    int nodes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory() || entry.path() == root / "dualcam")
            continue;
        ScenePath names = {"pq"};
        std::string suffix;
        for (const fs::path& name : entry.path().lexically_relative(root)) {
            if (name != "dualcam") {
                names.push_back(name);
                suffix += '_' + name.string();
            }
        }
        walk(names);
        EXPECT_EQ(key, "_pq" + suffix);
        EXPECT_TRUE(fs::exists(entry.path() / ("pq_setting_k517ral_base" + suffix + ".cpp"))) << entry.path();
        ++nodes;
    }
    EXPECT_GT(nodes, 0);
}

}
}
