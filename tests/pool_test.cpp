// What the runs of an image copy. A request applies an image only over the base image, so a byte that equals the base
// content needs no copy, unless it lies in a short gap that saves a bounded copy.
#include "tools/compiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace pq::tools {
namespace {

namespace fs = std::filesystem;

// The part of the block that a run writes to, without where its bytes come from, since the cases
// predict only the places.
struct Span {
    std::uint32_t offset;
    std::uint32_t size;

    // EXPECT_EQ on vectors of spans needs this comparison.
    bool operator==(const Span&) const = default;
};

// Lets a failed comparison print a span as a half-open range: {449409, 1} appears as [449409,
// 449410).
std::ostream& operator<<(std::ostream& stream, const Span& span)
{
    return stream << '[' << span.offset << ", " << span.offset + span.size << ')';
}

std::vector<Span> spans_of(const Tuning& tuning, const Image& image)
{
    std::vector<Span> spans;
    for (std::size_t i = 0; i < image.run_count; ++i) {
        const Run& run = tuning.pool.runs().at(image.first_run + i);
        spans.push_back({run.offset, run.size});
    }
    return spans;
}

// Reads the tuning files of the source tree into the form that compile() takes. Each key is the
// path below the root, without its extension and with "/" on every platform, such as
// "section57/base".
Sources real_tuning()
{
    const fs::path root = fs::path(PQ_SOURCE_DIR) / "params" / "tuning";
    Sources sources{"tuning/", {}};
    for (const fs::path& path : fs::recursive_directory_iterator(root)) {
        if (path.extension() == tuning_extension) {
            // Binary mode hands the line ends to the compiler exactly as they are in the file.
            std::ifstream file(path, std::ios::binary);
            sources.texts[path.lexically_relative(root).replace_extension().generic_string()] = {
                std::istreambuf_iterator<char>(file), {}};
        }
    }
    return sources;
}

TEST(TuningPool, RunsCoverOnlyWhatDiffersFromTheBaseAndShortGaps)
{
    // Entries of the table that lie one gap of widest_bridged_gap bytes, and one byte more, after entry 0.
    constexpr std::uint32_t table = 450'000;
    // Entry `bridged` is the last that still joins entry 0 in one run: the unchanged entries 1 to
    // bridged - 1 are exactly widest_bridged_gap bytes. With one entry more between them, at
    // far_apart, two runs of a byte each remain.
    constexpr auto bridged = static_cast<std::uint32_t>(widest_bridged_gap) + 1;
    constexpr std::uint32_t far_apart = bridged + 1;
    // The spans follow from the bytes that change. 259 is 03 01 00 00 and the base 3 is 03 00 00
    // 00, so only byte 449409 differs. Word 3 of record 3 lies 60 bytes after the first word,
    // which makes a run of 61. When the first word goes back to 1, the run starts at 449416
    // instead and is 4 bytes shorter. Entries 451999 and 452000 touch, but belong to different
    // table elements and keep separate runs.
    const std::pair<std::string, std::vector<Span>> cases[] = {
        {"record from base", {}},
        {"record 1 from base record 1\ncount = 3", {}},
        {"count = 259", {{449'409, 1}}},                                   // 3 becomes 0x103
        {"record 0 word 0 = 101\nrecord 3 word 3 = 116", {{449'412, 61}}}, // the base words between stay
        {"record word fill 0\nrecord 0 word 0 = 1", {{449'416, 57}}},      // the first word is as it was
        {"table 0 entry 0 = 1\ntable 0 entry " + std::to_string(bridged) + " = 1", {{table, bridged + 1}}},
        {"table 0 entry 0 = 1\ntable 0 entry " + std::to_string(far_apart) + " = 1",
         {{table, 1}, {table + far_apart, 1}}},
        {"table 0 entry 1999 = 1\ntable 1 entry 0 = 1", {{451'999, 1}, {452'000, 1}}}, // equal elements, kept apart
    };
    for (const auto& [text, spans] : cases) {
        const Tuning tuning = compile({"tuning/",
                                       {{"section57/layout", "449_408 count i32\n"
                                                             "449_412 record[4] 16 bytes\n"
                                                             "    +0 word[4] i32\n"
                                                             "450_000 table[2] 2000 bytes\n"
                                                             "    +0 entry[2000] u8"},
                                        {"section57/base", "count = 3\nrecord word = 1..16"},
                                        {"section57/image", text}}});
        EXPECT_EQ(spans_of(tuning, tuning.images.at(57).at("image")), spans) << text;
    }
}

// Holds for every image, such as those that take over whole records from the base content.
TEST(TuningPool, EveryRealRunStartsAndEndsAtAChangeAndBridgesOnlyShortGaps)
{
    const Tuning tuning = compile(real_tuning());
    std::size_t runs = 0;
    std::vector<std::string> faults;
    for (const auto& [section, named] : tuning.images) {
        for (const auto& [name, image] : named) {
            for (std::size_t i = 0; i < image.run_count; ++i, ++runs) {
                const pq::Run& run = tuning.pool.runs().at(image.first_run + i);
                // Whether byte `at` of the run differs from the base byte that it replaces.
                const auto changes = [&](std::size_t at) {
                    return tuning.pool.bytes().at(run.source + at) != tuning.base_image.at(run.offset + at);
                };
                std::size_t widest_gap = 0;
                // Counts unchanged bytes in a row and starts again at each change: changed, same,
                // same, changed gives a widest gap of 2.
                for (std::size_t at = 0, gap = 0; at < run.size; ++at) {
                    gap = changes(at) ? 0 : gap + 1;
                    widest_gap = std::max(widest_gap, gap);
                }
                const std::string where = "section" + std::to_string(section) + '/' + name + ", the run of " +
                                          std::to_string(run.size) + " bytes at " + std::to_string(run.offset);
                // The empty run has to be tested first: without it, run.size - 1 would wrap around
                // and changes() would look far outside the run.
                if (run.size == 0 || !changes(0) || !changes(run.size - 1))
                    faults.push_back(where + " starts or ends with a byte of the base image");
                else if (widest_gap > widest_bridged_gap)
                    faults.push_back(where + " copies " + std::to_string(widest_gap) + " bytes of it in a row");
            }
        }
    }
    // Keeps the test from passing on nothing, as it would if no tuning files were found.
    EXPECT_GT(runs, 1000U);
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << runs << " runs, such as "
                                << (faults.empty() ? "" : faults.front());
}

}
}
